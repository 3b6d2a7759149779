/*
 * Add files each name under its folder's watch descriptor; TakeChanges looks the queued inotify
 * events up there and reports a whole batch as one change.
 */
#include "tools/FileWatch.hpp"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

[[noreturn]] void Fail(const String& What) {
    throw Exception("cannot watch " + What + ": " + std::strerror(errno));
}

}  // namespace

TFileWatch::TFileWatch() : FFd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (FFd < 0) Fail("files");
}

TFileWatch::~TFileWatch() {
    close(FFd);
}

void TFileWatch::Add(const String& FileName) {
    const std::filesystem::path path(FileName);
    const String folder = path.has_parent_path() ? path.parent_path().string() : String(".");
    const int watch = inotify_add_watch(FFd, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);
    if (watch < 0) Fail(folder);
    // inotify returns the same descriptor for a folder added again, so the names of all its
    // watched files gather in one set.
    FNames[watch].insert(path.filename().string());
}

bool TFileWatch::TakeChanges() {
    bool changed = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        // Reads on after a match until the queue is empty, since leftover events would wake poll()
        // again at once.
        const ssize_t length = read(FFd, buffer, sizeof buffer);
        if (length <= 0) return changed;
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            const auto names = FNames.find(event->wd);
            if (event->len > 0 && names != FNames.end() && names->second.contains(event->name)) changed = true;
            // len includes the zero padding after the name: "a.dfm" padded to 16 makes a step of
            // 32.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}
