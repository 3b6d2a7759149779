#include "TestSupport.hpp"

#include <filesystem>
#include <sstream>

std::string ColorName(TColor Color) {
    String ident;
    if (ColorToIdent(Color, ident)) return ident;
    std::ostringstream out;
    out << "0x" << std::hex << static_cast<std::uint32_t>(Color);
    return out.str();
}

static TColor At(const TBitmap& Bitmap, int X, int Y) {
    return PixelToColor(Bitmap.ScanLine(Y)[X]);
}

::testing::AssertionResult PixelIs(const TBitmap& Bitmap, int X, int Y, TColor Expected) {
    if (X < 0 || Y < 0 || X >= Bitmap.Width() || Y >= Bitmap.Height())
        return ::testing::AssertionFailure() << "(" << X << ", " << Y << ") lies outside the "
                                             << Bitmap.Width() << " x " << Bitmap.Height() << " bitmap";
    const TColor actual = At(Bitmap, X, Y);
    if (actual == ColorToRGB(Expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << X << ", " << Y << ") is " << ColorName(actual)
                                         << ", expected " << ColorName(Expected);
}

::testing::AssertionResult FilledWith(const TBitmap& Bitmap, const TRect& Area, TColor Expected) {
    for (int y = Area.Top; y < Area.Bottom; ++y)
        for (int x = Area.Left; x < Area.Right; ++x) {
            auto result = PixelIs(Bitmap, x, y, Expected);
            if (!result) return result;
        }
    return ::testing::AssertionSuccess();
}

std::string Picture(const TBitmap& Bitmap, const std::vector<std::pair<TColor, char>>& Legend) {
    std::string out;
    for (int y = 0; y < Bitmap.Height(); ++y) {
        for (int x = 0; x < Bitmap.Width(); ++x) {
            char c = '?';
            for (const auto& [colour, ch] : Legend)
                if (ColorToRGB(colour) == At(Bitmap, x, y)) c = ch;
            out += c;
        }
        out += '\n';
    }
    return out;
}

void PrintTo(const TRect& Rect, std::ostream* Os) {
    *Os << '(' << Rect.Left << ", " << Rect.Top << ", " << Rect.Right << ", " << Rect.Bottom << ')';
}

std::string TempPath(const std::string& Name) {
    const auto dir = std::filesystem::path(QX_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string prefix = info ? std::string(info->test_suite_name()) + "." + info->name() + "." : "";
    return (dir / (prefix + Name)).string();
}
