// The loader of the window backend: the module is opened on the first
// window a program asks for and stays loaded (its code runs until the
// backend is gone, and SDL keeps state of its own).

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/backends/Window.hpp"
#include "platform/backends/window/WindowModule.hpp"

namespace {

// The folders dlopen would search for a library of the program:
// LD_LIBRARY_PATH, the program's run path, the system's folders.
std::vector<String> LibraryPath() {
    void* program = dlopen(nullptr, RTLD_LAZY);
    Dl_serinfo size;
    if (!program || dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0) return {};
    std::unique_ptr<Dl_serinfo, decltype(&std::free)> info(static_cast<Dl_serinfo*>(std::malloc(size.dls_size)),
                                                           &std::free);
    if (!info) return {};
    *info = size;
    if (dlinfo(program, RTLD_DI_SERINFO, info.get()) != 0) return {};
    std::vector<String> folders;
    for (unsigned i = 0; i < info->dls_cnt; ++i) folders.emplace_back(info->dls_serpath[i].dls_name);
    return folders;
}

String Joined(const std::vector<String>& Folders) {
    String text;
    for (const String& folder : Folders) text += (text.empty() ? "" : ":") + folder;
    return text;
}

// QX_WINDOW_MODULE names the module; otherwise it is the first one on the
// library path. None found: empty, and Why says where it was looked for.
String FindModule(String& Why) {
    if (const char* path = std::getenv("QX_WINDOW_MODULE"); path && *path) return path;
    const std::vector<String> folders = LibraryPath();
    for (const String& folder : folders) {
        const std::filesystem::path path = std::filesystem::path(folder) / QX_WINDOW_MODULE_FILE;
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return path.string();
    }
    Why = "the window backend " QX_WINDOW_MODULE_FILE " is in none of the program's library folders (" +
          Joined(folders) + ")";
    return {};
}

}  // namespace

std::unique_ptr<TBackend> OpenWindowBackend(int Scale, String& Why) {
    const String path = FindModule(Why);
    if (path.empty()) return nullptr;
    // Every symbol now, so that a module that does not fit the program is
    // refused here rather than ending the program later.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto* open = module ? reinterpret_cast<decltype(&qxOpenWindowModule)>(dlsym(module, kWindowModuleEntry)) : nullptr;
    if (!open) {
        Why = "cannot load the window backend " + path + ": " + dlerror();
        return nullptr;
    }
    return std::unique_ptr<TBackend>(open(Scale, &Why));
}
