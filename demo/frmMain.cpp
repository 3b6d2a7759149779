#include "demo/frmMain.hpp"

#include "demo/frmMainResource.hpp"
#include "demo/uMisc.hpp"
#include "platform/System.hpp"
#include "platform/streaming/Registry.hpp"

bool RandomGenRunning = false;
TfmMain* fmMain = nullptr;

namespace {

// The component of the form named Name, which must be a T.
template <class T>
T* Bind(TComponent* Form, const char* Name) {
    auto* component = dynamic_cast<T*>(Form->FindComponent(Name));
    if (!component) throw EComponentError(String("frmMain.dfm holds no suitable component ") + Name);
    return component;
}

}  // namespace

TfmMain::TfmMain(TComponent* AOwner) : TForm(AOwner) {
    static const bool registered = [] {
        streaming::TRegistrar<TfmMain>("TfmMain", "TForm");
        return true;
    }();
    (void)registered;
    PublishHandlers();
    ReadResource(kFrmMainResource, "frmMain.dfm");
    BindComponents();
}

void TfmMain::PublishHandlers() {
    PublishMethod("FormCreate", TNotifyEvent([this](TObject* s) { FormCreate(s); }));
    PublishMethod("FormCloseQuery", TCloseQueryEvent([this](TObject* s, bool& c) { FormCloseQuery(s, c); }));
    PublishMethod("FormShow", TNotifyEvent([this](TObject* s) { FormShow(s); }));
    PublishMethod("btnRandomGenClick", TNotifyEvent([this](TObject* s) { btnRandomGenClick(s); }));
    PublishMethod("Timer1Timer", TNotifyEvent([this](TObject* s) { Timer1Timer(s); }));
    PublishMethod("cbVumeterRandomClick", TNotifyEvent([this](TObject* s) { cbVumeterRandomClick(s); }));
    PublishMethod("cbVumeterPeakMemoryClick", TNotifyEvent([this](TObject* s) { cbVumeterPeakMemoryClick(s); }));
    PublishMethod("btnVumeterResetPeakMemoryClick",
                  TNotifyEvent([this](TObject* s) { btnVumeterResetPeakMemoryClick(s); }));
    PublishMethod("tbVumeterChange", TNotifyEvent([this](TObject* s) { tbVumeterChange(s); }));
}

void TfmMain::BindComponents() {
    qxgwBasicLed1 = Bind<TqxgwBasicLed>(this, "qxgwBasicLed1");
    PageControl1 = Bind<TPageControl>(this, "PageControl1");
    tsDGraph = Bind<TTabSheet>(this, "tsDGraph");
    tsAGraph = Bind<TTabSheet>(this, "tsAGraph");
    tsSwitch = Bind<TTabSheet>(this, "tsSwitch");
    tsSlider = Bind<TTabSheet>(this, "tsSlider");
    tsDisplay = Bind<TTabSheet>(this, "tsDisplay");
    tsVumeter = Bind<TTabSheet>(this, "tsVumeter");
    btnRandomGen = Bind<TButton>(this, "btnRandomGen");
    Timer1 = Bind<TTimer>(this, "Timer1");
    qxVuMeterSliders = Bind<TqxVuMeter>(this, "qxVuMeterSliders");
    qxGauge1 = Bind<TqxGauge>(this, "qxGauge1");
    qxVuMeter1 = Bind<TqxVuMeter>(this, "qxVuMeter1");
    qxVuMeter2 = Bind<TqxVuMeter>(this, "qxVuMeter2");
    qxVuMeter3 = Bind<TqxVuMeter>(this, "qxVuMeter3");
    qxGauge2 = Bind<TqxGauge>(this, "qxGauge2");
    qxGauge3 = Bind<TqxGauge>(this, "qxGauge3");
    qxGauge4 = Bind<TqxGauge>(this, "qxGauge4");
    qxVuMeter4 = Bind<TqxVuMeter>(this, "qxVuMeter4");
    cbVumeterRandom = Bind<TCheckBox>(this, "cbVumeterRandom");
    cbVumeterPeakMemory = Bind<TCheckBox>(this, "cbVumeterPeakMemory");
    btnVumeterResetPeakMemory = Bind<TButton>(this, "btnVumeterResetPeakMemory");
    tbVumeter = Bind<TTrackBar>(this, "tbVumeter");
}

void TfmMain::FormCreate(TObject*) {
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
    if (PageControl1->ActivePage() == tsVumeter) RandomVumeter();
    qxgwBasicLed1->SetActive(!qxgwBasicLed1->Active());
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
