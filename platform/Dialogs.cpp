/*
 * Hands the text to the application's backend, or prints and flushes it when none is set.
 */
#include "platform/Dialogs.hpp"

#include <cstdio>

#include "platform/Forms.hpp"

void ShowMessage(const String& Text) {
    if (Application->Backend()) {
        Application->Backend()->ShowMessage(Text);
        return;
    }
    std::printf("message %s\n", Text.c_str());
    std::fflush(stdout);
}
