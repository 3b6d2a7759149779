#pragma once
// What the controls do at design time alone.

#include "platform/Controls.hpp"

namespace qxBase {

// A control whose orientation changed turns with it at design time (width
// and height swap), but not while a resource is read. Returns whether it turned.
bool TurnAtDesignTime(TControl& Control);

}  // namespace qxBase
