#pragma once
// What the fuzz targets share: an input as text, in a file of its own that
// lives only in memory, and output that goes nowhere.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string_view Text(const std::uint8_t* Data, std::size_t Size) {
    return {reinterpret_cast<const char*>(Data), Size};
}

// The bytes as a file that programs open by its name; gone with the object.
class TMemoryFile {
public:
    TMemoryFile(const std::uint8_t* Data, std::size_t Size) : FDescriptor(memfd_create("fuzz-input", 0)) {
        for (std::size_t done = 0; FDescriptor >= 0 && done < Size;) {
            const ssize_t n = write(FDescriptor, Data + done, Size - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
    }
    ~TMemoryFile() {
        if (FDescriptor >= 0) close(FDescriptor);
    }
    TMemoryFile(const TMemoryFile&) = delete;
    TMemoryFile& operator=(const TMemoryFile&) = delete;
    std::string Name() const { return "/proc/self/fd/" + std::to_string(FDescriptor); }

private:
    int FDescriptor;
};

// A stream that drops what it is given (no buffer: it writes nothing).
inline std::ostream& Nowhere() {
    static std::ostream stream(nullptr);
    return stream;
}

}  // namespace fuzz
