#include "platform/streaming/Reference.hpp"

#include <algorithm>
#include <cctype>
#include <memory>
#include <ostream>

namespace streaming {

namespace {

// One property line: its name, type, default and allowed values.
using TRow = std::vector<String>;

struct TClassSheet {
    String Title;
    String About;
    std::vector<TRow> Properties;
    std::vector<String> Events;
    std::vector<String> Methods;
};

String TypeName(const TPropInfo& Prop) {
    switch (Prop.Kind) {
        case TPropKind::Integer: return "integer";
        case TPropKind::Float: return "number";
        case TPropKind::Boolean: return "Boolean";
        case TPropKind::String: return "string";
        case TPropKind::Color: return "colour";
        case TPropKind::Enum: return Prop.Members.empty() ? "component name" : "enumeration";
        case TPropKind::Set: return "set";
        case TPropKind::Object: return "object";
        case TPropKind::Event: return "event";
        case TPropKind::Strings: return "string list";
    }
    return {};
}

String Joined(const std::vector<String>& Names, const String& Separator = ", ") {
    String text;
    for (const String& name : Names) text += (text.empty() ? "" : Separator) + name;
    return text;
}

String AllowedValues(const TPropInfo& Prop) {
    if (Prop.Kind == TPropKind::Enum) return Joined(Prop.Members);
    if (Prop.Kind == TPropKind::Set) return Prop.Members.empty() ? String() : "any of " + Joined(Prop.Members);
    if (Prop.Kind == TPropKind::Boolean) return "True, False";
    if (Prop.Kind == TPropKind::Strings) return "scripts read NAME.Count and NAME[N]";
    if (Prop.Range) return std::to_string(Prop.Range->first) + " to " + std::to_string(Prop.Range->second);
    return {};
}

String MethodLine(const TMethodInfo& Method) {
    String line = Method.Name + "(" + Joined(Method.ArgumentKinds) + ")";
    if (Method.ResultKind) line += " returns " + *Method.ResultKind;
    return line;
}

// The property rows of Info; with an Instance, each with its default and
// with sub-objects' properties under dotted names.
void AddRows(const TClassInfo& Info, TObject* Instance, const String& Prefix, std::vector<TRow>& Rows) {
    for (const TPropInfo* prop : Info.AllProperties()) {
        if (prop->Kind == TPropKind::Event) continue;
        if (prop->Kind == TPropKind::Object && Instance) {
            TPersistent* sub = prop->SubObject(Instance);
            const TClassInfo* subInfo = TClassRegistry::Instance().ClassOf(sub);
            if (subInfo) {
                AddRows(*subInfo, sub, Prefix + prop->Name + ".", Rows);
                continue;
            }
        }
        const bool hasValue = Instance && prop->Get;
        Rows.push_back({Prefix + prop->Name, TypeName(*prop), hasValue ? FormatValue(prop->Get(Instance)) : String(),
                        AllowedValues(*prop)});
    }
}

TClassSheet SheetOf(const TClassInfo& Info) {
    TClassSheet sheet;
    sheet.Title = Info.Name;
    const String parent = Info.Parent ? "descends from " + Info.Parent->Name : String("the root class");
    // The defaults are those of a new component, made here and dropped.
    std::unique_ptr<TComponent> instance(Info.Create ? Info.Create(nullptr) : nullptr);
    sheet.About = parent + (instance ? "; a resource creates it" : "; not created on its own, so no defaults");
    AddRows(Info, instance.get(), "", sheet.Properties);
    for (const TPropInfo* prop : Info.AllProperties())
        if (prop->Kind == TPropKind::Event) sheet.Events.push_back(prop->Name);
    for (const TClassInfo* info : Info.Lineage())
        for (const TMethodInfo& method : info->Methods) sheet.Methods.push_back(MethodLine(method));
    return sheet;
}

const TRow kHeadings{"Property", "Type", "Default", "Values"};

// ---- plain text ------------------------------------------------------------------------------

void WriteText(std::ostream& Out, const TClassSheet& Sheet) {
    Out << Sheet.Title << " (" << Sheet.About << ")\n";
    std::vector<std::size_t> widths(kHeadings.size(), 0);
    for (const TRow& row : Sheet.Properties)
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
    for (const TRow& row : Sheet.Properties) {
        String line = " ";
        for (std::size_t i = 0; i < row.size(); ++i)
            line += " " + row[i] + (i + 1 < row.size() ? String(widths[i] - row[i].size() + 1, ' ') : String());
        line.erase(line.find_last_not_of(' ') + 1);
        Out << line << "\n";
    }
    if (!Sheet.Events.empty()) Out << "  events: " << Joined(Sheet.Events) << "\n";
    if (!Sheet.Methods.empty()) Out << "  methods:\n    " << Joined(Sheet.Methods, "\n    ") << "\n";
}

// ---- Markdown --------------------------------------------------------------------------------

// A table cell: code where there is a value; a bar would end the cell.
String Cell(const String& Text, bool Code) {
    String cell;
    for (const char c : Text) cell += c == '|' ? String("\\|") : String(1, c);
    return Code && !cell.empty() ? "`" + cell + "`" : cell;
}

void WriteMarkdown(std::ostream& Out, const TClassSheet& Sheet) {
    String about = Sheet.About;
    about[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(about[0])));
    Out << "\n## " << Sheet.Title << "\n\n" << about << ".\n";
    if (!Sheet.Properties.empty()) {
        Out << "\n| " << Joined(kHeadings, " | ") << " |\n|---|---|---|---|\n";
        for (const TRow& row : Sheet.Properties)
            Out << "| " << Cell(row[0], true) << " | " << row[1] << " | " << Cell(row[2], true) << " | "
                << Cell(row[3], false) << " |\n";
    }
    if (!Sheet.Events.empty()) Out << "\nEvents: " << Joined(Sheet.Events) << ".\n";
    if (!Sheet.Methods.empty()) {
        std::vector<String> methods;
        for (const String& method : Sheet.Methods) methods.push_back("`" + method + "`");
        Out << "\nMethods: " << Joined(methods) << ".\n";
    }
}

}  // namespace

void WriteReference(std::ostream& Out, const std::vector<const TClassInfo*>& Classes, TReferenceFormat Format) {
    if (Format == TReferenceFormat::Markdown)
        Out << "# Reference of the published classes\n\n"
               "Every class a resource or a script reaches, with its published properties (their type, the "
               "default of a new component and the allowed values), events and methods. Made by "
               "`formview --reference --markdown`; do not edit.\n";
    for (std::size_t i = 0; i < Classes.size(); ++i) {
        const TClassSheet sheet = SheetOf(*Classes[i]);
        if (Format == TReferenceFormat::Markdown) {
            WriteMarkdown(Out, sheet);
        } else {
            if (i > 0) Out << "\n";
            WriteText(Out, sheet);
        }
    }
}

}  // namespace streaming
