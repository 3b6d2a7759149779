// The desktop clipboard: what the probe puts there with Clipboard()->Assign
// is read back by another program (xclip), byte for byte and pixel for pixel.

#include <gtest/gtest.h>

#include <fstream>

#include "KnownPicture.hpp"
#include "ProbeWindow.hpp"
#include "TestSupport.hpp"

namespace {

// Runs xclip on the probe's own display and returns the selection converted to Target.
std::string Paste(const TProbe& Probe, const std::string& Target) {
    return RunTool(Probe.X.Name(), {"xclip", "-selection", "clipboard", "-o", "-t", Target});
}

// Builds the string from an iterator range, so zero bytes in the image data do not cut it short.
std::string AsText(const std::vector<std::uint8_t>& Bytes) {
    return {Bytes.begin(), Bytes.end()};
}

// Every pixel of the decoded file equals the known picture's.
void ExpectKnownPicture(const std::string& File) {
    const auto picture = KnownPicture();
    const TRgbImage image = DecodeImage(File);
    // A size mismatch leaves this helper at once, before the loop could read outside the smaller
    // picture; the calling test goes on.
    ASSERT_EQ(image.Width, picture->Width());
    ASSERT_EQ(image.Height, picture->Height());
    int wrong = 0;
    // The mask drops the top byte, leaving the color to compare. Mismatches are all counted, but
    // only the first is reported with its position.
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x)
            if (image.Pixel(x, y) != (picture->ScanLine(y)[x] & 0xFFFFFF) && wrong++ == 0)
                ADD_FAILURE() << "first difference at " << x << ", " << y;
    EXPECT_EQ(wrong, 0);
}

TEST(DesktopClipboard, AnotherProgramPastesThePictureAsPngOrBmp) {
    SKIP_WITHOUT_DESKTOP();
    TProbe probe({"clipboard"});
    ASSERT_NE(probe.Window, 0u) << probe.Program.Errors();
    // Pasting before the probe reports ready could find the clipboard still empty.
    ASSERT_TRUE(probe.Program.WaitForOutput("ready", 5000)) << probe.Program.Errors();

    // TARGETS is the standard X request for the list of formats the selection's owner offers.
    const std::string targets = Paste(probe, "TARGETS");
    for (const char* target : {"TARGETS", "image/png", "image/bmp"})
        EXPECT_NE(targets.find(target), std::string::npos) << target << " missing from:\n" << targets;

    const auto picture = KnownPicture();
    // The PNG fits one X request; the BMP (about 486 KB) goes in INCR steps.
    const struct {
        const char* Target;
        std::string Expected;
    } formats[] = {{"image/png", AsText(picture->PngBytes())}, {"image/bmp", AsText(picture->BmpBytes())}};
    for (const auto& format : formats) {
        SCOPED_TRACE(format.Target);
        const std::string pasted = Paste(probe, format.Target);
        // Compared inside EXPECT_TRUE so that a failure prints two sizes, not the binary contents.
        EXPECT_TRUE(pasted == format.Expected) << pasted.size() << " bytes pasted, " << format.Expected.size()
                                                << " expected";
        // Skipping the six characters of "image/" leaves the extension, as in "pasted.png".
        const std::string file = TempPath(std::string("pasted.") + (format.Target + 6));
        std::ofstream(file, std::ios::binary) << pasted;
        ExpectKnownPicture(file);
    }
    EXPECT_TRUE(probe.CloseAndWait()) << probe.Program.Errors();
}

TEST(DesktopClipboard, AnotherProgramCanTakeTheClipboardOver) {
    SKIP_WITHOUT_DESKTOP();
    TProbe probe({"clipboard"});
    ASSERT_TRUE(probe.Program.WaitForOutput("ready", 5000)) << probe.Program.Errors();
    const std::string text = TempPath("text.txt");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // xclip reads it.
    std::ofstream(text) << "plain text";
    // With one loop xclip serves a single paste and quits, so the text has to be read first.
    probe.Tool({"xclip", "-selection", "clipboard", "-loops", "1", "-i", text});
    EXPECT_EQ(Paste(probe, "UTF8_STRING"), "plain text");
    // An empty answer shows that the probe no longer offers its picture.
    EXPECT_EQ(Paste(probe, "image/png"), "");
    EXPECT_TRUE(probe.CloseAndWait()) << probe.Program.Errors();
}

}  // namespace
