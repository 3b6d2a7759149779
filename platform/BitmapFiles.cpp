// BMP and PNG files of TBitmap, through its public pixel rows only.
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/Graphics.hpp"
#include "platform/SysUtils.hpp"

namespace {

using TBytes = std::vector<std::uint8_t>;

constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t InfoHeaderSize = 40;
constexpr std::size_t BitfieldMasksSize = 12;
constexpr std::uint32_t BiRgb = 0;
constexpr std::uint32_t BiBitfields = 3;
// 96 / 0.0254 is 3779.5, rounded up.
constexpr std::int32_t PixelsPerMetre = 3780;  // 96 DPI

// ---- little-endian fields -------------------------------------------------------

void Put16(TBytes& Bytes, std::size_t At, std::uint16_t Value) {
    Bytes[At] = static_cast<std::uint8_t>(Value);
    Bytes[At + 1] = static_cast<std::uint8_t>(Value >> 8);
}

void Put32(TBytes& Bytes, std::size_t At, std::uint32_t Value) {
    Put16(Bytes, At, static_cast<std::uint16_t>(Value));
    Put16(Bytes, At + 2, static_cast<std::uint16_t>(Value >> 16));
}

// Like Get32, reads without a bounds check; the decoder compares the file size with the header
// sizes before it calls either.
std::uint16_t Get16(const TBytes& Bytes, std::size_t At) {
    return static_cast<std::uint16_t>(Bytes[At] | (Bytes[At + 1] << 8));
}

std::uint32_t Get32(const TBytes& Bytes, std::size_t At) {
    return Get16(Bytes, At) | (std::uint32_t{Get16(Bytes, At + 2)} << 16);
}

// BMP rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits take 9 bytes and give a stride
// of 12.
std::uint64_t RowStride(std::uint64_t Width, unsigned BitsPerPixel) {
    return (Width * BitsPerPixel / 8 + 3) / 4 * 4;
}

// ---- files ------------------------------------------------------------------------

String SystemError(int Error = errno) {
    return std::strerror(Error);
}

TBytes ReadWholeFile(const String& FileName) {
    std::error_code error;
    // The error_code overload reports problems through the status instead of throwing, which lets
    // the messages below name the file.
    const auto status = std::filesystem::status(FileName, error);
    if (!std::filesystem::exists(status))
        throw EInOutError("Cannot open file '" + FileName + "': no such file");
    if (!std::filesystem::is_regular_file(status))
        throw EInOutError("Cannot open file '" + FileName + "': not a regular file");
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(FileName.c_str(), "rb"), std::fclose);
    if (!file) throw EInOutError("Cannot open file '" + FileName + "': " + SystemError());
    TBytes bytes(static_cast<std::size_t>(std::filesystem::file_size(FileName, error)));
    // A short read counts as a failure, so a caller does not get a partly filled buffer.
    if (error || std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        throw EInOutError("Cannot read file '" + FileName + "'");
    return bytes;
}

// A picture is written whole or not at all: a failure keeps the old file.
void WriteWholeFile(const String& FileName, const TBytes& Bytes) {
    WriteFileAtomically(FileName, std::string_view(reinterpret_cast<const char*>(Bytes.data()), Bytes.size()));
}

// ---- BMP decoding --------------------------------------------------------------------

struct TDecodedBmp {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;  // top-down rows of 0x00RRGGBB
};

// Checks a BMP's headers against the file before any pixel is read.
class TBmpDecoder {
public:
    TBmpDecoder(const TBytes& Bytes, const String& FileName) : FBytes(Bytes), FFileName(FileName) {}

    TDecodedBmp Decode() {
        CheckHeaders();
        TDecodedBmp bmp;
        if (FWidth == 0 || FRows == 0) return bmp;  // an empty picture, whatever the other side says
        bmp.Width = static_cast<int>(FWidth);
        bmp.Height = static_cast<int>(FRows);
        bmp.Pixels.resize(static_cast<std::size_t>(FWidth) * static_cast<std::size_t>(FRows));
        const std::size_t bytesPerPixel = FBitsPerPixel / 8;
        for (std::int64_t y = 0; y < FRows; ++y) {
            // BMP rows normally run bottom-up: of 3 rows, output row 0 comes from file row 2.
            const std::int64_t fileRow = FTopDown ? y : FRows - 1 - y;
            const std::uint8_t* in = FBytes.data() + FPixelOffset + fileRow * FStride;
            std::uint32_t* out = bmp.Pixels.data() + y * FWidth;
            // A pixel is stored as blue, green, red. At 32 bits the fourth byte is stepped over
            // and not kept.
            for (std::int64_t x = 0; x < FWidth; ++x, in += bytesPerPixel)
                out[x] = std::uint32_t{in[2]} << 16 | std::uint32_t{in[1]} << 8 | in[0];
        }
        return bmp;
    }

private:
    [[noreturn]] void Fail(const String& Problem) const {
        throw EInvalidGraphic("Bitmap file '" + FFileName + "': " + Problem);
    }

    void Require(bool Condition, const String& Problem) const {
        if (!Condition) Fail(Problem);
    }

    void CheckHeaders() {
        Require(FBytes.size() >= 2 && FBytes[0] == 'B' && FBytes[1] == 'M', "not a BMP file (no \"BM\" signature)");
        // The 4 extra bytes hold the info header's size, which is read next.
        Require(FBytes.size() >= FileHeaderSize + 4, "truncated in the file header");
        const std::uint32_t infoSize = Get32(FBytes, FileHeaderSize);
        Require(infoSize >= InfoHeaderSize, "unsupported header of " + std::to_string(infoSize) + " bytes");
        // With at least 40 bytes of info header present, the fixed offsets read below, up to 33,
        // lie inside the file.
        Require(FBytes.size() >= FileHeaderSize + infoSize, "truncated in the info header");
        const auto width = static_cast<std::int32_t>(Get32(FBytes, 18));
        const auto height = static_cast<std::int32_t>(Get32(FBytes, 22));
        Require(width >= 0, "negative width " + std::to_string(width));
        Require(Get16(FBytes, 26) == 1, "unsupported number of planes");
        FBitsPerPixel = Get16(FBytes, 28);
        CheckFormat(infoSize);
        FWidth = width;
        FTopDown = height < 0;
        // A negative height marks top-down rows. It is negated in 64 bits because the lowest
        // 32-bit value has no positive 32-bit counterpart; CheckPixelData then rejects that
        // height.
        FRows = FTopDown ? -std::int64_t{height} : height;
        FStride = static_cast<std::int64_t>(RowStride(static_cast<std::uint64_t>(FWidth), FBitsPerPixel));
        // Comes last because it needs the stride, the row count and the mask size set above.
        CheckPixelData(infoSize);
    }

    void CheckFormat(std::uint32_t InfoSize) {
        Require(FBitsPerPixel == 24 || FBitsPerPixel == 32,
                std::to_string(FBitsPerPixel) + " bits per pixel are not supported (only 24 and 32)");
        const std::uint32_t compression = Get32(FBytes, 30);
        if (compression == BiRgb) return;
        Require(compression == BiBitfields && FBitsPerPixel == 32,
                "compressed images (compression " + std::to_string(compression) + ") are not supported");
        // The masks follow a plain info header or sit at the same offset inside a larger one.
        Require(FBytes.size() >= FileHeaderSize + InfoHeaderSize + BitfieldMasksSize, "truncated in the colour masks");
        // Only masks that stand after a 40-byte header add to the space before the pixels; a
        // larger header already counts them in its own size.
        FMasksSize = InfoSize == InfoHeaderSize ? BitfieldMasksSize : 0;
        const std::size_t masks = FileHeaderSize + InfoHeaderSize;
        // These masks describe the blue, green, red byte order that Decode assumes.
        Require(Get32(FBytes, masks) == 0x00FF0000 && Get32(FBytes, masks + 4) == 0x0000FF00 &&
                    Get32(FBytes, masks + 8) == 0x000000FF,
                "only the standard 8-bit colour masks are supported");
    }

    // Sizes are compared in 64 bits so that no header value can overflow them.
    void CheckPixelData(std::uint32_t InfoSize) {
        FPixelOffset = Get32(FBytes, 10);
        Require(FPixelOffset >= FileHeaderSize + InfoSize + FMasksSize && FPixelOffset <= FBytes.size(),
                "pixel data offset " + std::to_string(FPixelOffset) + " lies outside the file");
        const std::uint64_t needed = static_cast<std::uint64_t>(FStride) * static_cast<std::uint64_t>(FRows);
        const std::uint64_t available = FBytes.size() - FPixelOffset;
        Require(needed <= available, "truncated: " + std::to_string(FWidth) + " x " + std::to_string(FRows) +
                                         " pixels need " + std::to_string(needed) + " bytes of pixel data, the file has " +
                                         std::to_string(available));
        Require(FitsBitmapLimits(FWidth, FRows),
                std::to_string(FWidth) + " x " + std::to_string(FRows) + " pixels is more than a bitmap can hold");
    }

    const TBytes& FBytes;
    const String& FFileName;
    unsigned FBitsPerPixel = 0;
    std::size_t FMasksSize = 0;
    std::size_t FPixelOffset = 0;
    std::int64_t FWidth = 0;
    std::int64_t FRows = 0;
    std::int64_t FStride = 0;
    bool FTopDown = false;
};

}  // namespace

// ---- TBitmap file methods -------------------------------------------------------------

std::vector<std::uint8_t> TBitmap::BmpBytes() const {
    // Always written with 24 bits per pixel, so the top byte of each pixel word is dropped. A 2 x
    // 2 picture has a stride of 8 and takes 54 + 16 = 70 bytes.
    const std::size_t stride = RowStride(static_cast<std::uint64_t>(Width()), 24);
    const std::size_t imageSize = stride * static_cast<std::size_t>(Height());
    const std::size_t headers = FileHeaderSize + InfoHeaderSize;
    // Zero filling supplies the row padding and the header fields that are not set below.
    TBytes bytes(headers + imageSize, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    Put32(bytes, 10, static_cast<std::uint32_t>(headers));
    Put32(bytes, 14, InfoHeaderSize);
    Put32(bytes, 18, static_cast<std::uint32_t>(Width()));
    Put32(bytes, 22, static_cast<std::uint32_t>(Height()));  // positive: bottom-up rows
    Put16(bytes, 26, 1);
    Put16(bytes, 28, 24);
    Put32(bytes, 30, BiRgb);
    Put32(bytes, 34, static_cast<std::uint32_t>(imageSize));
    Put32(bytes, 38, PixelsPerMetre);
    Put32(bytes, 42, PixelsPerMetre);
    for (int y = 0; y < Height(); ++y) {
        // Restarting from the row's own offset steps over the padding of the row written before
        // it.
        std::uint8_t* out = bytes.data() + headers + static_cast<std::size_t>(Height() - 1 - y) * stride;
        const std::uint32_t* row = ScanLine(y);
        for (int x = 0; x < Width(); ++x) {
            *out++ = static_cast<std::uint8_t>(row[x]);
            *out++ = static_cast<std::uint8_t>(row[x] >> 8);
            *out++ = static_cast<std::uint8_t>(row[x] >> 16);
        }
    }
    return bytes;
}

std::vector<std::uint8_t> TBitmap::PngBytes() const {
    if (Width() <= 0 || Height() <= 0) throw EInvalidGraphic("Cannot encode an empty bitmap as PNG");
    // Both buffers are written before they are read: left uninitialised, a
    // picture's worth of memory is neither cleared nor faulted in for nothing.
    const auto rgb = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(Width()) * Height() * 3);
    std::uint8_t* out = rgb.get();
    for (int y = 0; y < Height(); ++y)
        for (const std::uint32_t pixel : std::span(ScanLine(y), static_cast<std::size_t>(Width()))) {
            *out++ = static_cast<std::uint8_t>(pixel >> 16);
            *out++ = static_cast<std::uint8_t>(pixel >> 8);
            *out++ = static_cast<std::uint8_t>(pixel);
        }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(Width());
    image.height = static_cast<png_uint_32>(Height());
    image.format = PNG_FORMAT_RGB;
    // Pictures here are screenshots, written far more often than read: no
    // row filters and a quick compression level encode four times faster
    // for files a tenth or so larger.
    image.flags = PNG_IMAGE_FLAG_FAST;
    // Room for the largest encoding, so that the picture is compressed once.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    const auto png = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    if (png_image_write_to_memory(&image, png.get(), &size, 0, rgb.get(), 0, nullptr))
        return TBytes(png.get(), png.get() + size);
    const String reason = image.message;
    png_image_free(&image);
    throw EInvalidGraphic("Cannot encode the bitmap as PNG: " + reason);
}

void TBitmap::SaveToFile(const String& FileName) const {
    // The encoding is complete before the file is touched, so a failure there leaves an existing
    // file alone.
    WriteWholeFile(FileName, BmpBytes());
}

void TBitmap::SavePng(const String& FileName) const {
    TBytes bytes;
    try {
        bytes = PngBytes();
    } catch (const EInvalidGraphic& e) {
        throw EInvalidGraphic("PNG file '" + FileName + "': " + e.Message());
    }
    WriteWholeFile(FileName, bytes);
}

void TBitmap::LoadFromFile(const String& FileName) {
    // The temporary byte buffer lives until the end of this statement, long enough for the
    // decoder's reference. A file that fails to decode throws here, before the bitmap has changed.
    const TDecodedBmp bmp = TBmpDecoder(ReadWholeFile(FileName), FileName).Decode();
    // Must come before the copy, since resizing replaces the storage that ScanLine points into.
    SetSize(bmp.Width, bmp.Height);
    for (int y = 0; y < bmp.Height; ++y)
        std::copy_n(bmp.Pixels.data() + static_cast<std::size_t>(y) * bmp.Width, bmp.Width, ScanLine(y));
}
