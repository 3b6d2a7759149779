/*
 * Keeps one application-wide clipboard, whose old picture is replaced only after the new copy is
 * complete, and then tells the backend, if any.
 */
#include "platform/Clipbrd.hpp"

#include "platform/Forms.hpp"

void TClipboard::Assign(TPersistent* Source) {
    auto* bitmap = dynamic_cast<TBitmap*>(Source);
    if (!bitmap) return TPersistent::Assign(Source);
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(bitmap);
    FPicture = std::move(copy);
    if (Application->Backend()) Application->Backend()->ClipboardChanged(*FPicture);
}

TClipboard* Clipboard() {
    static TClipboard clipboard;
    return &clipboard;
}
