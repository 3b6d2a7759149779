/*
 * Swaps a control's width and height while it is being designed, except during loading.
 */
#include "base/qxDesignTime.hpp"

namespace qxBase {

bool TurnAtDesignTime(TControl& Control) {
    const TComponentState state = Control.ComponentState();
    if (!state.Contains(TComponentStateItem::csDesigning) || state.Contains(TComponentStateItem::csReading))
        return false;
    // Both are read first, since SetWidth replaces the old width.
    const int oldWidth = Control.Width();
    const int oldHeight = Control.Height();
    Control.SetWidth(oldHeight);
    Control.SetHeight(oldWidth);
    return true;
}

}  // namespace qxBase
