// formview FILE.dfm [--scale N | --headless --script FILE | --shots DIR]
// (the options may also come before the file)
// Shows any form resource made of the platform's and the library's
// controls; every event binding prints "event HANDLER SENDER".

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

#include "package/qxGlowpanelReg.hpp"
#include "platform/Forms.hpp"
#include "platform/backends/Runner.hpp"
#include "platform/backends/Window.hpp"

namespace {

String ReadFile(const String& FileName) {
    std::ifstream in(FileName, std::ios::binary);
    if (!in) throw EReadError(FileName + ": cannot open the resource");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

String SenderName(TObject* Sender) {
    auto* component = dynamic_cast<TComponent*>(Sender);
    if (component && !component->Name().empty()) return component->Name();
    return Sender ? Sender->ClassName() : String("nil");
}

// A plain form built from the resource given on the command line.
class TViewForm : public TForm {
public:
    TViewForm(TComponent* AOwner, const String& FileName) : TForm(AOwner) {
        const String text = ReadFile(FileName);
        const String rootClass = streaming::RootClassName(text, FileName);
        if (rootClass != "TForm")
            throw EReadError(FileName + ":1: the root object must be a TForm, not " + rootClass);
        streaming::TReadOptions options;
        options.Watcher = [](const String& Handler) -> TNotifyEvent {
            return [Handler](TObject* Sender) {
                std::cout << "event " << Handler << " " << SenderName(Sender) << std::endl;
            };
        };
        ReadResource(text, FileName, options);
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> options(argv + 1, argv + argc);
    const std::optional<String> resource = TakeOperand(options);
    if (!resource) {
        std::cerr << "usage: formview FILE.dfm [--scale N | --headless --script FILE | --shots DIR]\n";
        return 2;
    }
    RegisterGlowpanelClasses();
    std::vector<char*> rest{argv[0]};
    rest.insert(rest.end(), options.begin(), options.end());
    TViewForm* form = nullptr;
    const TProgram program{"formview", "formview-screens", [&] { Application->CreateForm(form, *resource); },
                           OpenWindowBackend};
    return RunProgram(program, static_cast<int>(rest.size()), rest.data());
}
