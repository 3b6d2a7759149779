/*
 * Fills the class registry with getters, setters and event binders through chained TRegistrar
 * calls. One entry point runs four helpers in a fixed order, so that a parent is registered before
 * a class names it. A property is listed on the class that introduces it, and descendants get it
 * because FindProperty also searches the ancestors.
 */
#include "platform/streaming/StandardClasses.hpp"

#include "platform/Controls.hpp"
#include "platform/ExtCtrls.hpp"
#include "platform/Forms.hpp"
#include "platform/streaming/Registry.hpp"

namespace streaming {

namespace {

// Name is not a property line: the reader takes it from the object header.
void RegisterComponent() {
    TRegistrar<TPersistent>("TPersistent", "");
    TRegistrar<TComponent>("TComponent", "TPersistent").Integer("Tag", &TComponent::Tag, &TComponent::SetTag);
}

// None of these is Creatable, so their Create stays empty. A font, for one, is reached through the
// control that holds it, as in "Font.Size".
void RegisterGraphicsObjects() {
    TRegistrar<TFont>("TFont", "TPersistent")
        .Str("Name", &TFont::Name, &TFont::SetName)
        .Integer("Size", &TFont::Size, &TFont::SetSize)
        .Integer("Height", &TFont::Height, &TFont::SetHeight)
        .Color("Color", &TFont::Color, &TFont::SetColor)
        .Set("Style", &TFont::Style, &TFont::SetStyle, {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
    // A name's position in an Enum list is its ordinal: psDot is third and stands for 2, pmCopy
    // stands for 4. Reordering or dropping a name shifts the later ones, and an ordinal past the
    // end makes the getter's names.at throw.
    TRegistrar<TPen>("TPen", "TPersistent")
        .Color("Color", &TPen::Color, &TPen::SetColor)
        .Integer("Width", &TPen::Width, &TPen::SetWidth)
        .Enum("Style", &TPen::Style, &TPen::SetStyle,
              {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"})
        .Enum("Mode", &TPen::Mode, &TPen::SetMode,
              {"pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy", "pmMergePenNot", "pmMaskPenNot",
               "pmMergeNotPen", "pmMaskNotPen", "pmMerge", "pmNotMerge", "pmMask", "pmNotMask", "pmXor",
               "pmNotXor"});
    TRegistrar<TBrush>("TBrush", "TPersistent")
        .Color("Color", &TBrush::Color, &TBrush::SetColor)
        .Enum("Style", &TBrush::Style, &TBrush::SetStyle, {"bsSolid", "bsClear"});
}

// Font takes a getter only: a dotted path goes through it to TFont's own entries. The events are
// registered as fields, and BindMethod accepts a handler only if its type matches the field's
// exactly.
void RegisterControls() {
    TRegistrar<TControl>("TControl", "TComponent")
        .Integer("Left", &TControl::Left, &TControl::SetLeft)
        .Integer("Top", &TControl::Top, &TControl::SetTop)
        .Integer("Width", &TControl::Width, &TControl::SetWidth)
        .Integer("Height", &TControl::Height, &TControl::SetHeight)
        .Boolean("Visible", &TControl::Visible, &TControl::SetVisible)
        .Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled)
        .Color("Color", &TControl::Color, &TControl::SetColor)
        .Str("Hint", &TControl::Hint, &TControl::SetHint)
        .Boolean("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
        .Boolean("ParentColor", &TControl::ParentColor, &TControl::SetParentColor)
        .Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont)
        .Object("Font", &TControl::Font)
        .Event("OnClick", &TControl::OnClick)
        .Event("OnDblClick", &TControl::OnDblClick)
        .Event("OnMouseDown", &TControl::OnMouseDown)
        .Event("OnMouseMove", &TControl::OnMouseMove)
        .Event("OnMouseUp", &TControl::OnMouseUp);
    // Adds no properties, but keeps the ancestor chain complete for the classes that name it as
    // parent.
    TRegistrar<TGraphicControl>("TGraphicControl", "TControl");
    TRegistrar<TWinControl>("TWinControl", "TControl")
        .Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop)
        .Integer("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder)
        .Event("OnKeyDown", &TWinControl::OnKeyDown);
    TRegistrar<TCustomControl>("TCustomControl", "TWinControl");
}

void RegisterForms() {
    TRegistrar<TCustomForm>("TCustomForm", "TWinControl")
        .Str("Caption", &TCustomForm::Caption, &TCustomForm::SetCaption)
        .Integer("ClientWidth", &TCustomForm::ClientWidth, &TCustomForm::SetClientWidth)
        .Integer("ClientHeight", &TCustomForm::ClientHeight, &TCustomForm::SetClientHeight)
        .Enum("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle,
              {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"})
        .Set("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons,
             {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"})
        .Event("OnCreate", &TCustomForm::OnCreate)
        .Event("OnShow", &TCustomForm::OnShow)
        .Event("OnCloseQuery", &TCustomForm::OnCloseQuery)
        .Event("OnClose", &TCustomForm::OnClose);
    TRegistrar<TForm>("TForm", "TCustomForm").Creatable();
    // A timer descends from TComponent, not TControl, so it has no position or size and must
    // publish its own Enabled.
    TRegistrar<TTimer>("TTimer", "TComponent")
        .Creatable()
        .Boolean("Enabled", &TTimer::Enabled, &TTimer::SetEnabled)
        .Integer("Interval", &TTimer::Interval, &TTimer::SetInterval)
        .Event("OnTimer", &TTimer::OnTimer);
}

}  // namespace

void RegisterCoreClasses() {
    // The initialiser of a local static runs once, even with concurrent first callers. If a helper
    // throws, the static stays uninitialised and the next call runs all four again.
    static const bool registered = [] {
        RegisterComponent();
        RegisterGraphicsObjects();
        RegisterControls();
        RegisterForms();
        return true;
    }();
    (void)registered;
}

}  // namespace streaming
