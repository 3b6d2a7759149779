#pragma once
// The resource reader's counterpart: a component as resource text that the
// reader reads back into the same picture.
//
//   object Lamp: TqxgwBasicLed
//     Left = 10
//     Light.ActiveColor = clRed
//   end
//
// Every published value is written in published order (but for a value
// that would not hold when read there, which comes last), a sub-object's as
// dotted names; a windowed control's children follow as nested objects (a
// form's also the other components it owns, timers say). Event bindings
// and string lists have no value to write and are left out, and so is a
// form's Visible (a form shows when its program shows it).

#include "platform/Classes.hpp"

namespace streaming {

// Component at Indent levels (two blanks each) of nesting.
String WriteComponentRes(TComponent* Component, int Indent = 0);

}  // namespace streaming
