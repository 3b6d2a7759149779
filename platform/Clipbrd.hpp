#pragma once
// The clipboard: the application's copy of the last picture assigned, which
// a window backend offers to other programs.

#include <memory>

#include "platform/Graphics.hpp"

class TClipboard : public TPersistent {
public:
    String ClassName() const override { return "TClipboard"; }
    // Puts a copy of the bitmap on the clipboard.
    void Assign(TPersistent* Source) override;
    bool HasPicture() const { return FPicture != nullptr; }
    // The picture held, or none.
    const TBitmap* Picture() const { return FPicture.get(); }
    void Clear() { FPicture.reset(); }

private:
    std::unique_ptr<TBitmap> FPicture;
};

TClipboard* Clipboard();
