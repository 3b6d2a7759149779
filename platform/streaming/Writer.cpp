#include "platform/streaming/Writer.hpp"

#include <algorithm>
#include <memory>

#include "platform/Controls.hpp"
#include "platform/Forms.hpp"
#include "platform/streaming/Registry.hpp"

namespace streaming {

namespace {

String Blanks(int Indent) {
    return String(static_cast<std::size_t>(Indent) * 2, ' ');
}

// One value line: a property's dotted path and its value.
struct TValueLine {
    String Path;
    TValue Value;
};

// Object's published values, each path after Prefix.
void CollectValues(TObject* Object, const String& Prefix, std::vector<TValueLine>& Lines) {
    const TClassInfo* info = TClassRegistry::Instance().ClassOf(Object);
    if (!info) return;
    for (const TPropInfo* prop : info->AllProperties()) {
        if (prop->Kind == TPropKind::Event || prop->Kind == TPropKind::Strings) continue;
        if (prop->Kind == TPropKind::Object) {
            if (TPersistent* sub = prop->SubObject(Object)) CollectValues(sub, Prefix + prop->Name + ".", Lines);
            continue;
        }
        // A form shows when its program shows it, not when it is read.
        if (prop->Name == "Visible" && dynamic_cast<TCustomForm*>(Object)) continue;
        TValue value = prop->Get(Object);
        // A reference to no component has no name to write.
        if (value.Kind == TValue::TKind::Ident && value.Text.empty()) continue;
        Lines.push_back({Prefix + prop->Name, std::move(value)});
    }
}

// The lines in an order that reads back as written: read in published
// order into a new component of the class, a value that did not hold (a
// position read before the range that allows it, say, or one a lone
// component refuses) goes after the rest.
void Settle(const TComponent* Component, std::vector<TValueLine>& Lines) {
    const TClassInfo* info = TClassRegistry::Instance().ClassOf(Component);
    if (!info || !info->Create) return;
    const std::unique_ptr<TComponent> trial(info->Create(nullptr));
    const auto target = [&](const TValueLine& Line) {
        return ResolveProperty(trial.get(), Component->Name(), Line.Path);
    };
    for (const TValueLine& line : Lines) {
        try {
            const TPropertyTarget t = target(line);
            t.Info->Set(t.Object, line.Value);
        } catch (const std::exception&) {
            continue;  // it does not hold, so it goes last
        }
    }
    std::stable_partition(Lines.begin(), Lines.end(), [&](const TValueLine& Line) {
        try {
            const TPropertyTarget t = target(Line);
            return FormatValue(t.Info->Get(t.Object)) == FormatValue(Line.Value);
        } catch (const std::exception&) {
            return false;
        }
    });
}

// The objects nested in Component's: a windowed control's children that a
// resource would have made (parts a control makes for itself are its own
// business), and a form's components that are no controls.
std::vector<TComponent*> Nested(TComponent* Component) {
    std::vector<TComponent*> nested;
    const auto ofTheResource = [Component](const TComponent* C) {
        return C->Owner() == Component || C->Owner() == Component->Owner();
    };
    if (auto* win = dynamic_cast<TWinControl*>(Component))
        for (int i = 0; i < win->ControlCount(); ++i)
            if (ofTheResource(win->Controls(i))) nested.push_back(win->Controls(i));
    if (dynamic_cast<TCustomForm*>(Component))
        for (int i = 0; i < Component->ComponentCount(); ++i)
            if (!dynamic_cast<TControl*>(Component->Components(i))) nested.push_back(Component->Components(i));
    return nested;
}

}  // namespace

String WriteComponentRes(TComponent* Component, int Indent) {
    const String name = Component->Name();
    String out = Blanks(Indent) + "object " + (name.empty() ? "" : name + ": ") + Component->ClassName() + "\n";
    std::vector<TValueLine> lines;
    CollectValues(Component, "", lines);
    Settle(Component, lines);
    for (const TValueLine& line : lines) out += Blanks(Indent + 1) + line.Path + " = " + FormatValue(line.Value) + "\n";
    for (TComponent* child : Nested(Component)) out += WriteComponentRes(child, Indent + 1);
    return out + Blanks(Indent) + "end\n";
}

}  // namespace streaming
