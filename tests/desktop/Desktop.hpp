#pragma once
// A private X server (Xvfb) and the X tools, for tests that drive real
// windows: programs started on it, windows found by name, their pixels read
// with ImageMagick's import, and the close request a window manager sends.

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The programs the desktop tests need that are missing (empty: all there).
std::string MissingDesktopTools();

#define SKIP_WITHOUT_DESKTOP()                                                   \
    do {                                                                         \
        if (const std::string missing = MissingDesktopTools(); !missing.empty()) \
            GTEST_SKIP() << "not installed: " << missing;                        \
    } while (false)

class TXvfb {
public:
    // Starts a server on a free display and waits until it accepts clients.
    TXvfb();
    ~TXvfb();
    TXvfb(const TXvfb&) = delete;
    TXvfb& operator=(const TXvfb&) = delete;
    const std::string& Name() const { return FName; }  // ":N"
    void Stop();

private:
    pid_t FPid = -1;
    std::string FName;
};

// A program running in the background; its output goes to files.
class TProcess {
public:
    // Display "" runs it with DISPLAY unset; Directory is its working directory.
    TProcess(const std::vector<std::string>& Argv, const std::string& Display, const std::string& Directory = ".");
    ~TProcess();
    TProcess(const TProcess&) = delete;
    TProcess& operator=(const TProcess&) = delete;

    std::string Output() const;
    std::string Errors() const;
    // Waits until standard output holds Text.
    bool WaitForOutput(const std::string& Text, int TimeoutMs) const;
    // The exit status, or none when it did not end in time (or died of a signal).
    std::optional<int> Wait(int TimeoutMs);

private:
    pid_t FPid = -1;
    std::string FOut;
    std::string FErr;
};

// Runs a tool to its end (at most 10 s) and returns its standard output.
std::string RunTool(const std::string& Display, const std::vector<std::string>& Argv);

using TWindowId = unsigned long;
// The first mapped window whose name matches (xdotool's regular expression), or 0.
TWindowId FindWindow(const std::string& Display, const std::string& Name, int TimeoutMs = 5000);

struct TRgbImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgb;
    // 0xRRGGBB
    std::uint32_t Pixel(int X, int Y) const;
};
// A picture file (any format ImageMagick reads) decoded.
TRgbImage DecodeImage(const std::string& File);
// What the window shows now.
TRgbImage CaptureWindow(const std::string& Display, TWindowId Window);
// Waits until the window shows Colour at (X, Y).
bool WaitForPixel(const std::string& Display, TWindowId Window, int X, int Y, std::uint32_t Colour, int TimeoutMs);

// The request a window manager sends when its close box is clicked.
void RequestClose(const std::string& Display, TWindowId Window);

std::string ReadFile(const std::string& File);
// An empty directory under the build tree for this test.
std::string FreshDirectory(const std::string& Name);
