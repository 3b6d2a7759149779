// Samples for the two trace graphs: the text as the analog graph's data
// file, then each of its lines as a sample of both graphs (every third as
// numbers, its bytes taken as doubles and as levels; every fourth also
// an edit of the samples through LstValues), painted.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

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
        const bool repaint = samples % 256 == 0;
        if (samples % 3 == 2) {
            std::vector<double> values(line.size() / sizeof(double));
            if (!values.empty()) std::memcpy(values.data(), line.data(), values.size() * sizeof(double));
            analog->AddValues(values, repaint);
            bool levels[64];
            const std::size_t count = std::min<std::size_t>(line.size(), 64);
            for (std::size_t i = 0; i < count; ++i) levels[i] = (line[i] & 1) != 0;
            digital->AddValues(std::span<const bool>(levels, count), repaint);
        } else {
            analog->AddValues(line, repaint);
            digital->AddValues(line, repaint);
        }
        if (samples % 4 == 3)
            for (TStringList* list : {analog->LstValues(), digital->LstValues()}) {
                const int at = static_cast<int>(line.size() % static_cast<std::size_t>(list->Count() + 1));
                if (at < list->Count()) list->SetStrings(at, line);
                list->Insert(at, line);
                list->Delete(list->Count() / 2);
            }
    }
    form.PaintInvalidated();
    return 0;
}
