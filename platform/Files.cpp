// Whole-file reading for the controls that keep data in files.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/SysUtils.hpp"

namespace {

constexpr std::size_t BufferSize = 1 << 16;

String Reason(int Error) {
    return std::strerror(Error);
}

thread_local TFileReads* Recording = nullptr;

}  // namespace

TFileReads::TFileReads(std::vector<String>& Names) : FNames(Names), FOuter(std::exchange(Recording, this)) {}

TFileReads::~TFileReads() {
    Recording = FOuter;
}

String ReadFileShared(const String& FileName) {
    const auto fail = [&](const String& Why) { throw EInOutError("Cannot read file '" + FileName + "': " + Why); };
    if (Recording) Recording->FNames.push_back(FileName);
    CheckFileName("read", FileName);
    // Non-blocking, so that a FIFO nobody writes cannot hold the open; the
    // type is checked before the first read.
    const int handle = ::open(FileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0) fail(Reason(errno));
    struct TCloser {
        int Handle;
        ~TCloser() { ::close(Handle); }
    } closer{handle};
    struct stat status {};
    if (::fstat(handle, &status) != 0) fail(Reason(errno));
    if (S_ISDIR(status.st_mode)) fail(Reason(EISDIR));
    if (!S_ISREG(status.st_mode)) fail("not a regular file");
    if (::fcntl(handle, F_SETFL, 0) != 0) fail(Reason(errno));  // a plain file reads blocking
    if (::flock(handle, LOCK_SH | LOCK_NB) != 0) fail(Reason(errno));
    String text;
    text.reserve(static_cast<std::size_t>(status.st_size));
    char chunk[BufferSize];
    for (;;) {
        const ssize_t got = ::read(handle, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) fail(Reason(errno));
        if (got == 0) return text;
        text.append(chunk, static_cast<std::size_t>(got));
    }
}
