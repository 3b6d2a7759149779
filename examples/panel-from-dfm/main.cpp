// A panel from a form resource, its events bound to C++ handlers: the
// track bar drives the display and the gauge, the button sets it back.
//
//   panel-from-dfm [PANEL.dfm] [--scale N | --shots DIR | --headless --script FILE]
//
// Without PANEL.dfm it reads the panel.dfm it was built with. The same
// resource opens in formview, which prints the events instead.

#include <fstream>
#include <sstream>
#include <vector>

#include "indicators/qxSevenSegDisplay.hpp"
#include "meters/qxGauge.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/ComCtrls.hpp"
#include "platform/Forms.hpp"
#include "platform/backends/Runner.hpp"
#include "platform/backends/Window.hpp"

namespace {

String ReadFile(const String& FileName) {
    std::ifstream in(FileName, std::ios::binary);
    if (!in) throw EReadError(FileName + ": cannot open the resource");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class TPanelForm : public TForm {
public:
    TPanelForm(TComponent* AOwner, const String& FileName) : TForm(AOwner) {
        // Handlers first: the resource binds its events by these names.
        PublishMethod("PanelCreate", &TPanelForm::PanelCreate);
        PublishMethod("LevelChange", &TPanelForm::LevelChange);
        PublishMethod("ResetClick", &TPanelForm::ResetClick);
        ReadResource(ReadFile(FileName), FileName);
    }

    // Bound by name once the resource is read; reading fails if one is missing.
    TPublished<TqxSevenSegDisplay> Display{this, "Display"};
    TPublished<TqxGauge> Gauge{this, "Gauge"};
    TPublished<TTrackBar> Level{this, "Level"};

    void PanelCreate(TObject*) { Level->SetPosition(42); }
    // Fires for every change of the position: mouse, keys, scripts and code.
    void LevelChange(TObject*) {
        Display->SetValueInt(Level->Position());
        Gauge->SetPosition(Level->Position());
    }
    void ResetClick(TObject*) { Level->SetPosition(0); }
};

}  // namespace

int main(int argc, char** argv) {
    RegisterGlowpanelClasses();
    // A resource may come first; the rest are the runner's options.
    String resource = PANEL_DFM;
    std::vector<char*> options(argv, argv + argc);
    if (argc > 1 && !String(argv[1]).starts_with("--")) {
        resource = argv[1];
        options.erase(options.begin() + 1);
    }
    TPanelForm* form = nullptr;
    const TProgram program{"panel-from-dfm", "panel-screens", [&] { Application->CreateForm(form, resource); },
                           OpenWindowBackend};
    return RunProgram(program, static_cast<int>(options.size()), options.data());
}
