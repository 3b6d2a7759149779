#pragma once
// The box ShowMessage shows on the desktop: the text above one OK button,
// built from the platform's own widgets. OK has the focus, so Space or
// Return presses it; pressing it closes the box.

#include "platform/Forms.hpp"

class TMessageBox : public TForm {
public:
    TMessageBox(const String& Caption, const String& Text);
    String ClassName() const override { return "TMessageBox"; }
};
