#include "HostedPanels.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "RunProgram.hpp"
#include "TestSupport.hpp"
#include "platform/Forms.hpp"
#include "platform/streaming/Registry.hpp"

std::vector<std::string> DocsPanels() {
    std::vector<std::string> panels;
    for (const auto& entry : std::filesystem::directory_iterator(QX_SOURCE_DIR "/docs/panels"))
        if (entry.path().extension() == ".dfm") panels.push_back(entry.path().string());
    std::sort(panels.begin(), panels.end());
    return panels;
}

std::unique_ptr<TBitmap> HeadlessPanelShot(const std::string& Dfm) {
    const std::string shots = TempPath(std::filesystem::path(Dfm).stem().string() + "-shots");
    std::filesystem::remove_all(shots);
    const TProgramRun run = RunBinary(QX_FORMVIEW, {Dfm, "--shots", shots});
    EXPECT_EQ(run.Status, 0) << run.Errors;
    return ReadPng(shots + "/form.png");
}

namespace {

String SenderName(TObject* Sender) {
    auto* component = dynamic_cast<TComponent*>(Sender);
    if (component && !component->Name().empty()) return component->Name();
    return Sender ? Sender->ClassName() : String("nil");
}

}  // namespace

TResourceBinder PrintingBinder(std::ostream& Out) {
    return [&Out](const String& Handler) -> TNotifyEvent {
        return [&Out, Handler](TObject* Sender) { Out << "event " << Handler << " " << SenderName(Sender) << "\n"; };
    };
}

TCustomControl* ProbeOnNewForm(int Width, int Height, const TRect& Bounds, TControlStyleItem Style) {
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, Width, Height);
    auto* probe = new TCustomControl(form);
    probe->SetParent(form);
    probe->SetBounds(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
    probe->ControlStyle.Include(Style);
    return probe;
}

const std::vector<TGestures> kGestures = {
    {"knob", "knob.dfm",
     "drag 33 20 60 10 6\nget Default.Position\nwheel 33 33 2\nget Default.Position\n"
     "wheel 33 33 -1 shift\nget Default.Position\ndown 33 33 right\nmove 80 -30 right\nup 80 -30 right\n"
     "get Default.Position\nclick 33 33 middle\ndrag 33 33 -50 120 5\nget Default.Position\n"},
    {"slider", "slider.dfm",
     "drag 32 150 32 100 4\nget Default.Position\ndrag 32 100 32 -40 3\nget Default.Position\n"
     "drag 32 22 32 400 3\nget Default.Position\nwheel 32 80 3\nget Default.Position\n"
     "click 32 150 right\nclick 32 40 middle\nget Default.Position\nkey up\nkey pgup\nget Default.Position\n"},
    {"switch", "switch.dfm",
     "click 24 20\nget SlideOff.SwitchOn\nclick 24 40\nget SlideOff.SwitchOn\nclick 24 20 right\n"
     "get SlideOff.SwitchOn\nwheel 24 30 1\nget SlideOff.SwitchOn\ndrag 24 20 24 200 4\nget SlideOff.SwitchOn\n"
     "key space\nget SlideOff.SwitchOn\n"},
    {"commutator", "commutator.dfm",
     "click 30 16\nget Selector.SwitchIndex\nclick 120 16\nget Selector.SwitchIndex\nclick 60 16 right\n"
     "get Selector.SwitchIndex\nwheel 60 16 2\nget Selector.SwitchIndex\ndrag 30 16 400 16 4\n"
     "get Selector.SwitchIndex\nkey right\nkey left\nkey left\nget Selector.SwitchIndex\n"},
};

std::string TGestures::DfmPath() const {
    return std::string(QX_SOURCE_DIR "/docs/panels/") + Dfm;
}

std::string HeadlessRun(const TGestures& Gestures, const std::string& Script) {
    const std::string script = Script.empty() ? Gestures.Script : Script;
    const TProgramRun run = RunBinary(
        QX_FORMVIEW, {Gestures.DfmPath(), "--headless", "--script", WriteTempFile(std::string(Gestures.Name) + ".script", script)});
    EXPECT_EQ(run.Status, 0) << run.Errors;
    return run.Output;
}

std::string SingleNotches(const std::string& Script) {
    std::istringstream lines(Script);
    std::ostringstream single;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::string command, x, y, shift;
        int notches = 0;
        if (!(in >> command >> x >> y >> notches) || command != "wheel") {
            single << line << "\n";
            continue;
        }
        in >> shift;
        const std::string notch = "wheel " + x + " " + y + (notches < 0 ? " -1" : " 1") +
                                  (shift.empty() ? "" : " " + shift) + "\n";
        for (int i = 0; i < std::abs(notches); ++i) single << notch;
    }
    return single.str();
}

void PlayScript(TGesturePlayer& Player, TCustomForm* Form, const std::string& Script, std::ostream& Out) {
    std::istringstream lines(Script);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        std::vector<std::string> words;
        for (std::string word; in >> word;) words.push_back(word);
        auto number = [&](std::size_t I) { return std::stoi(words.at(I)); };
        auto button = [&](std::size_t I) { return I < words.size() ? words[I] : std::string("left"); };
        if (command == "down") {
            Player.Down(number(0), number(1), button(2));
        } else if (command == "up") {
            Player.Up(number(0), number(1), button(2));
        } else if (command == "move") {
            Player.Move(number(0), number(1));
        } else if (command == "click") {
            Player.Down(number(0), number(1), button(2));
            Player.Up(number(0), number(1), button(2));
        } else if (command == "drag") {
            const int steps = words.size() > 4 ? number(4) : 8;
            const int x1 = number(0), y1 = number(1), x2 = number(2), y2 = number(3);
            Player.Down(x1, y1, "left");
            // The headless runner's steps: integer division toward zero.
            auto along = [&](int From, int To, int I) { return From + (To - From) * I / steps; };
            for (int i = 1; i <= steps; ++i) Player.Move(along(x1, x2, i), along(y1, y2, i));
            Player.Up(x2, y2, "left");
        } else if (command == "wheel") {
            Player.Wheel(number(0), number(1), number(2), words.size() > 3 && words[3] == "shift");
        } else if (command == "key") {
            Player.Key(words.at(0));
        } else if (command == "get") {
            Out << words.at(0) << " = " << streaming::FormatValue(streaming::GetProperty(Form, words.at(0))) << "\n";
        } else if (!command.empty()) {
            ADD_FAILURE() << "PlayScript cannot play: " << line;
        }
        Player.Settle();
    }
}
