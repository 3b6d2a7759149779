#pragma once
// The picture the clipboard probe offers and the tests expect back: every
// pixel differs from its neighbours, so a shifted row or a swapped channel
// shows. 505 x 321 like the demo's form; as a BMP it needs INCR steps.

#include <memory>

#include "platform/Graphics.hpp"

inline std::unique_ptr<TBitmap> KnownPicture() {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(505, 321);
    for (int y = 0; y < bitmap->Height(); ++y) {
        std::uint32_t* row = bitmap->ScanLine(y);
        for (int x = 0; x < bitmap->Width(); ++x)
            row[x] = static_cast<std::uint32_t>(((x * 7) & 0xFF) << 16 | ((y * 5) & 0xFF) << 8 | ((x ^ y) & 0xFF));
    }
    return bitmap;
}
