/*
 * Gathers the registration of the platform's and the library's component classes behind one call
 * that does its work a single time.
 */
#include "package/qxGlowpanelReg.hpp"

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
#include "platform/StdCtrls.hpp"
#include "platform/streaming/StandardClasses.hpp"

// Call this before loading a form resource, so that the class names in it can be resolved.
void RegisterGlowpanelClasses() {
    // The initialiser of a local static runs once, even with concurrent callers; if a registration
    // throws, the next call starts again from the top.
    static const bool registered = [] {
        streaming::RegisterCoreClasses();
        RegisterStdCtrls();
        RegisterComCtrls();
        qxgwLed::Register();
        qxVumeter::Register();
        qxGauge::Register();
        qxSevenSegDisplay::Register();
        qxLed::Register();
        qxSwitch::Register();
        qxSwitchLed::Register();
        qxCommutator::Register();
        qxSlider::Register();
        qxDGraph::Register();
        qxKnob::Register();
        qxSliderGauge::Register();
        qxAGraph::Register();
        return true;
    }();
    (void)registered;
}
