#include "demo/frmMain.hpp"

#include "demo/frmMainResource.hpp"
#include "demo/uMisc.hpp"
#include "streaming/Registry.hpp"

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
}

void TfmMain::FormCreate(TObject*) {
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
    qxgwBasicLed1->SetActive(!qxgwBasicLed1->Active());
}
