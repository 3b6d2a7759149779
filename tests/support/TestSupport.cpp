/*
 * Checks and describes pictures for tests: assertions on single pixels, areas and whole bitmaps,
 * pictures turned into letters, and PNG files read back. FilledWith asks PixelIs for each pixel,
 * and the failure messages get their colours from ColorName. Runs and Picture both go through
 * LetterOf, so a legend means the same in either form. The rest serves tests that write files: a
 * path under the build tree, a file's contents, and a limit on file size that holds while its
 * object lives.
 */
#include "TestSupport.hpp"

#include <png.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

// The hex digits are lower case and not padded: a nameless colour of value 0x000A0B prints as
// 0xa0b.
std::string ColorName(TColor Color) {
    String ident;
    if (ColorToIdent(Color, ident)) return ident;
    std::ostringstream out;
    out << "0x" << std::hex << static_cast<std::uint32_t>(Color);
    return out.str();
}

// Checks no bounds: callers must already know that (X, Y) lies inside. In Runs the parameter At
// hides this function.
static TColor At(const TBitmap& Bitmap, int X, int Y) {
    return PixelToColor(Bitmap.ScanLine(Y)[X]);
}

::testing::AssertionResult PixelIs(const TBitmap& Bitmap, int X, int Y, TColor Expected) {
    // Must come before At, which would index outside the row. X equal to the width is already
    // outside.
    if (X < 0 || Y < 0 || X >= Bitmap.Width() || Y >= Bitmap.Height())
        return ::testing::AssertionFailure() << "(" << X << ", " << Y << ") lies outside the "
                                             << Bitmap.Width() << " x " << Bitmap.Height() << " bitmap";
    const TColor actual = At(Bitmap, X, Y);
    if (actual == ColorToRGB(Expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << X << ", " << Y << ") is " << ColorName(actual)
                                         << ", expected " << ColorName(Expected);
}

::testing::AssertionResult FilledWith(const TBitmap& Bitmap, const TRect& Area, TColor Expected) {
    // Stops at the first pixel that differs. An area reaching past the bitmap fails through
    // PixelIs, while an empty one passes without reading a pixel.
    for (int y = Area.Top; y < Area.Bottom; ++y)
        for (int x = Area.Left; x < Area.Right; ++x) {
            auto result = PixelIs(Bitmap, x, y, Expected);
            if (!result) return result;
        }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SamePixels(const TBitmap& Actual, const TBitmap& Expected) {
    // Sizes go first because the loop below uses Actual's bounds to index both bitmaps.
    if (Actual.Width() != Expected.Width() || Actual.Height() != Expected.Height())
        return ::testing::AssertionFailure() << Actual.Width() << " x " << Actual.Height() << " bitmap, expected "
                                             << Expected.Width() << " x " << Expected.Height();
    for (int y = 0; y < Actual.Height(); ++y)
        for (int x = 0; x < Actual.Width(); ++x)
            if (Actual.ScanLine(y)[x] != Expected.ScanLine(y)[x])
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                                                     << ColorName(At(Actual, x, y)) << ", expected "
                                                     << ColorName(At(Expected, x, y));
    return ::testing::AssertionSuccess();
}

char LetterOf(TColor Color, const TLegend& Legend) {
    const TColor rgb = ColorToRGB(Color);
    // Both sides are resolved by ColorToRGB before they are compared. When two entries resolve to
    // the same colour, the earlier one wins.
    for (const auto& [colour, letter] : Legend)
        if (ColorToRGB(colour) == rgb) return letter;
    return '?';
}

std::string Runs(int Count, const std::function<TColor(int)>& At, const TLegend& Legend) {
    std::string runs;
    // Zero matches no printable letter, so pixel 0 opens the first run: silver, silver, lime with
    // letters s and G gives "0:s,2:G".
    char last = 0;
    for (int i = 0; i < Count; ++i) {
        const char letter = LetterOf(At(i), Legend);
        // Letters are compared, not colours: neighbouring colours missing from the legend share
        // one '?' run.
        if (letter == last) continue;
        if (!runs.empty()) runs += ',';
        runs += std::to_string(i) + ':' + letter;
        last = letter;
    }
    return runs;
}

std::string Picture(const TBitmap& Bitmap, const TLegend& Legend) {
    std::string out;
    for (int y = 0; y < Bitmap.Height(); ++y) {
        for (int x = 0; x < Bitmap.Width(); ++x) out += LetterOf(At(Bitmap, x, y), Legend);
        out += '\n';
    }
    return out;
}

std::unique_ptr<TBitmap> ReadPng(const std::string& File) {
    auto bitmap = std::make_unique<TBitmap>();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, File.c_str())) {
        ADD_FAILURE() << File << ": " << image.message;
        return bitmap;
    }
    // The format is chosen between begin and finish: PNG_IMAGE_SIZE depends on it, and libpng then
    // converts whatever the file holds to three bytes a pixel.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        ADD_FAILURE() << File << ": " << image.message;
        return bitmap;
    }
    const int width = static_cast<int>(image.width);
    bitmap->SetSize(width, static_cast<int>(image.height));
    for (int y = 0; y < bitmap->Height(); ++y)
        for (int x = 0; x < width; ++x) {
            // Rows follow each other without padding: at width 4, pixel (1, 2) starts at byte (2 *
            // 4 + 1) * 3 = 27.
            const png_byte* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            bitmap->Canvas()->SetPixels(x, y, RGB(p[0], p[1], p[2]));
        }
    return bitmap;
}

::testing::AssertionResult NotBlank(const TBitmap& Bitmap) {
    // Keeps At(0, 0) below from reading a pixel that does not exist.
    if (Bitmap.Width() == 0 || Bitmap.Height() == 0) return ::testing::AssertionFailure() << "the picture is empty";
    const TColor first = At(Bitmap, 0, 0);
    for (int y = 0; y < Bitmap.Height(); ++y)
        for (int x = 0; x < Bitmap.Width(); ++x)
            if (At(Bitmap, x, y) != first) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "every pixel of the " << Bitmap.Width() << " x " << Bitmap.Height()
                                         << " picture is " << ColorName(first);
}

void PrintTo(const TRect& Rect, std::ostream* Os) {
    *Os << '(' << Rect.Left << ", " << Rect.Top << ", " << Rect.Right << ", " << Rect.Bottom << ')';
}

std::string TempPath(const std::string& Name) {
    const auto dir = std::filesystem::path(QX_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    // Null outside a running test, which leaves the name without a prefix. Inside one, suite and
    // test name keep apart tests that choose the same Name.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string prefix = info ? std::string(info->test_suite_name()) + "." + info->name() + "." : "";
    return (dir / (prefix + Name)).string();
}

TFileSizeLimit::TFileSizeLimit(rlim_t Bytes) {
    // Ignored before the limit drops, so no write in between can raise the signal. Only the soft
    // limit changes: the hard one stays, which lets the destructor raise it again without
    // privileges.
    FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &FOld);
    rlimit limit = FOld;
    limit.rlim_cur = Bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

TFileSizeLimit::~TFileSizeLimit() {
    // Undone in reverse order: the old handler returns once the low limit is gone. Both settings
    // belong to the whole process, so nested limits must end innermost first.
    setrlimit(RLIMIT_FSIZE, &FOld);
    std::signal(SIGXFSZ, FOldHandler);
}

std::string FileContents(const std::string& Path) {
    std::ifstream file(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}
