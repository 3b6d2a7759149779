/*
 * Reads the command line and runs the program in one of four ways: a class reference, page
 * pictures, a scripted run or a window. RunProgram parses and checks the arguments first, then
 * hands over to the function for that way, each of which apart from the reference sets a backend
 * before it creates the forms. When no window opens, it falls back to page pictures. Failures
 * arrive as exceptions and become a message and an exit status in RunProgram alone. TakeOperand
 * stands apart: a program can call it to take its own file out of the arguments before they are
 * parsed.
 */
#include "platform/backends/Runner.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/Forms.hpp"
#include "platform/SysUtils.hpp"
#include "platform/backends/Headless.hpp"
#include "platform/streaming/Reference.hpp"

namespace {

// An empty Script or Shots means that the option was not given; the checks and the choice of the
// run both rely on it.
struct TArguments {
    bool Headless = false;
    String Script;
    String Shots;
    int Scale = 1;
    bool Watch = false;
    std::optional<String> Reference;  // "" for every class
    bool Markdown = false;
};

// A type of its own, so that RunProgram can print the usage line for bad arguments and for nothing
// else.
class TUsageError : public Exception {
public:
    explicit TUsageError(const String& Msg) : Exception(Msg) {}
};

// Must name each option for which ParseArguments calls value(). TakeOperand skips values by this
// list, and would take the value of an option missing here for the program's file.
bool TakesValue(const String& Option) {
    return Option == "--script" || Option == "--shots" || Option == "--scale";
}

// The class after --reference is optional: any word that is no option.
bool TakesOptionalValue(const String& Option, const char* Next) {
    return Option == "--reference" && Next && !String(Next).starts_with("--");
}

// Options are collected first and their combinations checked after the loop, so their order does
// not matter. An option given twice keeps its last value.
TArguments ParseArguments(int argc, char** argv) {
    TArguments args;
    for (int i = 1; i < argc; ++i) {
        const String arg = argv[i];
        // Moves i past the value, so that the loop does not read it as an option. The next word is
        // taken even if it starts with "--".
        auto value = [&]() -> String {
            if (i + 1 >= argc) throw TUsageError(Abbreviated(arg) + " needs a value");
            return argv[++i];
        };
        if (arg == "--headless") {
            args.Headless = true;
        } else if (arg == "--script") {
            args.Script = value();
        } else if (arg == "--shots") {
            args.Shots = value();
        } else if (arg == "--watch") {
            args.Watch = true;
        } else if (arg == "--reference") {
            args.Reference = TakesOptionalValue(arg, i + 1 < argc ? argv[i + 1] : nullptr) ? argv[++i] : "";
        } else if (arg == "--markdown") {
            args.Markdown = true;
        } else if (arg == "--scale") {
            const String text = value();
            char* end = nullptr;
            const long scale = std::strtol(text.c_str(), &end, 10);
            // strtol stops at the first character it cannot use, so "2x" leaves end at the x and
            // is refused. A number too large for long comes back as the limit of long and fails
            // the range test.
            if (text.empty() || *end != '\0' || scale < 1 || scale > 8)
                throw TUsageError("--scale takes a whole number from 1 to 8, not '" + Abbreviated(text) + "'");
            args.Scale = static_cast<int>(scale);
        } else {
            throw TUsageError("unknown argument '" + Abbreviated(arg) + "'");
        }
    }
    if (args.Markdown && !args.Reference) throw TUsageError("--markdown goes with --reference");
    if (args.Reference && (args.Watch || args.Headless || !args.Script.empty() || !args.Shots.empty()))
        throw TUsageError("--reference goes with no other option but --markdown");
    // Headless selects nothing by itself. RunProgram goes by Script and Shots, so "--script FILE"
    // alone is a headless run as well.
    if (args.Headless && args.Script.empty() && args.Shots.empty())
        throw TUsageError("--headless needs --script FILE or --shots DIR");
    if (!args.Script.empty() && !args.Shots.empty())
        throw TUsageError("--script and --shots do not go together");
    return args;
}

void Reference(const String& ClassName, bool Markdown) {
    const streaming::TClassRegistry& registry = streaming::TClassRegistry::Instance();
    std::vector<const streaming::TClassInfo*> classes = registry.Classes();
    if (!ClassName.empty()) {
        const streaming::TClassInfo* info = registry.Find(ClassName);
        if (!info) {
            std::vector<String> names;
            // The names serve only to suggest a similar one for a mistyped class.
            for (const streaming::TClassInfo* known : classes) names.push_back(known->Name);
            throw TUsageError("no class " + Abbreviated(ClassName) + " is registered" +
                              streaming::DidYouMean(ClassName, names));
        }
        classes = {info};
    }
    streaming::WriteReference(std::cout, classes,
                              Markdown ? streaming::TReferenceFormat::Markdown : streaming::TReferenceFormat::Text);
}

void Shots(const TProgram& Program, const String& Directory) {
    // Without a script the backend has no input to give, and none is needed: the pages are painted
    // straight to bitmaps and the loop is never run.
    Application->SetBackend(std::make_unique<THeadlessBackend>());
    Program.CreateForms();
    TCustomForm* form = Application->MainForm();
    if (!form) throw Exception("the program created no form");
    // Creates missing parent directories too, and accepts a directory that is already there.
    std::filesystem::create_directories(Directory);
    form->Show();
    for (const String& file : WritePageShots(form, Directory)) std::cout << "wrote " << file << "\n";
}

void Scripted(const TProgram& Program, const String& Script) {
    // The script is read here, so a file that cannot be opened ends the run before any form is
    // created.
    auto backend = std::make_unique<THeadlessBackend>(Script);
    // Has to come before the move below, which leaves backend empty.
    backend->SetReload(Program.Reload);
    Application->SetBackend(std::move(backend));
    Program.CreateForms();
    Application->Run();
}

// Returns false when no window could be opened (after saying why).
bool Windowed(const TProgram& Program, int Scale) {
    // Stands as the reason when the program has no OpenWindow; otherwise the opener can replace it
    // with its own.
    String why = "this program runs headless only";
    std::unique_ptr<TBackend> window = Program.OpenWindow ? Program.OpenWindow(Scale, why) : nullptr;
    if (!window) {
        std::cerr << Program.Name << ": cannot open a window (" << why << "); writing the pages to ./"
                  << Program.FallbackShotsDir << "/ instead (for a scripted run use --headless --script FILE)"
                  << std::endl;
        // No forms exist yet at this point, so Shots can set its own backend and create them for
        // the first time.
        return false;
    }
    Application->SetBackend(std::move(window));
    Program.CreateForms();
    Application->Run();
    return true;
}

}  // namespace

// For --scale 2 a.txt --watch, the 2 is skipped as the value of --scale and a.txt is taken out,
// which leaves --scale 2 --watch for ParseArguments.
std::optional<String> TakeOperand(std::vector<char*>& Arguments) {
    for (auto it = Arguments.begin(); it != Arguments.end(); ++it) {
        const String arg = *it;
        if (!arg.starts_with("--")) {
            Arguments.erase(it);
            return arg;
        }
        const char* next = std::next(it) == Arguments.end() ? nullptr : *std::next(it);
        // Steps onto the option's value, which the loop then passes over. If the value is missing
        // the search ends with no operand, and ParseArguments reports the option later.
        if ((TakesValue(arg) || TakesOptionalValue(arg, next)) && ++it == Arguments.end()) break;
    }
    return std::nullopt;
}

int RunProgram(const TProgram& Program, int argc, char** argv) {
    try {
        const TArguments args = ParseArguments(argc, argv);
        // Answered before Application is initialized, as it needs only the registered classes and
        // no backend or form.
        if (args.Reference) {
            Reference(*args.Reference, args.Markdown);
            return 0;
        }
        if (args.Watch) {
            if (!Program.Watch) throw TUsageError("this program takes no --watch");
            Program.Watch();
        }
        Application->Initialize();
        if (!args.Shots.empty())
            Shots(Program, args.Shots);
        else if (!args.Script.empty())
            Scripted(Program, args.Script);
        else if (!Windowed(Program, args.Scale))
            Shots(Program, Program.FallbackShotsDir);
        return 0;
    } catch (const TUsageError& e) {
        // Handlers are tried in order, so the particular types stand before std::exception, which
        // would turn a bad argument or script line into status 1.
        std::cerr << Program.Name << ": " << e.Message() << "\n"
                  << "usage: " << Program.Name
                  << " [--scale N] | --headless --script FILE | --shots DIR | --reference [CLASS] [--markdown]\n";
        return 2;
    } catch (const TScriptError& e) {
        // Printed without the program's name, since the message already starts with the script's
        // file name.
        std::cerr << e.Message() << std::endl;
        return 2;
    } catch (const EReadError& e) {
        std::cerr << e.Message() << std::endl;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << Program.Name << ": " << e.what() << std::endl;
        return 1;
    }
}
