#pragma once
#include "platform/Classes.hpp"

// Shows Text in a modal box with an OK button (headless: prints
// "message TEXT") and returns when it is closed.
void ShowMessage(const String& Text);
