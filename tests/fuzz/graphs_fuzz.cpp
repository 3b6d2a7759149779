// Samples for the two trace graphs: the text as the analog graph's data
// file, then each of its lines as a sample of both graphs, painted.

#include <cstdint>
#include <string>

#include "FuzzSupport.hpp"
#include "graphs/qxAGraph.hpp"
#include "graphs/qxDGraph.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/Forms.hpp"
#include "platform/backends/Headless.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static const bool ready = [] {
        RegisterGlowpanelClasses();
        // The graphs' failure messages go nowhere.
        auto backend = std::make_unique<THeadlessBackend>();
        backend->SetOutput(fuzz::Nowhere());
        Application->SetBackend(std::move(backend));
        return true;
    }();
    (void)ready;
    // Small graphs: the samples are what is tried, not the pixels.
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 240);
    auto* analog = new TqxAGraph(&form);
    analog->SetParent(&form);
    analog->SetBounds(0, 0, 200, 120);
    auto* digital = new TqxDGraph(&form);
    digital->SetParent(&form);
    digital->SetBounds(0, 120, 200, 120);
    analog->SetMaxItems(500);
    digital->SetMaxItems(500);
    form.Show();
    const fuzz::TMemoryFile file(Data, Size);
    analog->LoadDataFromFile(file.Name());
    std::string_view text = fuzz::Text(Data, Size);
    for (int samples = 0; !text.empty() && samples < 1000; ++samples) {
        const std::size_t end = text.find('\n');
        const std::string line(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // A few repaints along the way; the rest is one paint at the end.
        analog->AddValues(line, samples % 256 == 0);
        digital->AddValues(line, samples % 256 == 0);
    }
    form.PaintInvalidated();
    return 0;
}
