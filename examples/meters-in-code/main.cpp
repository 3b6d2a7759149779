// A form built in code: a gauge and a stereo VU meter that a timer moves.
//
//   meters-in-code                           a window (--scale N: N times larger)
//   meters-in-code --shots DIR               DIR/form.png, no window needed
//   meters-in-code --headless --script FILE  a scripted run on a virtual clock
//
// RunProgram gives every program these options; where no window can be
// opened it says so and writes the picture into ./meters-screens/.

#include "meters/qxGauge.hpp"
#include "meters/qxVumeter.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/ExtCtrls.hpp"
#include "platform/Forms.hpp"
#include "platform/backends/Runner.hpp"
#include "platform/backends/Window.hpp"

namespace {

class TMetersForm : public TForm {
public:
    explicit TMetersForm(TComponent* AOwner) : TForm(AOwner) {
        SetCaption("Meters built in code");
        SetClientWidth(240);
        SetClientHeight(74);
        // The form owns what is created with it as owner and frees it;
        // SetParent puts a control on the form. Names let scripts reach
        // the controls (get Gauge.Position).
        FGauge = new TqxGauge(this);
        FGauge->SetName("Gauge");
        FGauge->SetParent(this);
        FGauge->SetBounds(16, 16, 208, 17);
        FGauge->SetPeakMemory(true);
        FMeter = new TqxVuMeter(this);
        FMeter->SetName("Meter");
        FMeter->SetParent(this);
        FMeter->SetOrientation(qxVumeter::voHorizontal);
        FMeter->SetBounds(16, 41, 208, 20);
        auto* timer = new TTimer(this);
        timer->SetInterval(100);
        timer->OnTimer = [this](TObject*) { Step(); };
        SetLevels(60, 85);
    }

private:
    // The left level climbs to 100 and falls back; the right one mirrors it.
    void Step() {
        FTick = (FTick + 1) % 40;
        const int level = FTick < 20 ? FTick * 5 : (40 - FTick) * 5;
        SetLevels(level, 100 - level);
    }
    void SetLevels(int LeftLevel, int RightLevel) {
        FGauge->SetPosition(LeftLevel);
        FMeter->SetLeftValue(LeftLevel);
        FMeter->SetRightValue(RightLevel);
    }

    TqxGauge* FGauge;
    TqxVuMeter* FMeter;
    int FTick = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // Scripts set and get published properties by name through the registry.
    RegisterGlowpanelClasses();
    TMetersForm* form = nullptr;
    const TProgram program{"meters-in-code", "meters-screens", [&] { Application->CreateForm(form); },
                           OpenWindowBackend};
    return RunProgram(program, argc, argv);
}
