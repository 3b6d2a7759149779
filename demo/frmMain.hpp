#pragma once
// The demo's main form: six pages of controls, the random generator's
// button and timer, and the composite LED that blinks at every tick.

#include "ComCtrls.hpp"
#include "ExtCtrls.hpp"
#include "Forms.hpp"
#include "StdCtrls.hpp"
#include "indicators/qxgwLed.hpp"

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
    TButton* btnRandomGen = nullptr;
    TTimer* Timer1 = nullptr;

    // Handlers the resource binds.
    void FormCreate(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormShow(TObject* Sender);
    void btnRandomGenClick(TObject* Sender);
    void Timer1Timer(TObject* Sender);

private:
    void PublishHandlers();
    void BindComponents();
    void UpdateRandomGenButton();
    void StartRandomGen();
    void StopRandomGen();
};

extern TfmMain* fmMain;
