// A canvas case: every line parsed and drawn; bad lines fail with a message.

#include <cstdint>
#include <string>

#include "FuzzSupport.hpp"
#include "tools/CanvasCases.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    canvascases::CaseRenderer renderer;
    std::string_view text = fuzz::Text(Data, Size);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string line(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        try {
            renderer.Execute(line);
        } catch (const canvascases::CaseError&) {
        }
    }
    return 0;
}
