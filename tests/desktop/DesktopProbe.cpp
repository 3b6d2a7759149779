// A small program the desktop tests drive on the window backend:
//   desktop-probe clipboard          puts the known picture on the clipboard
//                                    and serves it until its window is closed
//   desktop-probe message TEXT       a tick shows TEXT with ShowMessage; prints
//                                    "box", then "returned" when it returns; a
//                                    second timer prints "tick", the button
//                                    "pressed"
//   desktop-probe mouse SCALE        prints the form's mouse events (wheel too)
//   desktop-probe pressbox           prints them too, and a press on the
//                                    form shows a message box ("returned")
//   desktop-probe agraph             shows the sample analog graph with a
//                                    position marker and copies its black and
//                                    white picture to the clipboard
// Prints "closed" when its form has closed.

#include <iostream>

#include "desktop/KnownPicture.hpp"
#include "desktop/SampleGraph.hpp"
#include "platform/Clipbrd.hpp"
#include "platform/Dialogs.hpp"
#include "platform/ExtCtrls.hpp"
#include "platform/Forms.hpp"
#include "platform/StdCtrls.hpp"
#include "platform/backends/Window.hpp"

namespace {

void Say(const String& Line) {
    std::cout << Line << std::endl;
}

String ShiftText(TShiftState Shift) {
    String text;
    const std::pair<TShiftStateItem, const char*> names[] = {
        {TShiftStateItem::ssLeft, " left"}, {TShiftStateItem::ssRight, " right"},
        {TShiftStateItem::ssMiddle, " middle"}, {TShiftStateItem::ssDouble, " double"},
        {TShiftStateItem::ssShift, " shift"}};
    for (const auto& [item, name] : names)
        if (Shift.Contains(item)) text += name;
    return text;
}

void ServeClipboard() {
    Clipboard()->Assign(KnownPicture().get());
    Say("ready");
}

void CopyGraph(TForm* Form) {
    TqxAGraph* graph = SampleGraph(Form);
    graph->SetParent(Form);
    graph->DrawPositionMarker(200);
    Say(graph->CopyGraphToClipboard(false) ? "ready" : "failed");
}

void ShowMessageFromATick(TForm* Form, const String& Text) {
    auto* button = new TButton(Form);
    button->SetParent(Form);
    button->SetBounds(8, 8, 75, 25);
    button->SetCaption("Press");
    button->OnClick = [](TObject*) { Say("pressed"); };
    auto* ticker = new TTimer(Form);
    ticker->SetInterval(20);
    ticker->OnTimer = [](TObject*) { Say("tick"); };
    auto* once = new TTimer(Form);
    once->SetInterval(300);
    once->OnTimer = [once, Text](TObject*) {
        once->SetEnabled(false);
        Say("box");
        ShowMessage(Text);
        Say("returned");
    };
}

void ReportMouse(TForm* Form) {
    Form->OnMouseDown = [](TObject*, TMouseButton, TShiftState Shift, int X, int Y) {
        Say("down " + std::to_string(X) + " " + std::to_string(Y) + ShiftText(Shift));
    };
    Form->OnMouseMove = [](TObject*, TShiftState Shift, int X, int Y) {
        Say("move " + std::to_string(X) + " " + std::to_string(Y) + ShiftText(Shift));
    };
    Form->OnMouseUp = [](TObject*, TMouseButton, TShiftState Shift, int X, int Y) {
        Say("up " + std::to_string(X) + " " + std::to_string(Y) + ShiftText(Shift));
    };
    Form->OnMouseWheel = [](TObject*, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled) {
        Say("wheel " + std::to_string(WheelDelta) + " at " + std::to_string(MousePos.X) + " " +
            std::to_string(MousePos.Y) + ShiftText(Shift));
        Handled = true;
    };
}

void ShowMessageOnPress(TForm* Form) {
    ReportMouse(Form);
    Form->OnMouseDown = [report = Form->OnMouseDown](TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                                      int Y) {
        report(Sender, Button, Shift, X, Y);
        ShowMessage("Pressed");
        Say("returned");
    };
}

int Usage() {
    std::cerr << "usage: desktop-probe clipboard | message TEXT | mouse SCALE | pressbox | agraph" << std::endl;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const String mode = argv[1];
    if ((mode == "message" || mode == "mouse") && argc != 3) return Usage();
    String why;
    auto backend = OpenWindowBackend(mode == "mouse" ? std::stoi(argv[2]) : 1, why);
    if (!backend) {
        std::cerr << "desktop-probe: " << why << std::endl;
        return 1;
    }
    Application->SetBackend(std::move(backend));
    TForm* form = nullptr;
    Application->CreateForm(form);
    form->SetCaption("Probe form");
    form->SetBounds(100, 100, 240, 160);
    if (mode == "clipboard") ServeClipboard();
    else if (mode == "message") ShowMessageFromATick(form, argv[2]);
    else if (mode == "mouse") ReportMouse(form);
    else if (mode == "pressbox") ShowMessageOnPress(form);
    else if (mode == "agraph") {
        form->SetBounds(100, 100, 440, 185);
        form->Show();
        CopyGraph(form);
    }
    else return Usage();
    Application->Run();
    Say("closed");
    return 0;
}
