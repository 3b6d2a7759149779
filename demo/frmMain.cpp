#include "demo/frmMain.hpp"

#include <cstdint>
#include <initializer_list>

#include "base/qxBase.hpp"
#include "demo/frmMainResource.hpp"
#include "demo/uMisc.hpp"
#include "platform/SysUtils.hpp"
#include "platform/System.hpp"
#include "platform/streaming/Registry.hpp"

bool RandomGenRunning = false;
TfmMain* fmMain = nullptr;

TfmMain::TfmMain(TComponent* AOwner) : TForm(AOwner) {
    static const bool registered = [] {
        streaming::TRegistrar<TfmMain>("TfmMain", "TForm");
        return true;
    }();
    (void)registered;
    PublishHandlers();
    ReadResource(kFrmMainResource, "frmMain.dfm");
}

void TfmMain::PublishHandlers() {
    PublishMethod("FormCreate", &TfmMain::FormCreate);
    PublishMethod("FormCloseQuery", &TfmMain::FormCloseQuery);
    PublishMethod("FormShow", &TfmMain::FormShow);
    PublishMethod("btnRandomGenClick", &TfmMain::btnRandomGenClick);
    PublishMethod("Timer1Timer", &TfmMain::Timer1Timer);
    PublishMethod("qxSliderGauge1Change", &TfmMain::qxSliderGauge1Change);
    PublishMethod("cbAGraphRandomClick", &TfmMain::cbAGraphRandomClick);
    PublishMethod("qxCommutator1Change", &TfmMain::qxCommutator1Change);
    PublishMethod("qxSwitchLed5Change", &TfmMain::qxSwitchLed5Change);
    PublishMethod("qxSwitch0Change", &TfmMain::qxSwitch0Change);
    PublishMethod("cbDGraphRandomClick", &TfmMain::cbDGraphRandomClick);
    PublishMethod("qxSliderRightChange", &TfmMain::qxSliderRightChange);
    PublishMethod("qxSliderGlowChange", &TfmMain::qxSliderGlowChange);
    PublishMethod("cbDisplayRandomClick", &TfmMain::cbDisplayRandomClick);
    PublishMethod("cbDisplayLeadZeroClick", &TfmMain::cbDisplayLeadZeroClick);
    PublishMethod("cbVumeterRandomClick", &TfmMain::cbVumeterRandomClick);
    PublishMethod("cbVumeterPeakMemoryClick", &TfmMain::cbVumeterPeakMemoryClick);
    PublishMethod("btnVumeterResetPeakMemoryClick", &TfmMain::btnVumeterResetPeakMemoryClick);
    PublishMethod("tbVumeterChange", &TfmMain::tbVumeterChange);
}

void TfmMain::FormCreate(TObject*) {
    InitDGraph();
    InitAGraph();
    InitDisplay();
    InitSliders();
    InitKnobs();
    InitVumeter();
    PageControl1->SetActivePage(tsDGraph);
}

void TfmMain::FormShow(TObject*) {}

void TfmMain::FormCloseQuery(TObject*, bool&) {
    if (RandomGenRunning) StopRandomGen();
}

void TfmMain::btnRandomGenClick(TObject*) {
    if (RandomGenRunning)
        StopRandomGen();
    else
        StartRandomGen();
}

void TfmMain::UpdateRandomGenButton() {
    btnRandomGen->SetCaption(IfThenElseStr(RandomGenRunning, "Stop Random generator", "Start Random generator"));
}

void TfmMain::StartRandomGen() {
    Timer1->SetEnabled(true);
    RandomGenRunning = true;
    UpdateRandomGenButton();
}

void TfmMain::StopRandomGen() {
    Timer1->SetEnabled(false);
    RandomGenRunning = false;
    qxgwBasicLed1->SetActive(false);
    UpdateRandomGenButton();
}

void TfmMain::Timer1Timer(TObject*) {
    if (PageControl1->ActivePage() == tsDGraph) RandomDGraph();
    if (PageControl1->ActivePage() == tsAGraph) RandomAGraph();
    if (PageControl1->ActivePage() == tsDisplay) RandomDisplay();
    if (PageControl1->ActivePage() == tsVumeter) RandomVumeter();
    qxgwBasicLed1->SetActive(!qxgwBasicLed1->Active());
}

// ---- Switches page ---------------------------------------------------------------------------

// Both commutators report here; line and row count from 1, the index from 0.
void TfmMain::qxCommutator1Change(TObject* Sender) {
    if (Sender == qxCommutator1) lblCommutator1->SetCaption("Index : " + IntToStr(qxCommutator1->SwitchIndex()));
    if (Sender == qxCommutator2)
        lblCommutator2->SetCaption("Index : " + IntToStr(qxCommutator2->SwitchIndex()) + "\r" +
                                   "Line : " + IntToStr(qxCommutator2->SwitchLine() + 1) + "\r" +
                                   "Row : " + IntToStr(qxCommutator2->SwitchRow() + 1));
}

// The presets are owned by the form but lie on the page, so their own group
// rule finds no member: this handler makes them exclusive, with each one's
// OnChange detached while it is set. Pressing the preset that is on turns it
// off, and the handler turns it on again.
void TfmMain::qxSwitchLed5Change(TObject* Sender) {
    auto* pressed = static_cast<TqxSwitchLed*>(Sender);
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* preset = dynamic_cast<TqxSwitchLed*>(Components(i));
        if (!preset || preset->GroupIndex() != 10) continue;
        preset->OnChange = nullptr;
        preset->SetSwitchOn(preset == pressed);
        preset->OnChange = [this](TObject* Sender) { qxSwitchLed5Change(Sender); };
        lblSwitchPreset->SetCaption(pressed->Caption() + " is actually selected");
    }
}

// ---- DGraph page ------------------------------------------------------------------------

std::array<TqxSwitch*, 8> TfmMain::DGraphSwitches() const {
    return {qxSwitch0, qxSwitch1, qxSwitch2, qxSwitch3, qxSwitch4, qxSwitch5, qxSwitch6, qxSwitch7};
}

// The graph starts full of all-low samples, 64 of them in the whole width.
void TfmMain::InitDGraph() {
    qxDGraph1->SetRightOffset(2);
    qxDGraph1->SetValuePosition(qxDGraph::vpFullWidth);
    qxDGraph1->SetMaxItems(64);
    for (int i = 0; i < 64; ++i) qxDGraph1->AddValues("00000000", true);
    cbDGraphRandomClick(nullptr);
}

// Eight random levels, input 0 first.
void TfmMain::RandomDGraph() {
    if (!cbDGraphRandom->Checked()) return;
    String text;
    for (int i = 0; i < 8; ++i) text += IntToStr(Random(2));
    lblDGraphValues->SetCaption(text);
    qxDGraph1->AddValues(text, true);
}

// Any switch adds the sample of all eight.
void TfmMain::qxSwitch0Change(TObject*) {
    if (cbDGraphRandom->Checked()) return;
    String text;
    for (const TqxSwitch* input : DGraphSwitches()) text += IfThenElseStr(input->SwitchOn(), "1", "0");
    lblDGraphValues->SetCaption(text);
    qxDGraph1->AddValues(text, true);
}

// The switches drive the graph only while the generator does not.
void TfmMain::cbDGraphRandomClick(TObject*) {
    for (TqxSwitch* input : DGraphSwitches()) input->SetEnabled(!cbDGraphRandom->Checked());
}

// ---- Potentiometers page --------------------------------------------------------------------

void TfmMain::InitSliders() {
    qxSliderRightChange(nullptr);
}

// The knobs keep the values the resource gave them.
void TfmMain::InitKnobs() {}

// No mode: the two faders always drive the meter's channels.
void TfmMain::qxSliderRightChange(TObject*) {
    qxVuMeterSliders->SetLeftValue(qxSliderLeft->Position());
    qxVuMeterSliders->SetRightValue(qxSliderRight->Position());
}

// ---- Analog graph page ---------------------------------------------------------------------

void TfmMain::InitAGraph() {
    qxAGraph1->SetValuePosition(qxAGraph::vpFullWidth);
    qxAGraph1->SetMaxItems(64);
    for (int i = 0; i < 64; ++i) qxAGraph1->AddValues("30;50;70;90", true);
    qxSliderGauge1Change(nullptr);
    cbAGraphRandomClick(nullptr);
}

// Four bands of 20 from 20 up, each value 2 to 17 into its band.
void TfmMain::RandomAGraph() {
    if (!cbAGraphRandom->Checked()) return;
    String text;
    for (int i = 0; i < 4; ++i) text += IntToStr(Random(16) + 20 * (i + 1) + 2) + ";";
    lblAGraphValues->SetCaption(text);
    qxAGraph1->AddValues(text, true);
}

// Any of the four gauges: a sample of all four, the lowest band first.
void TfmMain::qxSliderGauge1Change(TObject*) {
    if (cbAGraphRandom->Checked()) return;
    const String text = IntToStr(qxSliderGauge4->Position()) + ";" + IntToStr(qxSliderGauge3->Position()) + ";" +
                        IntToStr(qxSliderGauge2->Position()) + ";" + IntToStr(qxSliderGauge1->Position());
    lblAGraphValues->SetCaption(text);
    qxAGraph1->AddValues(text, true);
}

// The gauges drive the graph only while the generator does not.
void TfmMain::cbAGraphRandomClick(TObject*) {
    const bool manual = !cbAGraphRandom->Checked();
    for (TqxSliderGauge* gauge :
         std::initializer_list<TqxSliderGauge*>{qxSliderGauge1, qxSliderGauge2, qxSliderGauge3, qxSliderGauge4})
        gauge->SetEnabled(manual);
}

// ---- Display page ---------------------------------------------------------------------------

template <class F>
void TfmMain::ForEachLed(F Action) {
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* led = dynamic_cast<TqxLed*>(Components(i))) Action(led);
}

void TfmMain::InitDisplay() {
    qxSliderGlowChange(nullptr);
    cbDisplayLeadZeroClick(nullptr);
    qxSliderGlow->SetEnabled(!cbDisplayRandom->Checked());
}

// Three display values, then one draw per LED in component order.
void TfmMain::RandomDisplay() {
    if (!cbDisplayRandom->Checked()) return;
    qxSevenSegDisplay1->SetValueInt(Random(1000000));
    qxSevenSegDisplay2->SetValueInt(Random(10000));
    qxSevenSegDisplay3->SetValueInt(Random(100));
    ForEachLed([](TqxLed* led) { led->SetLedOn(Random(2) != 0); });
}

// The fader's position scaled on the displays; each LED lights above its
// Tag, so every row is a bar graph of the position.
void TfmMain::qxSliderGlowChange(TObject*) {
    if (cbDisplayRandom->Checked()) return;
    const int position = qxSliderGlow->Position();
    // A MinValue set above 100 by hand could take the product past 32 bits:
    // it then shows as an overflow like any number too long for the display.
    qxSevenSegDisplay1->SetValueInt(qxBase::ToInt(std::int64_t{position} * 100010));
    qxSevenSegDisplay2->SetValueInt(qxBase::ToInt(std::int64_t{position} * 10));
    qxSevenSegDisplay3->SetValueInt(position);
    ForEachLed([position](TqxLed* led) { led->SetLedOn(led->Tag() < position); });
}

// The fader drives the page only while the generator does not.
void TfmMain::cbDisplayRandomClick(TObject*) {
    qxSliderGlow->SetEnabled(!cbDisplayRandom->Checked());
    if (!cbDisplayRandom->Checked()) qxSliderGlowChange(nullptr);
}

void TfmMain::cbDisplayLeadZeroClick(TObject*) {
    const bool zeros = cbDisplayLeadZero->Checked();
    TqxSevenSegDisplay* const displays[] = {qxSevenSegDisplay1, qxSevenSegDisplay2, qxSevenSegDisplay3};
    for (TqxSevenSegDisplay* display : displays) display->SetFillWithZero(zeros);
}

// ---- Vumeter and Gauge page ----------------------------------------------------------------

// The page's routines reach every meter of the form, the Potentiometers
// page's included, so the order of random draws is the component order.
template <class V, class G>
void TfmMain::ForEachMeter(V OnVuMeter, G OnGauge) {
    for (int i = 0; i < ComponentCount(); ++i) {
        if (auto* meter = dynamic_cast<TqxVuMeter*>(Components(i)))
            OnVuMeter(meter);
        else if (auto* gauge = dynamic_cast<TqxGauge*>(Components(i)))
            OnGauge(gauge);
    }
}

void TfmMain::InitVumeter() {
    cbVumeterRandomClick(nullptr);
    cbVumeterPeakMemoryClick(nullptr);
}

// One draw per control; both channels of a meter take the same level.
void TfmMain::RandomVumeter() {
    if (!cbVumeterRandom->Checked()) return;
    ForEachMeter(
        [this](TqxVuMeter* meter) {
            const int level = meter == qxVuMeter4 ? Random(20) + 40 : Random(100);
            meter->SetLeftValue(level);
            meter->SetRightValue(level);
        },
        [](TqxGauge* gauge) { gauge->SetPosition(Random(100)); });
}

void TfmMain::tbVumeterChange(TObject*) {
    if (cbVumeterRandom->Checked()) return;
    const int level = tbVumeter->Position();
    ForEachMeter(
        [level](TqxVuMeter* meter) {
            meter->SetLeftValue(level);
            meter->SetRightValue(level);
        },
        [level](TqxGauge* gauge) { gauge->SetPosition(level); });
}

// The track bar drives the page only while the generator does not.
void TfmMain::cbVumeterRandomClick(TObject*) {
    tbVumeter->SetEnabled(!cbVumeterRandom->Checked());
}

void TfmMain::cbVumeterPeakMemoryClick(TObject*) {
    const bool on = cbVumeterPeakMemory->Checked();
    ForEachMeter([](TqxVuMeter*) {}, [on](TqxGauge* gauge) { gauge->SetPeakMemory(on); });
}

void TfmMain::btnVumeterResetPeakMemoryClick(TObject*) {
    ForEachMeter([](TqxVuMeter* meter) { meter->ResetPeaks(); }, [](TqxGauge* gauge) { gauge->ResetPeakMemory(); });
}
