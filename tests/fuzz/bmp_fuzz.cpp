// A bitmap file: loaded, and what loads must write and load back the same.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzSupport.hpp"
#include "platform/Graphics.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const fuzz::TMemoryFile file(Data, Size);
    TBitmap bitmap;
    try {
        bitmap.LoadFromFile(file.Name());
    } catch (const Exception&) {
        return 0;  // refused, naming the problem
    }
    const std::vector<std::uint8_t> written = bitmap.BmpBytes();
    const fuzz::TMemoryFile again(written.data(), written.size());
    TBitmap reloaded;
    reloaded.LoadFromFile(again.Name());
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.ScanLine(y)[x] != reloaded.ScanLine(y)[x]) std::abort();
    return 0;
}
