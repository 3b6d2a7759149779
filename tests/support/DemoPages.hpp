#pragma once
// The demo's main form in a toolkit's host: each of its pages is the
// picture the demo's own headless run takes of it.

#include <functional>
#include <memory>

#include "demo/frmMain.hpp"
#include "platform/Graphics.hpp"

// The demo's main form, made as the demo makes it; the caller frees it.
TfmMain* NewDemoForm();

// Turns Form to each page in turn and compares Picture (the host's picture
// of the form once its loop took the change in) with the demo's --shots.
void ExpectPagesAsHeadless(TfmMain* Form, const std::function<std::unique_ptr<TBitmap>()>& Picture);
