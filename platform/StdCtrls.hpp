#pragma once
// Labels, check boxes and push buttons.

#include <vector>

#include "platform/Controls.hpp"

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// Text on its parent's surface; a CR (#13, also LF or CR LF) starts a new
// line. With AutoSize the label takes the size of its text (a right-aligned
// label keeps its right edge).
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner);
    String ClassName() const override { return "TLabel"; }

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    // A transparent label leaves its background alone.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);

    void Paint() override;
    void Loaded() override;

protected:
    void FontChanged() override;

private:
    void AdjustBounds();
    int LineHeight() const;
    String FCaption;
    bool FAutoSize = true;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    bool FTransparent = false;
};

// The common part of check boxes and push buttons: a caption, a tab stop,
// and a click for every press (a quick second press is no double click).
class TButtonControl : public TWinControl {
public:
    explicit TButtonControl(TComponent* AOwner);
    String ClassName() const override { return "TButtonControl"; }

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value);

private:
    String FCaption;
};

// A box with a check mark and a caption to its right. OnClick fires on
// every change of Checked: a click, the space bar, code or a resource.
class TCheckBox : public TButtonControl {
public:
    explicit TCheckBox(TComponent* AOwner);
    String ClassName() const override { return "TCheckBox"; }

    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);

    // The user's click toggles the box.
    void Click() override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void Paint() override;

private:
    void PaintBox(TCanvas* Canvas, const TRect& Box);
    bool FChecked = false;
};

// A push button: looks pressed while the mouse holds it down inside; space or
// return clicks it when focused.
class TButton : public TButtonControl {
public:
    explicit TButton(TComponent* AOwner);
    String ClassName() const override { return "TButton"; }

    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void Paint() override;

private:
    void SetPressed(bool Value);
    bool FHeld = false;
    bool FPressed = false;
};

// Registers the published properties of the classes above.
void RegisterStdCtrls();
