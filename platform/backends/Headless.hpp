#pragma once
// The headless backend: no window, a virtual clock, and input from a script.
//
// Script commands (one per line; coordinates are form client coordinates).
// A word starting with '#' begins a comment that runs to the end of the
// line, except a character code inside a value ('a' + #13):
//   click X Y [left|right|middle]      down X Y [button]    up X Y [button]
//   move X Y [button]                  drag X1 Y1 X2 Y2 [STEPS]
//   dblclick X Y                       wheel X Y STEPS [shift] (STEPS > 0: away from the user)
//   key NAME (tab, shift+tab, space, return, left, right, up, down, home, end, pgup, pgdn)
//   wait MS                            tab CAPTION
//   set NAME.PROP VALUE                get NAME.PROP (NAME.LIST.Count, NAME.LIST[N])
//   call NAME.METHOD [ARGUMENT ...]    prints "NAME.METHOD = RESULT" for a function,
//                                      "error: MESSAGE" when the method raises one
//   screenshot FILE.png|FILE.bmp       close
//   inspect NAME                       prints the component in resource syntax
//   reload                             reads the forms' files again (where the program offers it;
//                                      formview keeps its panel when the file is bad, and says why)
// A bad line stops the run with TScriptError("FILE:LINE: message").

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

#include "platform/Forms.hpp"

class TScriptError : public Exception {
public:
    explicit TScriptError(const String& Msg) : Exception(Msg) {}
};

class THeadlessBackend : public TLoopBackend {
public:
    // Without a script the loop ends as soon as it would wait for input.
    explicit THeadlessBackend(const String& ScriptFile = "");
    // A script given as text (FileName names it in messages).
    THeadlessBackend(const String& ScriptText, const String& FileName);
    ~THeadlessBackend() override;

    std::int64_t Now() override { return FClock; }
    void FormShown(TCustomForm*) override {}
    void FormHidden(TCustomForm*) override {}
    void CaptionChanged(TCustomForm*) override {}
    void Present(TCustomForm*, const TRect&) override {}
    std::vector<TInputEvent> WaitEvents(std::int64_t TimeoutMs) override;
    void ShowMessage(const String& Text) override;
    void ShowError(const String& Text) override;
    void ClipboardChanged(const TBitmap&) override {}

    // Where get and message lines go (standard output by default).
    void SetOutput(std::ostream& Out) { FOut = &Out; }
    // What reload does (empty: the program offers no reload).
    void SetReload(std::function<void()> Reload) { FReload = std::move(Reload); }

    // Runs the set and call lines of the script ScriptFile on Form, whatever
    // backend runs the program; its other lines are input for a scripted run
    // and are skipped. Output as in a scripted run; a bad line raises
    // TScriptError("FILE:LINE: message").
    static void RunSetup(const String& ScriptFile, TCustomForm* Form);

private:
    struct TLine;
    struct TCommand;
    static const std::vector<TCommand>& Commands();
    std::vector<TInputEvent> RunLine(const String& Line);
    [[noreturn]] void Fail(const String& Message) const;
    TCustomForm* Form() const;
    TInputEvent Mouse(TInputEvent::TKind Kind, int X, int Y, TMouseButton Button);
    std::vector<TInputEvent> Click(int X, int Y, TMouseButton Button);
    std::vector<TInputEvent> DoubleClick(int X, int Y);
    std::vector<TInputEvent> Wheel(int X, int Y, int Steps, bool Shift);
    std::vector<TInputEvent> Drag(int X1, int Y1, int X2, int Y2, int Steps);
    std::vector<TInputEvent> Key(const String& Name);
    std::vector<TInputEvent> ClickTab(const String& Caption);
    std::vector<TInputEvent> Close();
    void SetValue(const String& Path, const String& Value);
    void PrintValue(const String& Path);
    void Call(const String& Path, const String& Arguments);
    void Screenshot(const String& File);
    void Inspect(const String& Name);
    void Reload();
    // Runs Step; a platform error it raises becomes a script error of this line.
    template <class F>
    void AsScriptError(F Step) const;

    std::vector<String> FLines;
    String FFileName;
    std::size_t FNext = 0;
    std::int64_t FClock = 0;
    std::int64_t FWaitLeft = 0;
    TShiftState FButtons;
    std::ostream* FOut;
    std::function<void()> FReload;
    TCustomForm* FForm = nullptr;  // none: the application's main form
};

// Writes a PNG of every tab sheet of the main form (each page selected in
// turn) into Directory, named after the sheet; returns the files written.
std::vector<String> WritePageShots(TCustomForm* Form, const String& Directory);
