#pragma once
// A shown form for the standard widgets, with mouse helpers in form
// coordinates.

#include <gtest/gtest.h>

#include "platform/ComCtrls.hpp"
#include "platform/Forms.hpp"
#include "platform/StdCtrls.hpp"

class WidgetTest : public ::testing::Test {
protected:
    explicit WidgetTest(int Width = 300, int Height = 200) : Form(nullptr) {
        RegisterStdCtrls();
        RegisterComCtrls();
        Form.SetBounds(0, 0, Width, Height);
        Form.Show();
        Form.PaintInvalidated();
    }
    // A control of class T owned by the form, placed on Parent.
    template <class T>
    T* Add(TWinControl* Parent, int Left, int Top, int Width, int Height) {
        auto* control = new T(&Form);
        control->SetParent(Parent);
        control->SetBounds(Left, Top, Width, Height);
        return control;
    }
    void Press(int X, int Y) { Form.MouseInput(true, false, TMouseButton::mbLeft, {TShiftStateItem::ssLeft}, X, Y); }
    void Move(int X, int Y) { Form.MouseInput(false, false, TMouseButton::mbLeft, {TShiftStateItem::ssLeft}, X, Y); }
    void Release(int X, int Y) { Form.MouseInput(false, true, TMouseButton::mbLeft, {}, X, Y); }
    void Click(int X, int Y) {
        Press(X, Y);
        Release(X, Y);
    }
    // The back buffer once the pending repaints are done.
    const TBitmap& Screen() {
        Form.PaintInvalidated();
        return *Form.BackBuffer();
    }
    TForm Form;
};
