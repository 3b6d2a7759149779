// A script run headless on a small form of the platform's and the
// library's controls. Bad lines stop the run with their line; nothing may
// crash or hang. Screenshots go to one private folder, whatever file the
// line names.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzPanel.hpp"
#include "FuzzSupport.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/Forms.hpp"
#include "platform/backends/Headless.hpp"

namespace {

const std::string& ShotFolder() {
    static const std::string folder = [] {
        char name[] = "/tmp/qx-script-fuzz-XXXXXX";
        if (!mkdtemp(name)) std::abort();
        return std::string(name);
    }();
    return folder;
}

// The script with every screenshot going to the private folder; the file's
// kind (by its ending, or none) is kept.
std::string Confined(std::string_view Script) {
    std::string out;
    while (!Script.empty()) {
        const std::size_t end = Script.find('\n');
        std::string line(Script.substr(0, end));
        Script.remove_prefix(end == std::string_view::npos ? Script.size() : end + 1);
        const std::size_t start = line.find_first_not_of(" \t");
        if (start != std::string::npos && line.compare(start, 10, "screenshot") == 0) {
            const std::string ending = line.size() >= 4 ? line.substr(line.size() - 4) : "";
            line = "screenshot " + ShotFolder() + "/shot" + (ending == ".png" || ending == ".bmp" ? ending : ".txt");
        }
        out += line + "\n";
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static const bool registered = (RegisterGlowpanelClasses(), true);
    (void)registered;
    auto backend = std::make_unique<THeadlessBackend>(Confined(fuzz::Text(Data, Size)), "fuzz.script");
    backend->SetOutput(fuzz::Nowhere());
    Application->SetBackend(std::move(backend));
    Application->Initialize();
    fuzz::TFuzzForm* form = nullptr;
    Application->CreateForm(form);
    try {
        Application->Run();
    } catch (const TScriptError&) {
        // A bad line stops the run, naming it.
    }
    delete form;
    Application->SetBackend(nullptr);
    return 0;
}
