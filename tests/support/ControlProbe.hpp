#pragma once
// A shown form to put library controls on, and a way to count their paints.

#include <string>
#include <utility>
#include <vector>

#include "TestSupport.hpp"
#include "platform/Forms.hpp"

// A control class T whose Paint calls are counted.
template <class T>
class TCounted : public T {
public:
    using T::T;
    void Paint() override {
        ++Paints;
        T::Paint();
    }
    int Paints = 0;
};

// A visible form, so that immediate repaints reach the controls on it.
class TTestForm : public TForm {
public:
    TTestForm(int Width = 200, int Height = 100) : TForm(nullptr) {
        SetBounds(0, 0, Width, Height);
        Show();
        PaintInvalidated();
    }
    // Puts a control on the form at (Left, Top) without changing its size.
    template <class T>
    T* Place(T* Control, int Left = 0, int Top = 0) {
        Control->SetParent(this);
        Control->SetBounds(Left, Top, Control->Width(), Control->Height());
        return Control;
    }
    // What the form shows over the control's bounds, as Picture draws it.
    std::string PictureOf(const TControl* Control, const TLegend& Legend) const {
        TBitmap area;
        area.SetSize(Control->Width(), Control->Height());
        area.Canvas()->CopyRect(Rect(0, 0, Control->Width(), Control->Height()), BackBuffer()->Canvas(),
                                Control->BoundsRect());
        return Picture(area, Legend);
    }
};
