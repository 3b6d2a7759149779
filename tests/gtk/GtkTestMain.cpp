// The GTK tests run in GTK on a private X server of their own (Xvfb): real
// windows, painting and input as on a desktop, driven by xdotool.

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <memory>

#include "Desktop.hpp"

// The leak reports to ignore in the sanitizer build: memory that
// fontconfig keeps for GTK's text until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (const std::string missing = MissingDesktopTools(); !missing.empty()) {
        std::cerr << "gtk_tests: not installed: " << missing << "\n";
        return 1;
    }
    TXvfb x;
    setenv("DISPLAY", x.Name().c_str(), 1);
    setenv("GDK_BACKEND", "x11", 1);
    // No accessibility bus on the private server.
    setenv("GTK_A11Y", "none", 1);
#ifdef QX_SANITIZE
    // Mesa's GL driver, loaded and unloaded by GDK, leaves allocations that
    // no frame of the fast unwinder names: the sanitizer build renders
    // without GL (GTK's cairo renderer; the same pictures).
    setenv("GDK_DEBUG", "gl-disable", 1);
#endif
    if (!gtk_init_check()) {
        std::cerr << "gtk_tests: GTK cannot open " << x.Name() << "\n";
        return 1;
    }
    g_set_application_name("gtk_tests");
    // Presses of the tests' scripts 160 ms apart are never a double click.
    g_object_set(gtk_settings_get_default(), "gtk-double-click-time", 150, nullptr);
    return RUN_ALL_TESTS();
}
