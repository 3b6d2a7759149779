#pragma once
// The demo's main form: six pages of controls, the random generator's
// button and timer, and the composite LED that blinks at every tick.

#include "indicators/qxgwLed.hpp"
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

    // The form's components, bound by name after the resource is read.
    TqxgwBasicLed* qxgwBasicLed1 = nullptr;
    TPageControl* PageControl1 = nullptr;
    TTabSheet* tsDGraph = nullptr;
    TTabSheet* tsAGraph = nullptr;
    TTabSheet* tsSwitch = nullptr;
    TTabSheet* tsSlider = nullptr;
    TTabSheet* tsDisplay = nullptr;
    TTabSheet* tsVumeter = nullptr;
    // Potentiometers page.
    TqxVuMeter* qxVuMeterSliders = nullptr;
    // Vumeter and Gauge page.
    TqxGauge* qxGauge1 = nullptr;
    TqxVuMeter* qxVuMeter1 = nullptr;
    TqxVuMeter* qxVuMeter2 = nullptr;
    TqxVuMeter* qxVuMeter3 = nullptr;
    TqxGauge* qxGauge2 = nullptr;
    TqxGauge* qxGauge3 = nullptr;
    TqxGauge* qxGauge4 = nullptr;
    TqxVuMeter* qxVuMeter4 = nullptr;
    TCheckBox* cbVumeterRandom = nullptr;
    TCheckBox* cbVumeterPeakMemory = nullptr;
    TButton* btnVumeterResetPeakMemory = nullptr;
    TTrackBar* tbVumeter = nullptr;
    TButton* btnRandomGen = nullptr;
    TTimer* Timer1 = nullptr;

    // Handlers the resource binds.
    void FormCreate(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormShow(TObject* Sender);
    void btnRandomGenClick(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void cbVumeterRandomClick(TObject* Sender);
    void cbVumeterPeakMemoryClick(TObject* Sender);
    void btnVumeterResetPeakMemoryClick(TObject* Sender);
    void tbVumeterChange(TObject* Sender);

private:
    void PublishHandlers();
    void BindComponents();
    void UpdateRandomGenButton();
    void StartRandomGen();
    void StopRandomGen();
    void InitVumeter();
    void RandomVumeter();
    // Calls OnVuMeter or OnGauge for every VU meter and gauge of the whole
    // form, in the form's component order.
    template <class V, class G>
    void ForEachMeter(V OnVuMeter, G OnGauge);
};

extern TfmMain* fmMain;
