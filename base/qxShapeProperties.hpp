#pragma once
// Registration of the basic shape's published properties, for the units
// whose controls publish a shape (the LED's light and support, the
// commutator's cells and LEDs).

#include "base/qxBase.hpp"
#include "platform/streaming/Registry.hpp"

namespace qxBase {

// The state colours a descendant publishes: all three, or only the one its
// role shows (an on cell only its active colour, an off cell its inactive one).
enum class TStateColors { All, Active, Inactive };

// Publishes a shape descendant's properties (Width and Height only when the
// descendant has them: a support always takes its control's size).
template <class Shape>
void PublishShapeProperties(streaming::TRegistrar<Shape>& Registrar, bool Sized,
                            TStateColors Colors = TStateColors::All) {
    Registrar.Enum("Shape", &Shape::Shape, &Shape::SetShape,
                   {"stRectangle", "stSquare", "stRoundRect", "stRoundSquare", "stEllipse", "stCircle"});
    if (Sized)
        Registrar.Integer("Width", &Shape::Width, &Shape::SetWidth)
            .Integer("Height", &Shape::Height, &Shape::SetHeight);
    Registrar.Enum("BorderStyle", &Shape::BorderStyle, &Shape::SetBorderStyle, {"bsNone", "bsSingle", "bsRaised", "bsLowered"})
        .Integer("BorderWidth", &Shape::BorderWidth, &Shape::SetBorderWidth)
        .Color("BorderColor", &Shape::BorderColor, &Shape::SetBorderColor);
    if (Colors != TStateColors::Inactive) Registrar.Color("ActiveColor", &Shape::ActiveColor, &Shape::SetActiveColor);
    if (Colors != TStateColors::Active) Registrar.Color("InactiveColor", &Shape::InactiveColor, &Shape::SetInactiveColor);
    if (Colors == TStateColors::All) Registrar.Color("StandByColor", &Shape::StandByColor, &Shape::SetStandByColor);
    Registrar.Color("HilightColor", &Shape::HilightColor, &Shape::SetHilightColor)
        .Color("ShaddowColor", &Shape::ShaddowColor, &Shape::SetShaddowColor);
}

}  // namespace qxBase
