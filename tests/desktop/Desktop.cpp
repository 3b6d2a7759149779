/*
 * Drives desktop programs from tests by forking children and calling the X command line tools.
 * TXvfb supplies a server, and its display name is handed to TProcess for background programs and
 * to RunTool for short ones. Every child starts through Exec, and the parent learns what a program
 * printed by rereading its output files. FindWindow and WaitForPixel repeat RunTool calls until a
 * deadline, while RequestClose talks to the server through Xlib. The server must outlive the
 * programs and calls that use its name.
 */
#include "Desktop.hpp"

// After gtest: Xlib defines None and Bool as macros.
#include "TestSupport.hpp"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPollStep = std::chrono::milliseconds(50);
constexpr const char* kToolTimeout = "10";

bool InPath(const std::string& Program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((dir + "/" + Program).c_str(), X_OK) == 0) return true;
    return false;
}

// The pointers borrow the strings of Argv, which must stay alive and unchanged until the exec;
// execvp needs the closing null.
std::vector<char*> CArgs(const std::vector<std::string>& Argv) {
    std::vector<char*> args;
    for (const auto& a : Argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    return args;
}

// In the child after fork: DISPLAY as asked, output to the files, then exec.
[[noreturn]] void Exec(const std::vector<std::string>& Argv, const std::string& Display, const std::string& Out,
                       const std::string& Err) {
    if (Display.empty()) unsetenv("DISPLAY");
    else setenv("DISPLAY", Display.c_str(), 1);
    // For sanitizer builds: the leaks of system libraries are not ours.
    setenv("LSAN_OPTIONS", "suppressions=" QX_LSAN_SUPPRESSIONS ":print_suppressions=0", 1);
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(Out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(Err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    execvp(Argv[0].c_str(), CArgs(Argv).data());
    // Reached only when exec fails. _exit skips the exit handlers and stdio buffers copied from
    // the parent, which would otherwise run or be flushed twice.
    _exit(127);
}

// The process id separates test programs running at once, the counter separates calls within one.
std::string FreshPath(const std::string& Name) {
    static int count = 0;
    return TempPath(std::to_string(getpid()) + "." + std::to_string(++count) + "." + Name);
}

// Reads a binary PPM (P6, maxval 255) as ImageMagick writes it.
TRgbImage ParsePpm(const std::string& Bytes) {
    std::istringstream in(Bytes);
    std::string magic;
    int maxval = 0;
    TRgbImage image;
    in >> magic >> image.Width >> image.Height >> maxval;
    // Exactly one whitespace byte ends the header. Skipping more would swallow pixel bytes that
    // happen to equal a space or newline.
    in.get();
    if (magic != "P6" || maxval != 255 || image.Width <= 0 || image.Height <= 0)
        throw std::runtime_error("not an 8-bit PPM picture");
    // The cast comes first so that the product is computed in size_t, not int.
    image.Rgb.resize(static_cast<std::size_t>(image.Width) * image.Height * 3);
    in.read(reinterpret_cast<char*>(image.Rgb.data()), static_cast<std::streamsize>(image.Rgb.size()));
    if (!in) throw std::runtime_error("short PPM picture");
    return image;
}

}  // namespace

std::string MissingDesktopTools() {
    std::string missing;
    for (const char* tool : {"Xvfb", "xdotool", "xclip", "import", "convert", "timeout"})
        if (!InPath(tool)) missing += std::string(missing.empty() ? "" : " ") + tool;
    return missing;
}

std::string FreshDirectory(const std::string& Name) {
    const std::string dir = FreshPath(Name);
    // An earlier process with the same id may have left files here.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A file that cannot be opened reads as empty text, so polling may begin before the child has
// created it.
std::string ReadFile(const std::string& File) {
    std::ifstream in(File, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// ---- Xvfb ---------------------------------------------------------------------------------

TXvfb::TXvfb() {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    FPid = fork();
    if (FPid == 0) {
        // -displayfd picks a free display and writes its number once the
        // server listens. No reset when the last client leaves: a server
        // resetting while another one starts can lose its listening sockets.
        dup2(fds[1], 3);
        Exec({"Xvfb", "-displayfd", "3", "-screen", "0", "1600x1200x24", "-nolisten", "tcp", "-noreset"}, "", "/dev/null",
             "/dev/null");
    }
    // With the parent's write end closed, a server that dies gives end of file at once instead of
    // holding the loop below for its 10 s limit, which applies to each byte.
    close(fds[1]);
    std::string number;
    pollfd fd{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&fd, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
        // The destructor does not run when a constructor throws, so the child is ended and reaped
        // here.
        Stop();
        throw std::runtime_error("Xvfb did not start");
    }
    FName = ":" + number;
    // It listens now; a server that does not answer is no use.
    ::Display* display = XOpenDisplay(FName.c_str());
    if (!display) {
        Stop();
        throw std::runtime_error("Xvfb on " + FName + " does not answer");
    }
    XCloseDisplay(display);
}

TXvfb::~TXvfb() {
    Stop();
}

void TXvfb::Stop() {
    if (FPid <= 0) return;
    kill(FPid, SIGTERM);
    waitpid(FPid, nullptr, 0);
    // Makes a second call do nothing, as when the destructor follows an explicit Stop.
    FPid = -1;
}

// ---- processes ----------------------------------------------------------------------------

TProcess::TProcess(const std::vector<std::string>& Argv, const std::string& Display, const std::string& Directory)
    : FOut(FreshPath("stdout.txt")), FErr(FreshPath("stderr.txt")) {
    FPid = fork();
    if (FPid == 0) {
        if (chdir(Directory.c_str()) != 0) _exit(126);
        Exec(Argv, Display, FOut, FErr);
    }
}

// Kills a program that Wait has not reaped, so a failed test leaves none running.
TProcess::~TProcess() {
    if (FPid <= 0) return;
    kill(FPid, SIGKILL);
    waitpid(FPid, nullptr, 0);
}

std::string TProcess::Output() const {
    return ReadFile(FOut);
}

std::string TProcess::Errors() const {
    return ReadFile(FErr);
}

// Searches the whole output so far, so text printed before the call counts too. The search
// precedes the deadline check, so it happens at least once.
bool TProcess::WaitForOutput(const std::string& Text, int TimeoutMs) const {
    const auto deadline = Clock::now() + std::chrono::milliseconds(TimeoutMs);
    while (Output().find(Text) == std::string::npos) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPollStep);
    }
    return true;
}

// After a timeout FPid is kept, so the caller can wait again or leave the kill to the destructor.
// Once the child is reaped FPid is cleared, because the system may reuse the id.
std::optional<int> TProcess::Wait(int TimeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(TimeoutMs);
    int status = 0;
    while (waitpid(FPid, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(kPollStep);
    }
    FPid = -1;
    if (!WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

std::string RunTool(const std::string& Display, const std::vector<std::string>& Argv) {
    std::vector<std::string> argv{"timeout", kToolTimeout};
    argv.insert(argv.end(), Argv.begin(), Argv.end());
    TProcess tool(argv, Display);
    // Longer than the limit given to timeout, so that normally ends a stuck tool first. The status
    // is dropped: callers see only the output, empty if the tool printed nothing.
    tool.Wait(20000);
    return tool.Output();
}

// ---- windows ------------------------------------------------------------------------------

TWindowId FindWindow(const std::string& Display, const std::string& Name, int TimeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(TimeoutMs);
    for (;;) {
        const std::string found = RunTool(Display, {"xdotool", "search", "--onlyvisible", "--name", Name});
        // xdotool prints one id per line; stoul stops at the first newline and so takes the first.
        if (!found.empty()) return std::stoul(found);
        if (Clock::now() > deadline) return 0;
        std::this_thread::sleep_for(kPollStep);
    }
}

std::uint32_t TRgbImage::Pixel(int X, int Y) const {
    // Rows lie one after another, three bytes a pixel: with Width 4, pixel (1, 2) starts at (2 * 4
    // + 1) * 3 = 27. Nothing checks the range here, so callers must.
    const std::size_t at = (static_cast<std::size_t>(Y) * Width + X) * 3;
    return std::uint32_t{Rgb[at]} << 16 | std::uint32_t{Rgb[at + 1]} << 8 | Rgb[at + 2];
}

TRgbImage DecodeImage(const std::string& File) {
    return ParsePpm(RunTool("", {"convert", File, "-depth", "8", "ppm:-"}));
}

TRgbImage CaptureWindow(const std::string& Display, TWindowId Window) {
    return ParsePpm(RunTool(Display, {"import", "-window", std::to_string(Window), "-depth", "8", "ppm:-"}));
}

bool WaitForPixel(const std::string& Display, TWindowId Window, int X, int Y, std::uint32_t Colour, int TimeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(TimeoutMs);
    for (;;) {
        const TRgbImage shot = CaptureWindow(Display, Window);
        // The size is checked first because Pixel indexes without a check.
        if (X < shot.Width && Y < shot.Height && shot.Pixel(X, Y) == Colour) return true;
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPollStep);
    }
}

void RequestClose(const std::string& Display, TWindowId Window) {
    ::Display* display = XOpenDisplay(Display.c_str());
    if (!display) throw std::runtime_error("cannot open display " + Display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = Window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 means the data is read as the longs of data.l, whatever the size of long.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window. XCloseDisplay
    // then flushes the queued request.
    XSendEvent(display, Window, False, NoEventMask, &event);
    XCloseDisplay(display);
}
