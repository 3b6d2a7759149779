#include "platform/backends/Headless.hpp"

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/ComCtrls.hpp"
#include "platform/streaming/Registry.hpp"

namespace {

std::vector<String> SplitLines(const String& Text) {
    std::vector<String> lines;
    std::istringstream in(Text);
    for (String line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

String ReadScriptFile(const String& FileName) {
    std::ifstream in(FileName, std::ios::binary);
    if (!in) throw TScriptError(FileName + ": cannot open the script");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A line split into words; the rest of the line after N words is kept whole
// for commands whose last argument may hold blanks.
struct TWords {
    std::vector<String> Items;
    String RestAfter(std::size_t Count, const String& Line) const {
        std::size_t pos = 0;
        for (std::size_t i = 0; i < Count; ++i) {
            pos = Line.find_first_not_of(" \t", pos);
            pos = Line.find_first_of(" \t", pos);
            if (pos == String::npos) return {};
        }
        pos = Line.find_first_not_of(" \t", pos);
        if (pos == String::npos) return {};
        const std::size_t end = Line.find_last_not_of(" \t");
        return Line.substr(pos, end - pos + 1);
    }
};

TWords Words(const String& Line) {
    TWords words;
    std::istringstream in(Line);
    for (String w; in >> w;) words.Items.push_back(w);
    return words;
}

TShiftStateItem ButtonState(TMouseButton Button) {
    switch (Button) {
    case TMouseButton::mbRight: return TShiftStateItem::ssRight;
    case TMouseButton::mbMiddle: return TShiftStateItem::ssMiddle;
    case TMouseButton::mbLeft: break;
    }
    return TShiftStateItem::ssLeft;
}

struct TKeyName {
    const char* Name;
    int Key;
    bool Shift;
};

constexpr TKeyName kKeys[] = {
    {"tab", vk::Tab, false}, {"shift+tab", vk::Tab, true}, {"space", vk::Space, false},
    {"return", vk::Return, false}, {"left", vk::Left, false}, {"right", vk::Right, false},
    {"up", vk::Up, false}, {"down", vk::Down, false}, {"home", vk::Home, false},
    {"end", vk::End, false}, {"pgup", vk::Prior, false}, {"pgdn", vk::Next, false},
};

}  // namespace

THeadlessBackend::THeadlessBackend(const String& ScriptFile) : FFileName(ScriptFile), FOut(&std::cout) {
    if (!ScriptFile.empty()) FLines = SplitLines(ReadScriptFile(ScriptFile));
}

THeadlessBackend::THeadlessBackend(const String& ScriptText, const String& FileName)
    : FLines(SplitLines(ScriptText)), FFileName(FileName), FOut(&std::cout) {}

THeadlessBackend::~THeadlessBackend() = default;

void THeadlessBackend::ShowMessage(const String& Text) {
    *FOut << "message " << Text << std::endl;
}

std::vector<TInputEvent> THeadlessBackend::WaitEvents(std::int64_t TimeoutMs) {
    if (FWaitLeft > 0) {
        const std::int64_t step = TimeoutMs < 0 ? FWaitLeft : std::min(TimeoutMs, FWaitLeft);
        FClock += step;
        FWaitLeft -= step;
        return {};
    }
    // A zero timeout only polls: due timers come before the next command.
    if (TimeoutMs == 0) return {};
    // One line per call, so the loop paints what a command changed before
    // the next one looks at it.
    if (FNext < FLines.size()) return RunLine(FLines[FNext++]);
    TInputEvent quit;
    quit.Kind = TInputEvent::TKind::Quit;
    return {quit};
}

void THeadlessBackend::Fail(const String& Message) const {
    throw TScriptError(FFileName + ":" + std::to_string(FNext) + ": " + Message);
}

TCustomForm* THeadlessBackend::Form() const {
    TCustomForm* form = Application->MainForm();
    if (!form) Fail("there is no form");
    return form;
}

std::vector<TInputEvent> THeadlessBackend::Mouse(TInputEvent::TKind Kind, int X, int Y, TMouseButton Button) {
    TInputEvent event;
    event.Kind = Kind;
    event.Form = Form();
    event.X = X;
    event.Y = Y;
    event.Button = Button;
    if (Kind == TInputEvent::TKind::MouseDown) FButtons.Include(ButtonState(Button));
    if (Kind == TInputEvent::TKind::MouseUp) FButtons.Exclude(ButtonState(Button));
    event.Shift = FButtons;
    return {event};
}

namespace {

int ParseInt(const String& Text, bool& Ok) {
    int value = 0;
    const auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), value);
    Ok = error == std::errc() && end == Text.data() + Text.size();
    return value;
}

}  // namespace

std::vector<TInputEvent> THeadlessBackend::RunLine(const String& Line) {
    using K = TInputEvent::TKind;
    const TWords words = Words(Line);
    if (words.Items.empty() || words.Items[0][0] == '#') return {};
    const String& command = words.Items[0];
    const std::size_t argc = words.Items.size() - 1;

    auto integer = [&](std::size_t index) {
        bool ok = false;
        const int value = ParseInt(words.Items[index], ok);
        if (!ok) Fail("expected a number, found '" + words.Items[index] + "'");
        return value;
    };
    auto button = [&](std::size_t index) {
        if (index > argc) return TMouseButton::mbLeft;
        const String& name = words.Items[index];
        if (name == "left") return TMouseButton::mbLeft;
        if (name == "right") return TMouseButton::mbRight;
        if (name == "middle") return TMouseButton::mbMiddle;
        Fail("expected left, right or middle, found '" + name + "'");
    };
    auto arguments = [&](std::size_t least, std::size_t most, const char* usage) {
        if (argc < least || argc > most) Fail(String("usage: ") + usage);
    };

    if (command == "click" || command == "down" || command == "up" || command == "move") {
        arguments(2, 3, (command + " X Y [left|right|middle]").c_str());
        const int x = integer(1), y = integer(2);
        const TMouseButton b = button(3);
        if (command == "down") return Mouse(K::MouseDown, x, y, b);
        if (command == "up") return Mouse(K::MouseUp, x, y, b);
        if (command == "move") return Mouse(K::MouseMove, x, y, b);
        auto events = Mouse(K::MouseDown, x, y, b);
        events.push_back(Mouse(K::MouseUp, x, y, b).front());
        return events;
    }
    if (command == "dblclick") {
        arguments(2, 2, "dblclick X Y");
        const int x = integer(1), y = integer(2);
        auto events = Mouse(K::MouseDown, x, y, TMouseButton::mbLeft);
        events.push_back(Mouse(K::MouseUp, x, y, TMouseButton::mbLeft).front());
        events.push_back(Mouse(K::MouseDown, x, y, TMouseButton::mbLeft).front());
        events.back().Shift.Include(TShiftStateItem::ssDouble);
        events.push_back(Mouse(K::MouseUp, x, y, TMouseButton::mbLeft).front());
        return events;
    }
    if (command == "drag") {
        arguments(4, 5, "drag X1 Y1 X2 Y2 [STEPS]");
        const int x1 = integer(1), y1 = integer(2), x2 = integer(3), y2 = integer(4);
        const int steps = argc == 5 ? integer(5) : 8;
        if (steps < 1) Fail("STEPS must be at least 1");
        auto events = Mouse(K::MouseDown, x1, y1, TMouseButton::mbLeft);
        for (int i = 1; i <= steps; ++i)
            events.push_back(Mouse(K::MouseMove, x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps,
                                   TMouseButton::mbLeft)
                                 .front());
        events.push_back(Mouse(K::MouseUp, x2, y2, TMouseButton::mbLeft).front());
        return events;
    }
    if (command == "key") {
        arguments(1, 1, "key NAME");
        for (const TKeyName& key : kKeys) {
            if (words.Items[1] != key.Name) continue;
            TInputEvent event;
            event.Kind = K::KeyDown;
            event.Form = Form();
            event.Key = key.Key;
            if (key.Shift) event.Shift.Include(TShiftStateItem::ssShift);
            return {event};
        }
        Fail("unknown key '" + words.Items[1] + "'");
    }
    if (command == "wait") {
        arguments(1, 1, "wait MS");
        const int ms = integer(1);
        if (ms < 0) Fail("MS must not be negative");
        FWaitLeft = ms;
        return {};
    }
    if (command == "tab") {
        const String caption = words.RestAfter(1, Line);
        if (caption.empty()) Fail("usage: tab CAPTION");
        return ClickTab(caption);
    }
    if (command == "set") {
        if (argc < 2) Fail("usage: set NAME.PROP VALUE");
        try {
            streaming::SetProperty(Form(), words.Items[1], streaming::ParseValue(words.RestAfter(2, Line)));
        } catch (const TScriptError&) {
            throw;
        } catch (const Exception& e) {
            Fail(e.Message());
        }
        return {};
    }
    if (command == "get") {
        arguments(1, 1, "get NAME.PROP");
        try {
            const String value = streaming::FormatValue(streaming::GetProperty(Form(), words.Items[1]));
            *FOut << words.Items[1] << " = " << value << std::endl;
        } catch (const TScriptError&) {
            throw;
        } catch (const Exception& e) {
            Fail(e.Message());
        }
        return {};
    }
    if (command == "screenshot") {
        const String file = words.RestAfter(1, Line);
        if (file.empty()) Fail("usage: screenshot FILE.png|FILE.bmp");
        Screenshot(file);
        return {};
    }
    if (command == "close") {
        arguments(0, 0, "close");
        TInputEvent event;
        event.Kind = K::Close;
        event.Form = Form();
        return {event};
    }
    Fail("unknown command '" + command + "'");
}

void THeadlessBackend::Screenshot(const String& File) const {
    auto endsWith = [&](const char* suffix) {
        const String s(suffix);
        return File.size() >= s.size() && File.compare(File.size() - s.size(), s.size(), s) == 0;
    };
    try {
        if (endsWith(".png"))
            Form()->BackBuffer()->SavePng(File);
        else if (endsWith(".bmp"))
            Form()->BackBuffer()->SaveToFile(File);
        else
            Fail("a screenshot file ends in .png or .bmp");
    } catch (const TScriptError&) {
        throw;
    } catch (const Exception& e) {
        Fail(e.Message());
    }
}

std::vector<TInputEvent> THeadlessBackend::ClickTab(const String& Caption) {
    TCustomForm* form = Form();
    for (int i = 0; i < form->ComponentCount(); ++i) {
        auto* sheet = dynamic_cast<TTabSheet*>(form->Components(i));
        if (!sheet || sheet->Caption() != Caption) continue;
        TPageControl* pages = sheet->PageControl();
        if (!pages || !pages->Showing()) Fail("the tab '" + Caption + "' is not showing");
        const TRect tab = pages->TabRect(sheet->PageIndex());
        const TPoint origin = pages->ClientOrigin();
        const int x = origin.X + (tab.Left + tab.Right) / 2;
        const int y = origin.Y + (tab.Top + tab.Bottom) / 2;
        auto events = Mouse(TInputEvent::TKind::MouseDown, x, y, TMouseButton::mbLeft);
        events.push_back(Mouse(TInputEvent::TKind::MouseUp, x, y, TMouseButton::mbLeft).front());
        return events;
    }
    Fail("no tab is captioned '" + Caption + "'");
}

std::vector<String> WritePageShots(TCustomForm* Form, const String& Directory) {
    std::vector<String> files;
    for (int i = 0; i < Form->ComponentCount(); ++i) {
        auto* pages = dynamic_cast<TPageControl*>(Form->Components(i));
        if (!pages) continue;
        TTabSheet* active = pages->ActivePage();
        for (int p = 0; p < pages->PageCount(); ++p) {
            TTabSheet* sheet = pages->Pages(p);
            pages->SetActivePage(sheet);
            Form->PaintInvalidated();
            const String file = Directory + "/" + (sheet->Name().empty() ? std::to_string(p) : sheet->Name()) + ".png";
            Form->BackBuffer()->SavePng(file);
            files.push_back(file);
        }
        pages->SetActivePage(active);
    }
    if (files.empty()) {
        Form->PaintInvalidated();
        const String file = Directory + "/form.png";
        Form->BackBuffer()->SavePng(file);
        files.push_back(file);
    }
    return files;
}
