// The analog graph's picture leaves the program: its BMP file as ImageMagick
// reads it, and its clipboard copy as another program (xclip) pastes it,
// black and white and without the position marker shown on the screen.

#include <gtest/gtest.h>

#include <fstream>

#include "ProbeWindow.hpp"
#include "SampleGraph.hpp"
#include "TestSupport.hpp"
#include "platform/Forms.hpp"

namespace {

// The sample graph's black-and-white picture, as SaveGraphToFile writes it.
std::unique_ptr<TBitmap> ExpectedPicture(const std::string& File) {
    TForm form(nullptr);
    EXPECT_TRUE(SampleGraph(&form)->SaveGraphToFile(false, File));
    auto picture = std::make_unique<TBitmap>();
    picture->LoadFromFile(File);
    return picture;
}

// Every pixel of the decoded image equals the picture's.
void ExpectSamePicture(const TRgbImage& Image, const TBitmap& Picture) {
    ASSERT_EQ(Image.Width, Picture.Width());
    ASSERT_EQ(Image.Height, Picture.Height());
    int wrong = 0;
    for (int y = 0; y < Image.Height; ++y)
        for (int x = 0; x < Image.Width; ++x)
            if (Image.Pixel(x, y) != (Picture.ScanLine(y)[x] & 0xFFFFFF) && wrong++ == 0)
                ADD_FAILURE() << "first difference at " << x << ", " << y;
    EXPECT_EQ(wrong, 0);
}

TEST(DesktopAGraph, ImageMagickReadsTheSavedPicture) {
    SKIP_WITHOUT_DESKTOP();
    const std::string file = TempPath("graph.bmp");
    const auto picture = ExpectedPicture(file);
    const TRgbImage image = DecodeImage(file);
    ExpectSamePicture(image, *picture);
    EXPECT_EQ(image.Pixel(0, 0), 0x000000u);     // black outline
    EXPECT_EQ(image.Pixel(100, 50), 0xFFFFFFu);  // white area
}

TEST(DesktopAGraph, AnotherProgramPastesTheBlackAndWhitePictureWithoutTheMarker) {
    SKIP_WITHOUT_DESKTOP();
    TProbe probe({"agraph"});
    ASSERT_NE(probe.Window, 0u) << probe.Program.Errors();
    ASSERT_TRUE(probe.Program.WaitForOutput("ready", 5000)) << probe.Program.Output() << probe.Program.Errors();
    const auto picture = ExpectedPicture(TempPath("expected.bmp"));
    for (const char* target : {"image/png", "image/bmp"}) {
        SCOPED_TRACE(target);
        const std::string file = TempPath(std::string("pasted.") + (target + 6));
        std::ofstream(file, std::ios::binary)
            << RunTool(probe.X.Name(), {"xclip", "-selection", "clipboard", "-o", "-t", target});
        ExpectSamePicture(DecodeImage(file), *picture);
    }
    EXPECT_TRUE(probe.CloseAndWait()) << probe.Program.Errors();
}

}  // namespace
