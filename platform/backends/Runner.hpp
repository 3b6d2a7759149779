#pragma once
// The command line shared by the demo and formview:
//   PROGRAM [--scale N]                       a window
//   PROGRAM --headless --script FILE          a scripted run on a virtual clock
//   PROGRAM --shots DIR                       one PNG per page, then exit
//   PROGRAM --reference [CLASS] [--markdown]  the registered classes (or one), then exit
// and --watch with any of the first three, for a program that offers it.
// Where no window can be opened the program says so in one line and writes
// the pages into FallbackShotsDir instead.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Classes.hpp"

class TBackend;

// Opens a window backend; on failure returns none and says why.
using TWindowOpener = std::function<std::unique_ptr<TBackend>(int Scale, String& Why)>;

struct TProgram {
    String Name;              // for messages ("qxGlowpanelSamples")
    String FallbackShotsDir;  // "demo-screens"
    // Creates the application's forms (Application->CreateForm ...).
    std::function<void()> CreateForms;
    // OpenWindowBackend for a program that links the window backend; none:
    // the program runs headless only.
    TWindowOpener OpenWindow;
    // --watch: called before CreateForms; the program keeps its forms up to
    // date with their files. Empty: the program takes no --watch.
    std::function<void()> Watch = nullptr;
    // A script's reload: reads the forms' files again. Empty: scripts of
    // this program have no reload.
    std::function<void()> Reload = nullptr;
};

// Runs the program; returns the exit status (2 for bad arguments or a bad
// script line, 1 for other failures). The classes are registered before.
int RunProgram(const TProgram& Program, int argc, char** argv);

// Takes out of Arguments (argv[1..]) the first argument that is neither one
// of the options above nor an option's value, wherever it stands, so that a
// program's file may come before or after the options; none if there is none.
// The word after --reference, unless an option, is its class.
std::optional<String> TakeOperand(std::vector<char*>& Arguments);
