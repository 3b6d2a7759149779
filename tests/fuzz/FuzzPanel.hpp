#pragma once
// The form the script target runs on: a few named controls of the platform
// and the library on two pages, and on a third one control of every other
// library class the registry knows, named after its class (qxLed), so that
// a new control is fuzzed without being listed here.

#include <memory>
#include <set>

#include "platform/ComCtrls.hpp"
#include "platform/Forms.hpp"
#include "platform/streaming/Registry.hpp"

namespace fuzz {

inline const char* const kPanel = R"(object Panel: TForm
  ClientWidth = 320
  ClientHeight = 200
  object Pages: TPageControl
    Width = 320
    Height = 200
    object First: TTabSheet
      Caption = 'First'
      object Go: TButton
        Left = 8
        Top = 8
        Caption = 'Go'
      end
      object Check: TCheckBox
        Left = 8
        Top = 40
        Caption = 'Check'
      end
      object Note: TLabel
        Left = 8
        Top = 64
        Caption = 'Note'
      end
      object Track: TTrackBar
        Left = 8
        Top = 80
      end
      object Fader: TqxSlider
        Left = 200
        Top = 8
      end
      object Knob: TqxKnob
        Left = 240
        Top = 8
      end
    end
    object Second: TTabSheet
      Caption = 'Second'
      object Toggle: TqxSwitch
        Left = 8
        Top = 8
      end
      object Selector: TqxCommutator
        Left = 40
        Top = 8
      end
      object Gauge: TqxSliderGauge
        Left = 8
        Top = 60
      end
      object Preset: TqxSwitchLed
        Left = 8
        Top = 100
        GroupIndex = 1
      end
    end
  end
end
)";

// Registered before use (RegisterGlowpanelClasses).
class TFuzzForm : public TForm {
public:
    explicit TFuzzForm(TComponent* AOwner) : TForm(AOwner) {
        ReadResource(kPanel, "panel.dfm");
        AddEveryOtherLibraryControl();
    }

private:
    void AddEveryOtherLibraryControl() {
        std::set<String> present;
        for (int i = 0; i < ComponentCount(); ++i) present.insert(Components(i)->ClassName());
        auto* pages = static_cast<TPageControl*>(FindComponent("Pages"));
        auto* page = new TTabSheet(this);
        page->SetName("Third");
        page->SetCaption("Third");
        page->SetPageControl(pages);
        int top = 0;
        for (const streaming::TClassInfo* info : streaming::TClassRegistry::Instance().Classes()) {
            if (!info->Create || !info->Name.starts_with("Tqx") || present.contains(info->Name)) continue;
            auto* control = static_cast<TControl*>(info->Create(this));
            control->SetName(info->Name.substr(1));
            control->SetParent(page);
            control->SetTop(top);
            top += 12;
        }
    }
};

}  // namespace fuzz
