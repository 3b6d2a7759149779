// The canvas against GDI's own pictures: every case of a family's sheet
// (tests/platform/gdi, made by tools/gdi-sweep.py) is drawn with the canvas
// and compared with its cell of the reference picture.

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>

#include "tools/CanvasCases.hpp"

namespace {

using namespace canvascases;

// Pads to six digits, so 0xFF prints as 0000ff and the channels of two pixels line up in a
// message.
std::string Hex(std::uint32_t Pixel) {
    std::ostringstream out;
    out << std::hex << std::setw(6) << std::setfill('0') << Pixel;
    return out.str();
}

class GdiReference : public ::testing::TestWithParam<const char*> {};

TEST_P(GdiReference, EveryCaseDrawsItsReferencePixelForPixel) {
    const std::string sheetFile = std::string(QX_SOURCE_DIR) + "/tests/platform/gdi/" + GetParam();
    try {
        const std::vector<SheetCase> cases = ReadSheet(sheetFile + ".cases");
        SheetPicture sheet(sheetFile + ".png");
        // An empty list would skip the loop and pass without comparing a single cell.
        ASSERT_FALSE(cases.empty());
        int failed = 0;
        for (const SheetCase& c : cases) {
            const auto drawn = DrawCase(c, sheetFile + ".cases");
            sheet.Forget(c.Y);
            const CellDifference d = CompareWithCell(*drawn, sheet, c.X, c.Y);
            if (d.Pixels == 0) continue;
            // Every differing case is counted, but only the first twenty are described, which
            // keeps a broadly broken family readable; the total still fails the check after the
            // loop.
            if (++failed <= 20)
                ADD_FAILURE() << c.Name << ": " << d.Pixels << " pixels differ, the first at (" << d.X << ", "
                              << d.Y << "): drawn " << Hex(d.Drawn) << ", expected " << Hex(d.Expected);
        }
        EXPECT_EQ(failed, 0) << "cases differing from their reference, of " << cases.size();
    } catch (const CaseError& error) {
        // A CaseError ends this family's test with its message; the other families still run.
        FAIL() << error.Message;
    }
}

// Each name serves twice: as the stem of the sheet's two files and as the test's suffix, where
// GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Families, GdiReference,
                         ::testing::Values("ellipse", "roundrect", "rectangle", "styled", "line", "join", "polygon",
                                           "stretch", "mode", "widepen", "fill"),
                         [](const auto& Info) { return std::string(Info.param); });

}  // namespace
