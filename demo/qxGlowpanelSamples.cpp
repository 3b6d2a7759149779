// The demo program: every control of the library on one form.

#include "demo/frmMain.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/Forms.hpp"
#include "platform/backends/Runner.hpp"
#include "platform/backends/Window.hpp"

int main(int argc, char** argv) {
    RegisterGlowpanelClasses();
    const TProgram program{"qxGlowpanelSamples", "demo-screens", [] { Application->CreateForm(fmMain); },
                           OpenWindowBackend};
    return RunProgram(program, argc, argv);
}
