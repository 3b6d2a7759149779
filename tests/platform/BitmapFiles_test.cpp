/*
 * Exercises saving and loading bitmaps as BMP files and writing them as PNG. A painted pattern is
 * saved and loaded again for a pixel comparison, while hand-built or patched byte arrays are
 * written to temporary files to reach header variants and errors. ImageMagick, if installed, gives
 * a second reading of the written files. Expected failures are of two kinds: EInvalidGraphic for
 * content that cannot be decoded or encoded, and EInOutError for paths that cannot be read or
 * created.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "TestSupport.hpp"
#include "platform/Graphics.hpp"

namespace {

using TBytes = std::vector<std::uint8_t>;

// A picture where every pixel differs from its neighbours and channels differ.
void Paint(TBitmap& Bitmap, int Width, int Height) {
    // For the sizes used here the red term stays below 256 (6 * 37 + 11 = 233 at x = 6), and the
    // mask keeps the top byte of the pixel zero.
    Bitmap.SetSize(Width, Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            Bitmap.ScanLine(y)[x] = static_cast<std::uint32_t>((x * 37 + 11) << 16 | (y * 53 + 7) << 8 | (x * y + 3)) &
                                    0xFFFFFF;
}

TBytes ReadFile(const std::string& Path) {
    std::ifstream in(Path, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& Path, const TBytes& Bytes) {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before a test loads it.
    std::ofstream(Path, std::ios::binary).write(reinterpret_cast<const char*>(Bytes.data()),
                                                static_cast<std::streamsize>(Bytes.size()));
}

void Put32(TBytes& Bytes, std::size_t At, std::uint32_t Value) {
    // Least significant byte first, as BMP fields are stored: 1000 = 0x3E8 becomes E8 03 00 00.
    // The four bytes must already exist in the vector.
    for (int i = 0; i < 4; ++i) Bytes[At + i] = static_cast<std::uint8_t>(Value >> (8 * i));
}

// A BMP file around the given pixel data, with header fields the tests vary;
// colour masks follow a 40-byte header or sit at the same place inside a larger one.
struct TBmpLayout {
    std::int32_t Width = 2;
    // A negative height means that the top row is stored first.
    std::int32_t Height = 2;
    std::uint16_t Bits = 24;
    std::uint32_t Compression = 0;
    std::uint32_t InfoSize = 40;
    std::vector<std::uint32_t> Masks = {};
    TBytes Pixels = {};
};

TBytes MakeBmp(const TBmpLayout& Layout) {
    // Pixel data starts at 54 after a plain 40-byte header, at 14 + 40 + 12 = 66 when three masks
    // follow it, and at 14 + 124 = 138 when they lie inside a larger one. A 12-byte header would
    // give 26; the minimum of 54 keeps the fixed writes below in range.
    const std::size_t offset =
        std::max<std::size_t>(54, 14 + Layout.InfoSize + (Layout.InfoSize == 40 ? 4 * Layout.Masks.size() : 0));
    TBytes bytes(offset, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 10, static_cast<std::uint32_t>(offset));
    Put32(bytes, 14, Layout.InfoSize);
    Put32(bytes, 18, static_cast<std::uint32_t>(Layout.Width));
    Put32(bytes, 22, static_cast<std::uint32_t>(Layout.Height));
    bytes[26] = 1;
    bytes[28] = static_cast<std::uint8_t>(Layout.Bits);
    Put32(bytes, 30, Layout.Compression);
    for (std::size_t i = 0; i < Layout.Masks.size(); ++i) Put32(bytes, 14 + 40 + 4 * i, Layout.Masks[i]);
    bytes.insert(bytes.end(), Layout.Pixels.begin(), Layout.Pixels.end());
    Put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    return bytes;
}

// Output of an ImageMagick command, or nullopt when it cannot run.
std::optional<std::string> Run(const std::string& Command) {
    // The deleter closes the pipe on each way out. The exit status is not looked at, so a failing
    // command yields whatever it printed.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((Command + " 2>/dev/null").c_str(), "r"), pclose);
    if (!pipe) return std::nullopt;
    std::string out;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe.get())) out += buffer.data();
    return out;
}

bool HaveImageMagick() {
    return std::system("command -v identify >/dev/null 2>&1 && command -v convert >/dev/null 2>&1") == 0;
}

// Width, height, format and the colour of pixel (1, 2) as ImageMagick reads the file.
std::string Identify(const std::string& Path) {
    // The picture must be at least 2 wide and 3 high for this pixel to exist. If the command
    // cannot run, the empty string makes the caller's comparison fail.
    return Run("convert '" + Path + "' -format '%w %h %m %[hex:p{1,2}]' info:").value_or("");
}

}  // namespace

TEST(BitmapFiles, BmpRoundTripIsPixelExactForEveryRowPadding) {
    // Rows are padded to a multiple of 4 bytes: widths 1, 2, 3 and 4 need 1, 2, 3 and 0 extra. For
    // 5 x 3 a row takes (15 + 3) / 4 * 4 = 16 bytes and the file 54 + 48 = 102.
    for (const auto& [width, height] : {std::pair{1, 1}, {2, 3}, {3, 2}, {4, 4}, {5, 3}, {7, 1}}) {
        TBitmap original, loaded;
        Paint(original, width, height);
        const std::string path = TempPath("roundtrip.bmp");
        original.SaveToFile(path);
        const TBytes file = ReadFile(path);
        EXPECT_EQ(file, original.BmpBytes());
        EXPECT_EQ(file.size(), 54u + static_cast<std::size_t>((width * 3 + 3) / 4 * 4 * height));
        loaded.LoadFromFile(path);
        EXPECT_TRUE(SamePixels(original, loaded)) << width << " x " << height;
    }
}

TEST(BitmapFiles, WritesBottomUpTwentyFourBitRows) {
    TBitmap bitmap;
    bitmap.SetSize(1, 2);
    // ScanLine holds 0x00RRGGBB while the file stores blue first, so this pixel becomes 33 22 11
    // and one padding byte.
    bitmap.ScanLine(0)[0] = 0x112233;  // top
    bitmap.ScanLine(1)[0] = 0xAABBCC;  // bottom, stored first
    const TBytes bytes = bitmap.BmpBytes();
    ASSERT_EQ(bytes.size(), 62u);
    EXPECT_EQ(bytes[28], 24);
    EXPECT_EQ(TBytes(bytes.begin() + 54, bytes.end()), (TBytes{0xCC, 0xBB, 0xAA, 0, 0x33, 0x22, 0x11, 0}));
}

TEST(BitmapFiles, ImageMagickReadsTheBmpAndPng) {
    if (!HaveImageMagick()) GTEST_SKIP() << "ImageMagick is not installed";
    TBitmap bitmap;
    Paint(bitmap, 5, 3);
    // This is the pixel that Identify reads. Its three channels differ, so exchanged red and blue
    // would be noticed.
    bitmap.ScanLine(2)[1] = 0xFF8000;
    const std::string bmp = TempPath("identify.bmp"), png = TempPath("identify.png");
    bitmap.SaveToFile(bmp);
    bitmap.SavePng(png);
    EXPECT_EQ(Identify(bmp), "5 3 BMP3 FF8000");
    EXPECT_EQ(Identify(png), "5 3 PNG FF8000");
    EXPECT_EQ(ReadFile(png), bitmap.PngBytes());
}

TEST(BitmapFiles, LoadsTopDownAndThirtyTwoBitFiles) {
    // Two rows of two pixels, top row red/green, bottom row blue/white.
    const TBytes bottomUp24 = {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0};
    const TBytes topDown24 = {0, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0};
    // The fourth byte of each pixel, 9, must have no effect on the colour.
    const TBytes topDown32 = {0, 0, 0xFF, 9, 0, 0xFF, 0, 9, 0xFF, 0, 0, 9, 0xFF, 0xFF, 0xFF, 9};
    const std::vector<std::uint32_t> masks = {0x00FF0000, 0x0000FF00, 0x000000FF};
    const TBmpLayout layouts[] = {
        {.Pixels = bottomUp24},
        {.Height = -2, .Pixels = topDown24},
        {.Height = -2, .Bits = 32, .Pixels = topDown32},
        {.Height = -2, .Bits = 32, .Compression = 3, .Masks = masks, .Pixels = topDown32},
        {.Height = -2, .Bits = 32, .Compression = 3, .InfoSize = 124, .Masks = masks, .Pixels = topDown32},
    };
    for (const TBmpLayout& layout : layouts) {
        WriteFile(TempPath("variant.bmp"), MakeBmp(layout));
        TBitmap bitmap;
        bitmap.LoadFromFile(TempPath("variant.bmp"));
        ASSERT_EQ(bitmap.Width(), 2);
        ASSERT_EQ(bitmap.Height(), 2);
        ExpectPixel(bitmap, 0, 0, clRed);
        ExpectPixel(bitmap, 1, 0, clLime);
        ExpectPixel(bitmap, 0, 1, clBlue);
        ExpectPixel(bitmap, 1, 1, clWhite);
    }
}

TEST(BitmapFiles, BadFilesRaiseNamingTheFileAndLeaveTheBitmapAlone) {
    TBitmap good;
    Paint(good, 3, 2);
    const TBytes valid = good.BmpBytes();
    // The valid file has 54 + 2 * 12 = 78 bytes, so this leaves 23 of the 24 pixel bytes. The 20
    // bytes below keep the signature but end inside the info header.
    const TBytes truncated(valid.begin(), valid.end() - 1);
    const TBytes shortHeader(valid.begin(), valid.begin() + 20);
    TBytes huge = valid;
    // A row takes 300000 bytes and the picture 30000000000, more than 32 bits can hold; a size
    // that wrapped could seem to fit the file.
    Put32(huge, 18, 100000);
    Put32(huge, 22, 100000);
    TBytes offsetBeyond = valid;
    Put32(offsetBeyond, 10, 1000);
    // The cases built by MakeBmp carry enough pixel data, so the check named in Problem answers
    // and not the one for truncation. For too-wide a row needs 32768 * 3 = 98304 bytes and gets 3
    // * 32767 + 6 = 98307.
    const struct {
        const char* Name;
        TBytes Bytes;
        const char* Problem;
    } cases[] = {
        {"empty", {}, "not a BMP file"},
        {"garbage", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "not a BMP file"},
        {"short-header", shortHeader, "truncated in the info header"},
        {"truncated", truncated, "truncated: 3 x 2 pixels need 24 bytes"},
        {"huge", huge, "truncated: 100000 x 100000 pixels need 30000000000 bytes"},
        {"offset", offsetBeyond, "offset 1000 lies outside the file"},
        {"palette", MakeBmp({.Bits = 8, .Pixels = TBytes(1024 + 8)}), "8 bits per pixel are not supported"},
        {"rle", MakeBmp({.Compression = 1, .Pixels = TBytes(16)}), "compression 1"},
        {"core-header", MakeBmp({.InfoSize = 12, .Pixels = TBytes(16)}), "header of 12 bytes"},
        {"negative-width", MakeBmp({.Width = -2, .Pixels = TBytes(16)}), "negative width"},
        {"odd-masks", MakeBmp({.Bits = 32, .Compression = 3, .Masks = {0xFF, 0xFF00, 0xFF0000}, .Pixels = TBytes(16)}),
         "colour masks"},
        // Pixel data present for every row, but wider than a bitmap may be.
        {"too-wide", MakeBmp({.Width = kMaxBitmapSide + 1, .Height = 1, .Pixels = TBytes(3 * kMaxBitmapSide + 6)}),
         "32768 x 1 pixels is more than a bitmap can hold"},
    };
    for (const auto& c : cases) {
        const std::string path = TempPath(std::string(c.Name) + ".bmp");
        WriteFile(path, c.Bytes);
        TBitmap bitmap;
        Paint(bitmap, 2, 1);
        try {
            bitmap.LoadFromFile(path);
            ADD_FAILURE() << c.Name << " loaded";
        } catch (const EInvalidGraphic& e) {
            EXPECT_NE(e.Message().find(path), std::string::npos) << e.Message();
            EXPECT_NE(e.Message().find(c.Problem), std::string::npos) << e.Message();
        }
        EXPECT_EQ(bitmap.Width(), 2) << c.Name;
    }
}

TEST(BitmapFiles, MissingFilesAndUnwritablePathsRaiseInOutErrors) {
    TBitmap bitmap;
    // Not empty, because SavePng refuses an empty bitmap with a different exception.
    Paint(bitmap, 2, 2);
    const std::string directory = TempPath("a-directory");
    std::filesystem::create_directories(directory);
    // The directory is a case of its own: on Linux it can be opened for reading, and the failure
    // may appear only at the first read.
    for (const std::string& path : {TempPath("no-such-file.bmp"), directory}) {
        try {
            bitmap.LoadFromFile(path);
            ADD_FAILURE() << path << " loaded";
        } catch (const EInOutError& e) {
            EXPECT_NE(e.Message().find(path), std::string::npos) << e.Message();
        }
    }
    const std::string unwritable = TempPath("no-such-dir") + "/picture";
    for (auto save : {&TBitmap::SaveToFile, &TBitmap::SavePng}) {
        try {
            (bitmap.*save)(unwritable);
            ADD_FAILURE() << "saved to " << unwritable;
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.Message(), "Cannot create file '" + unwritable + "': No such file or directory");
        }
    }
}

TEST(BitmapFiles, EmptyBitmapRoundTripsAsBmpButHasNoPng) {
    TBitmap empty, loaded;
    // Painted first, so that the zero size afterwards must come from the file.
    Paint(loaded, 2, 2);
    const std::string path = TempPath("empty.bmp");
    empty.SaveToFile(path);
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.Width(), 0);
    EXPECT_EQ(loaded.Height(), 0);
    EXPECT_THROW(empty.PngBytes(), EInvalidGraphic);
    const std::string png = TempPath("empty.png");
    try {
        empty.SavePng(png);
        ADD_FAILURE() << "an empty PNG was written";
    } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(e.Message(), "PNG file '" + png + "': Cannot encode an empty bitmap as PNG");
    }
    EXPECT_FALSE(std::filesystem::exists(png));
}

TEST(BitmapFiles, CorruptHeaderBytesNeverReadOutsideTheFile) {
    TBitmap good;
    Paint(good, 3, 2);
    const std::string path = TempPath("corrupt.bmp");
    // The 54 positions cover both headers. In the top byte of a field 0x7F makes the number huge
    // and 0x80 or 0xFF makes a signed one negative.
    for (std::size_t at = 0; at < 54; ++at)
        for (const std::uint8_t value : {0x00, 0x7F, 0x80, 0xFF}) {
            TBytes bytes = good.BmpBytes();
            bytes[at] = value;
            WriteFile(path, bytes);
            TBitmap bitmap;
            try {
                bitmap.LoadFromFile(path);
            } catch (const EInvalidGraphic&) {
                // A refusal is a valid outcome; an exception of another type would escape the try
                // and fail the test.
                continue;
            }
            // One changed byte adds no pixel data to the 3 x 2 picture, so a larger result would
            // hold pixels the file does not have.
            EXPECT_LE(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height(), 6u) << "byte " << at;
        }
}
