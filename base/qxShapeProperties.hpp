#pragma once
// Registration of the basic shape's published properties, for the units
// whose controls publish a shape (the LED's light and support).

#include "base/qxBase.hpp"
#include "platform/streaming/Registry.hpp"

namespace qxBase {

// Publishes a shape descendant's properties (Width and Height only when the
// descendant has them: a support always takes its control's size).
template <class Shape>
void PublishShapeProperties(streaming::TRegistrar<Shape>& Registrar, bool Sized) {
    Registrar.Enum("Shape", &Shape::Shape, &Shape::SetShape,
                   {"stRectangle", "stSquare", "stRoundRect", "stRoundSquare", "stEllipse", "stCircle"});
    if (Sized)
        Registrar.Integer("Width", &Shape::Width, &Shape::SetWidth)
            .Integer("Height", &Shape::Height, &Shape::SetHeight);
    Registrar.Enum("BorderStyle", &Shape::BorderStyle, &Shape::SetBorderStyle, {"bsNone", "bsSingle", "bsRaised", "bsLowered"})
        .Integer("BorderWidth", &Shape::BorderWidth, &Shape::SetBorderWidth)
        .Color("BorderColor", &Shape::BorderColor, &Shape::SetBorderColor)
        .Color("ActiveColor", &Shape::ActiveColor, &Shape::SetActiveColor)
        .Color("InactiveColor", &Shape::InactiveColor, &Shape::SetInactiveColor)
        .Color("StandByColor", &Shape::StandByColor, &Shape::SetStandByColor)
        .Color("HilightColor", &Shape::HilightColor, &Shape::SetHilightColor)
        .Color("ShaddowColor", &Shape::ShaddowColor, &Shape::SetShaddowColor);
}

}  // namespace qxBase
