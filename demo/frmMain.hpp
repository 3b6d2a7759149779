#pragma once
// The demo's main form: six pages of controls, the random generator's
// button and timer, and the composite LED that blinks at every tick.

#include <array>

#include "graphs/qxAGraph.hpp"
#include "graphs/qxDGraph.hpp"
#include "indicators/qxLed.hpp"
#include "indicators/qxSevenSegDisplay.hpp"
#include "indicators/qxgwLed.hpp"
#include "inputs/qxCommutator.hpp"
#include "inputs/qxKnob.hpp"
#include "inputs/qxSlider.hpp"
#include "inputs/qxSliderGauge.hpp"
#include "inputs/qxSwitch.hpp"
#include "inputs/qxSwitchLed.hpp"
#include "meters/qxGauge.hpp"
#include "meters/qxVumeter.hpp"
#include "platform/ComCtrls.hpp"
#include "platform/ExtCtrls.hpp"
#include "platform/Forms.hpp"
#include "platform/StdCtrls.hpp"

// True exactly while the generator's timer runs.
extern bool RandomGenRunning;

class TfmMain : public TForm {
public:
    explicit TfmMain(TComponent* AOwner);
    String ClassName() const override { return "TfmMain"; }

    // The form's components, one line each: bound by name when the resource
    // is read (which fails if the resource lacks one).
    TPublished<TqxgwBasicLed> qxgwBasicLed1{this, "qxgwBasicLed1"};
    TPublished<TPageControl> PageControl1{this, "PageControl1"};
    TPublished<TTabSheet> tsDGraph{this, "tsDGraph"};
    TPublished<TTabSheet> tsAGraph{this, "tsAGraph"};
    TPublished<TTabSheet> tsSwitch{this, "tsSwitch"};
    TPublished<TTabSheet> tsSlider{this, "tsSlider"};
    TPublished<TTabSheet> tsDisplay{this, "tsDisplay"};
    TPublished<TTabSheet> tsVumeter{this, "tsVumeter"};
    // Switches page.
    TPublished<TqxCommutator> qxCommutator1{this, "qxCommutator1"};
    TPublished<TLabel> lblCommutator1{this, "lblCommutator1"};
    TPublished<TqxCommutator> qxCommutator2{this, "qxCommutator2"};
    TPublished<TLabel> lblCommutator2{this, "lblCommutator2"};
    TPublished<TqxSwitch> qxSwitch8{this, "qxSwitch8"};
    TPublished<TqxSwitch> qxSwitch9{this, "qxSwitch9"};
    TPublished<TqxSwitch> qxSwitch10{this, "qxSwitch10"};
    TPublished<TqxSwitch> qxSwitch11{this, "qxSwitch11"};
    TPublished<TqxSwitch> qxSwitch12{this, "qxSwitch12"};
    TPublished<TqxSwitch> qxSwitch13{this, "qxSwitch13"};
    TPublished<TqxSwitch> qxSwitch14{this, "qxSwitch14"};
    TPublished<TqxSwitch> qxSwitch15{this, "qxSwitch15"};
    TPublished<TqxSwitchLed> qxSwitchLed1{this, "qxSwitchLed1"};
    TPublished<TqxSwitchLed> qxSwitchLed2{this, "qxSwitchLed2"};
    TPublished<TqxSwitchLed> qxSwitchLed3{this, "qxSwitchLed3"};
    TPublished<TqxSwitchLed> qxSwitchLed4{this, "qxSwitchLed4"};
    TPublished<TqxSwitchLed> qxSwitchLed5{this, "qxSwitchLed5"};
    TPublished<TqxSwitchLed> qxSwitchLed6{this, "qxSwitchLed6"};
    TPublished<TqxSwitchLed> qxSwitchLed7{this, "qxSwitchLed7"};
    TPublished<TqxSwitchLed> qxSwitchLed8{this, "qxSwitchLed8"};
    TPublished<TqxSwitchLed> qxSwitchLed9{this, "qxSwitchLed9"};
    TPublished<TLabel> lblSwitchPreset{this, "lblSwitchPreset"};
    // DGraph page.
    TPublished<TqxDGraph> qxDGraph1{this, "qxDGraph1"};
    TPublished<TLabel> Label1{this, "Label1"};
    TPublished<TLabel> lblDGraphValues{this, "lblDGraphValues"};
    TPublished<TqxSwitch> qxSwitch0{this, "qxSwitch0"};
    TPublished<TqxSwitch> qxSwitch1{this, "qxSwitch1"};
    TPublished<TqxSwitch> qxSwitch2{this, "qxSwitch2"};
    TPublished<TqxSwitch> qxSwitch3{this, "qxSwitch3"};
    TPublished<TqxSwitch> qxSwitch4{this, "qxSwitch4"};
    TPublished<TqxSwitch> qxSwitch5{this, "qxSwitch5"};
    TPublished<TqxSwitch> qxSwitch6{this, "qxSwitch6"};
    TPublished<TqxSwitch> qxSwitch7{this, "qxSwitch7"};
    TPublished<TCheckBox> cbDGraphRandom{this, "cbDGraphRandom"};
    // Potentiometers page (its knobs and twelve free faders drive nothing and
    // are reached through the component list).
    TPublished<TqxVuMeter> qxVuMeterSliders{this, "qxVuMeterSliders"};
    TPublished<TqxSlider> qxSliderLeft{this, "qxSliderLeft"};
    TPublished<TqxSlider> qxSliderRight{this, "qxSliderRight"};
    // Analog graph page.
    TPublished<TqxAGraph> qxAGraph1{this, "qxAGraph1"};
    TPublished<TLabel> Label2{this, "Label2"};
    TPublished<TLabel> lblAGraphValues{this, "lblAGraphValues"};
    TPublished<TqxSliderGauge> qxSliderGauge1{this, "qxSliderGauge1"};
    TPublished<TqxSliderGauge> qxSliderGauge2{this, "qxSliderGauge2"};
    TPublished<TqxSliderGauge> qxSliderGauge3{this, "qxSliderGauge3"};
    TPublished<TqxSliderGauge> qxSliderGauge4{this, "qxSliderGauge4"};
    TPublished<TCheckBox> cbAGraphRandom{this, "cbAGraphRandom"};
    // Display page (its 32 LEDs are reached through the component list).
    TPublished<TqxSevenSegDisplay> qxSevenSegDisplay1{this, "qxSevenSegDisplay1"};
    TPublished<TqxSevenSegDisplay> qxSevenSegDisplay2{this, "qxSevenSegDisplay2"};
    TPublished<TqxSevenSegDisplay> qxSevenSegDisplay3{this, "qxSevenSegDisplay3"};
    TPublished<TqxSlider> qxSliderGlow{this, "qxSliderGlow"};
    TPublished<TCheckBox> cbDisplayRandom{this, "cbDisplayRandom"};
    TPublished<TCheckBox> cbDisplayLeadZero{this, "cbDisplayLeadZero"};
    // Vumeter and Gauge page.
    TPublished<TqxGauge> qxGauge1{this, "qxGauge1"};
    TPublished<TqxVuMeter> qxVuMeter1{this, "qxVuMeter1"};
    TPublished<TqxVuMeter> qxVuMeter2{this, "qxVuMeter2"};
    TPublished<TqxVuMeter> qxVuMeter3{this, "qxVuMeter3"};
    TPublished<TqxGauge> qxGauge2{this, "qxGauge2"};
    TPublished<TqxGauge> qxGauge3{this, "qxGauge3"};
    TPublished<TqxGauge> qxGauge4{this, "qxGauge4"};
    TPublished<TqxVuMeter> qxVuMeter4{this, "qxVuMeter4"};
    TPublished<TCheckBox> cbVumeterRandom{this, "cbVumeterRandom"};
    TPublished<TCheckBox> cbVumeterPeakMemory{this, "cbVumeterPeakMemory"};
    TPublished<TButton> btnVumeterResetPeakMemory{this, "btnVumeterResetPeakMemory"};
    TPublished<TTrackBar> tbVumeter{this, "tbVumeter"};
    TPublished<TButton> btnRandomGen{this, "btnRandomGen"};
    TPublished<TTimer> Timer1{this, "Timer1"};

    // Handlers the resource binds, each published once in PublishHandlers.
    void FormCreate(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormShow(TObject* Sender);
    void btnRandomGenClick(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void qxSliderGauge1Change(TObject* Sender);
    void cbAGraphRandomClick(TObject* Sender);
    void qxCommutator1Change(TObject* Sender);
    void qxSwitchLed5Change(TObject* Sender);
    void qxSwitch0Change(TObject* Sender);
    void cbDGraphRandomClick(TObject* Sender);
    void qxSliderRightChange(TObject* Sender);
    void qxSliderGlowChange(TObject* Sender);
    void cbDisplayRandomClick(TObject* Sender);
    void cbDisplayLeadZeroClick(TObject* Sender);
    void cbVumeterRandomClick(TObject* Sender);
    void cbVumeterPeakMemoryClick(TObject* Sender);
    void btnVumeterResetPeakMemoryClick(TObject* Sender);
    void tbVumeterChange(TObject* Sender);

private:
    void PublishHandlers();
    void UpdateRandomGenButton();
    void StartRandomGen();
    void StopRandomGen();
    void InitDGraph();
    void RandomDGraph();
    // The DGraph page's eight inputs, input 0 first.
    std::array<TqxSwitch*, 8> DGraphSwitches() const;
    void InitAGraph();
    void RandomAGraph();
    void InitDisplay();
    void RandomDisplay();
    // Calls Action for every simple LED of the form, in component order.
    template <class F>
    void ForEachLed(F Action);
    void InitSliders();
    void InitKnobs();
    void InitVumeter();
    void RandomVumeter();
    // Calls OnVuMeter or OnGauge for every VU meter and gauge of the whole
    // form, in the form's component order.
    template <class V, class G>
    void ForEachMeter(V OnVuMeter, G OnGauge);
};

extern TfmMain* fmMain;
