/*
 * Converts values between resource text and typed properties, keeps the table of registered
 * classes, and follows dotted paths from a component to what they name. Text becomes a TValue
 * through the lexer, and the detail converters check its kind and range before a setter or method
 * receives it. The path functions find an object's class in the single registry by its
 * ClassName(), search that class and then its ancestors, and use the accessors stored at
 * registration. A class must therefore be registered before its objects can be addressed. Failed
 * conversions and lookups raise EPropertyError, with the expected form or the failing part in the
 * message.
 */
#include "platform/streaming/Registry.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/streaming/Lexer.hpp"

namespace streaming {

namespace {

String Joined(const std::vector<String>& Names) {
    String text;
    for (const String& name : Names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

bool IsControlChar(char C) {
    // Where char is signed, a UTF-8 byte is negative and would compare below the space; the cast
    // keeps such bytes out of the control range.
    const auto code = static_cast<unsigned char>(C);
    return code < ' ' || code == 127;
}

// Printable runs in quotes, control characters as #NN codes between them;
// other bytes (UTF-8 sequences included) stay as they are.
String QuotedString(const String& Text) {
    String out;
    // True while a quote is open. It must be closed before a # code and at the end: a, line feed,
    // line feed, b becomes 'a'#10#10'b'.
    bool quoted = false;
    for (const char c : Text) {
        if (IsControlChar(c)) {
            if (quoted) out += '\'';
            quoted = false;
            out += "#" + std::to_string(static_cast<unsigned char>(c));
            continue;
        }
        if (!quoted) out += '\'';
        quoted = true;
        out += c == '\'' ? "''" : String(1, c);
    }
    if (quoted) out += '\'';
    // Empty text opens no run, so the pair of quotes is written here; otherwise nothing would mark
    // it as a string.
    return out.empty() ? "''" : out;
}

// Never returns, which lets converters such as BooleanOf end with this call instead of a return
// statement.
[[noreturn]] void Expected(const String& What, const TValue& Found) {
    throw EPropertyError("expected " + What + ", found " + Abbreviated(FormatValue(Found)));
}

// The position found is the member's ordinal, which SetMaskOf also uses as its bit number; the
// first match wins, whatever its case.
int IndexOf(const std::vector<String>& Names, std::string_view Name) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (SameText(Names[i], Name)) return static_cast<int>(i);
    return -1;
}

TClassInfo* FindIn(const std::vector<std::unique_ptr<TClassInfo>>& Classes, std::string_view Name) {
    for (const auto& info : Classes)
        if (SameText(info->Name, Name)) return info.get();
    return nullptr;
}

}  // namespace

// ---- values ------------------------------------------------------------------------

String FormatValue(const TValue& Value) {
    switch (Value.Kind) {
        case TValue::TKind::Integer: return std::to_string(Value.Integer);
        case TValue::TKind::Ident: return Value.Text;
        case TValue::TKind::String: return QuotedString(Value.Text);
        case TValue::TKind::Set: return "[" + Joined(Value.Members) + "]";
        // A number keeps the text it was written with, so 2.50 is shown as 2.50; only a value
        // without text is formatted from the double.
        case TValue::TKind::Float: return Value.Text.empty() ? FloatToShortest(Value.Float) : Value.Text;
    }
    return {};
}

TValue ParseValue(std::string_view Text) {
    TLexer lexer(Text);
    TValue value = lexer.TakeValue();
    // Without this check "12 13" would pass as 12 and the rest would be silently dropped.
    if (lexer.Token() != TLexer::TToken::End) lexer.Fail("unexpected " + lexer.Describe() + " after the value");
    return value;
}

std::vector<TValue> ParseValues(std::string_view Text) {
    TLexer lexer(Text);
    std::vector<TValue> values;
    while (lexer.Token() != TLexer::TToken::End) values.push_back(lexer.TakeValue());
    return values;
}

// ---- classes -----------------------------------------------------------------------

const TPropInfo* TClassInfo::FindProperty(std::string_view Name) const {
    // The walk starts at the class itself, so a property published again by a descendant hides its
    // ancestor's. The result points into the Properties vector: registering the class again or
    // adding properties to it can leave the pointer dangling.
    for (const TClassInfo* info = this; info; info = info->Parent)
        for (const TPropInfo& prop : info->Properties)
            if (SameText(prop.Name, Name)) return &prop;
    return nullptr;
}

std::vector<const TClassInfo*> TClassInfo::Lineage() const {
    std::vector<const TClassInfo*> line;
    // The walk goes from child to parent, so inserting at the front puts the root first.
    for (const TClassInfo* info = this; info; info = info->Parent) line.insert(line.begin(), info);
    return line;
}

std::vector<const TPropInfo*> TClassInfo::AllProperties() const {
    std::vector<const TPropInfo*> properties;
    // A property that a descendant publishes again is listed twice, the ancestor's entry first,
    // whereas FindProperty returns the descendant's.
    for (const TClassInfo* info : Lineage())
        for (const TPropInfo& prop : info->Properties) properties.push_back(&prop);
    return properties;
}

const TMethodInfo* TClassInfo::FindMethod(std::string_view Name) const {
    // Only the name decides, so a descendant's method hides an ancestor's of the same name even
    // when their arguments differ; BindMethod checks the count afterwards.
    for (const TClassInfo* info = this; info; info = info->Parent)
        for (const TMethodInfo& method : info->Methods)
            if (SameText(method.Name, Name)) return &method;
    return nullptr;
}

bool TClassInfo::InheritsFrom(std::string_view ClassName) const {
    // The class itself is tested first, so it counts as inheriting from itself.
    for (const TClassInfo* info = this; info; info = info->Parent)
        if (SameText(info->Name, ClassName)) return true;
    return false;
}

TClassRegistry& TClassRegistry::Instance() {
    // Created on the first call, so registrations that run while other static objects are being
    // initialised find it ready.
    static TClassRegistry registry;
    return registry;
}

// A parent named before its own registration gets an empty entry that its
// registration fills in place, so registration order does not matter and
// descendants keep pointing at it.
TClassInfo& TClassRegistry::Add(const String& Name, const String& ParentName) {
    auto entry = [this](const String& name) -> TClassInfo& {
        if (TClassInfo* found = FindIn(FClasses, name)) return *found;
        // Each entry has its own heap allocation, so references and Parent pointers stay valid
        // when the vector grows, including the reference to the new class while its parent's entry
        // is added.
        FClasses.push_back(std::make_unique<TClassInfo>());
        FClasses.back()->Name = name;
        return *FClasses.back();
    };
    TClassInfo& info = entry(Name);
    const TClassInfo* parent = ParentName.empty() ? nullptr : &entry(ParentName);
    // Refuses a cycle before any field of the entry is changed. With A already under B, adding B
    // under A walks from A to B and throws; otherwise every search up the Parent chain could run
    // forever.
    for (const TClassInfo* ancestor = parent; ancestor; ancestor = ancestor->Parent)
        if (ancestor == &info) throw EComponentError("Class " + Name + " cannot descend from itself");
    // An entry found by a case-insensitive match may carry the spelling a descendant used; the
    // class's own registration decides it.
    info.Name = Name;
    info.Parent = parent;
    // A repeated registration reuses the entry, so the old factory and lists must go before
    // TRegistrar appends to them. The class is not creatable until Creatable() is called.
    info.Create = nullptr;
    info.Properties.clear();
    info.Methods.clear();
    return info;
}

const TClassInfo* TClassRegistry::Find(std::string_view Name) const {
    return FindIn(FClasses, Name);
}

const TClassInfo* TClassRegistry::ClassOf(const TObject* Object) const {
    // The exact class name must be registered: an unregistered descendant gives null, not its
    // nearest registered ancestor.
    return Object ? Find(Object->ClassName()) : nullptr;
}

std::vector<const TClassInfo*> TClassRegistry::Classes() const {
    std::vector<const TClassInfo*> classes;
    // Entries stand in the order their names first appeared; a parent first named by a descendant
    // comes right after that descendant.
    for (const auto& info : FClasses) classes.push_back(info.get());
    return classes;
}

// ---- misspelt names ----------------------------------------------------------------------

namespace {

// Optimal string alignment distance, ignoring case.
std::size_t EditDistance(std::string_view A, std::string_view B) {
    const auto lower = [](char C) { return static_cast<char>(std::tolower(static_cast<unsigned char>(C))); };
    const std::size_t n = B.size();
    // Three rows of the distance table are enough: current for the first i letters of A, previous
    // for i - 1 and before for i - 2. Column j stands for the first j letters of B.
    std::vector<std::size_t> before(n + 1), previous(n + 1), current(n + 1);
    // Row zero: building j letters from nothing takes j insertions. It is also the answer when A
    // is empty.
    for (std::size_t j = 0; j <= n; ++j) previous[j] = j;
    for (std::size_t i = 1; i <= A.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= n; ++j) {
            const bool same = lower(A[i - 1]) == lower(B[j - 1]);
            // The cheapest of dropping a letter of A, inserting one of B, or replacing one, which
            // is free when the letters match.
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
            // Two neighbours swapped cost one edit on top of the row two back, so "Widht" is 1
            // away from "Width" instead of 2.
            if (i > 1 && j > 1 && lower(A[i - 1]) == lower(B[j - 2]) && lower(A[i - 2]) == lower(B[j - 1]))
                current[j] = std::min(current[j], before[j - 2] + 1);
        }
        // Rotates the rows without copying. This order matters: before takes row i - 1, then
        // previous takes the row just filled, and current is left with old storage that the next
        // pass overwrites.
        before.swap(previous);
        previous.swap(current);
    }
    return previous[n];
}

}  // namespace

std::vector<String> NearestNames(std::string_view Name, const std::vector<String>& Candidates) {
    // A third of the name may be wrong, at least one letter of it.
    const std::size_t allowed = std::max<std::size_t>(1, Name.size() / 3);
    std::size_t best = allowed + 1;
    std::vector<String> nearest;
    for (const String& candidate : Candidates) {
        // Each letter of difference in length is an edit at least.
        const std::size_t apart = std::max(Name.size(), candidate.size()) - std::min(Name.size(), candidate.size());
        // Skips the full table when the lengths alone rule the candidate out; an equal figure goes
        // on, since it may still tie.
        if (apart > best) continue;
        const std::size_t distance = EditDistance(Name, candidate);
        if (distance > best) continue;
        // A strictly nearer name discards those collected so far, while a tie joins them. Once
        // three are held, later ties are dropped but a nearer name still replaces them all.
        if (distance < best) nearest.clear();
        best = distance;
        if (nearest.size() < 3) nearest.push_back(candidate);
    }
    return nearest;
}

String DidYouMean(std::string_view Name, const std::vector<String>& Candidates) {
    const std::vector<String> nearest = NearestNames(Name, Candidates);
    // Empty text lets callers append the result to a message unconditionally.
    if (nearest.empty()) return {};
    String text = "; did you mean ";
    // Three names read "A, B or C" and two read "A or B": only the last of several gets " or ".
    for (std::size_t i = 0; i < nearest.size(); ++i)
        text += (i == 0 ? "" : i + 1 == nearest.size() ? " or " : ", ") + nearest[i];
    return text + "?";
}

// ---- conversions -------------------------------------------------------------------------

namespace detail {

String ExpectedKind(TPropKind Kind) {
    switch (Kind) {
        case TPropKind::Integer: return "an integer";
        case TPropKind::Float: return "a number";
        case TPropKind::Boolean: return "True or False";
        case TPropKind::String: return "a string";
        case TPropKind::Color: return "a colour";
        case TPropKind::Enum: return "an enumeration member";
        case TPropKind::Set: return "a set";
        case TPropKind::Object: return "a property of the sub-object";
        case TPropKind::Event: return "a handler name";
        case TPropKind::Strings: return "a string list";
    }
    return {};
}

void WrongKind(TPropKind Kind) {
    throw EPropertyError("expected " + ExpectedKind(Kind));
}

std::int64_t IntegerOf(const TValue& Value) {
    // A Float value is refused even when it is whole, so 2.0 does not pass for 2.
    if (Value.Kind != TValue::TKind::Integer) Expected(ExpectedKind(TPropKind::Integer), Value);
    return Value.Integer;
}

std::int64_t IntegerIn(const TValue& Value, std::int64_t Min, std::int64_t Max) {
    // The kind is checked first, because other kinds hold 0 in Integer and would pass many ranges.
    // Both bounds are allowed: for 0..65535, 65535 passes and 65536 is refused.
    const std::int64_t value = IntegerOf(Value);
    if (value < Min || value > Max)
        throw EPropertyError("expected a number from " + std::to_string(Min) + " to " + std::to_string(Max) +
                             ", found " + std::to_string(value));
    return value;
}

bool BooleanOf(const TValue& Value) {
    // Only identifiers count: the number 1 and the quoted string 'True' are both refused.
    if (Value.Kind == TValue::TKind::Ident) {
        if (SameText(Value.Text, "True")) return true;
        if (SameText(Value.Text, "False")) return false;
    }
    Expected(ExpectedKind(TPropKind::Boolean), Value);
}

// Returns a reference into Value, so the result must not outlive it.
const String& StringOf(const TValue& Value) {
    if (Value.Kind != TValue::TKind::String) Expected(ExpectedKind(TPropKind::String), Value);
    return Value.Text;
}

// A colour is a colour name or a 32-bit number, signed (system colours are
// negative) or unsigned ($80000005).
TColor ColorOf(const TValue& Value) {
    TColor color = clBlack;
    // An unknown name falls through to the error at the end, since its kind is not Integer.
    if (Value.Kind == TValue::TKind::Ident && IdentToColor(Value.Text, color)) return color;
    const bool fits = Value.Integer >= INT32_MIN && Value.Integer <= static_cast<std::int64_t>(UINT32_MAX);
    // Going through 32 bits unsigned and then signed makes both spellings one colour: $80000005 is
    // 2147483653 and becomes -2147483643.
    if (Value.Kind == TValue::TKind::Integer && fits)
        return static_cast<TColor>(static_cast<std::int32_t>(static_cast<std::uint32_t>(Value.Integer)));
    Expected(ExpectedKind(TPropKind::Color), Value);
}

TValue ColorValue(TColor Color) {
    String name;
    if (ColorToIdent(Color, name)) return TValue::OfIdent(name);
    // A colour without a name is written as a signed number, which ColorOf accepts back.
    return TValue::OfInteger(static_cast<std::int32_t>(Color));
}

int OrdinalOf(const TValue& Value, const std::vector<String>& Names) {
    // Anything but an identifier gets -1 and so the same error, which lists every allowed name.
    // TRegistrar::Enum casts the ordinal straight to the enumeration, so Names must follow its
    // order.
    const int ordinal = Value.Kind == TValue::TKind::Ident ? IndexOf(Names, Value.Text) : -1;
    if (ordinal < 0) Expected("one of " + Joined(Names), Value);
    return ordinal;
}

std::uint64_t SetMaskOf(const TValue& Value, const std::vector<String>& Names) {
    const String expected = "a set of " + Joined(Names);
    if (Value.Kind != TValue::TKind::Set) Expected(expected, Value);
    std::uint64_t mask = 0;
    for (const String& member : Value.Members) {
        const int ordinal = IndexOf(Names, member);
        // Wraps the unknown member as an identifier so that the message shows that member and not
        // the whole set.
        if (ordinal < 0) Expected(expected, TValue::OfIdent(member));
        // Members with ordinals 0 and 2 give 1 + 4 = 5; naming a member twice changes nothing.
        mask |= std::uint64_t{1} << ordinal;
    }
    return mask;
}

double FloatOf(const TValue& Value) {
    if (Value.Kind == TValue::TKind::Float) return Value.Float;
    if (Value.Kind == TValue::TKind::Integer) return static_cast<double>(Value.Integer);
    Expected("a number", Value);
}

float SingleOf(const TValue& Value) {
    // Converted directly, since passing through a double could round a large integer twice. No
    // 64-bit integer exceeds the range of a float.
    if (Value.Kind == TValue::TKind::Integer) return static_cast<float>(Value.Integer);
    // Also refuses the other kinds, so the text of an identifier or a string is never scanned as a
    // number below.
    const double value = FloatOf(Value);
    // Rounded from the text where there is one, so that the value is rounded once.
    const float single = Value.Text.empty() ? ScanDecimal<float>(FloatToShortest(value)).Value
                                            : ScanDecimal<float>(Value.Text).Value;
    // A number too large for a float shows up as infinity after the scan and is refused here, not
    // stored.
    if (std::isinf(single)) {
        const String limit = FloatToShortest(std::numeric_limits<float>::max());
        throw EPropertyError("expected a number from -" + limit + " to " + limit + ", found " +
                             Abbreviated(FormatValue(Value)));
    }
    return single;
}

void WrongArgument(std::size_t Index, const EPropertyError& Error) {
    // Index counts from 0 and the message from 1, so the second argument is reported as "argument
    // 2: ...".
    throw EPropertyError("argument " + std::to_string(Index + 1) + ": " + Error.Message());
}

TValue SetValue(std::uint64_t Mask, const std::vector<String>& Names) {
    std::vector<String> members;
    // The reverse of SetMaskOf: mask 5 over A, B, C gives [A, C], and bits without a name are left
    // out. The limit of 64 is needed because shifting a 64-bit value by 64 is undefined.
    for (std::size_t i = 0; i < Names.size() && i < 64; ++i)
        if (Mask & (std::uint64_t{1} << i)) members.push_back(Names[i]);
    return TValue::OfSet(std::move(members));
}

}  // namespace detail

// ---- property paths ------------------------------------------------------------------------

namespace {

// What a resource or a script may set or read on the class.
std::vector<String> PropertyNames(const TClassInfo& Info) {
    std::vector<String> names;
    for (const TPropInfo* prop : Info.AllProperties()) names.push_back(prop->Name);
    return names;
}

}  // namespace

TPropertyTarget ResolveProperty(TObject* Object, const String& ObjectName, std::string_view Path) {
    String where = ObjectName;
    // Each pass resolves one part of the path. For "Light.ActiveColor" the first finds Light and
    // moves Object to that sub-object, and the second finds ActiveColor there and returns. The
    // starting Object must not be null.
    for (;;) {
        const std::size_t dot = Path.find('.');
        const std::string_view part = Path.substr(0, dot);
        // Catches an empty path, a doubled dot and a trailing one: "Light." leaves nothing for the
        // second pass.
        if (part.empty()) throw EPropertyError("expected a property name after " + Abbreviated(where));
        // Looked up anew on every pass, because a sub-object has a class of its own that must be
        // registered too.
        const TClassInfo* info = TClassRegistry::Instance().ClassOf(Object);
        if (!info) throw EPropertyError("class " + Object->ClassName() + " is not registered");
        const TPropInfo* prop = info->FindProperty(part);
        if (!prop)
            throw EPropertyError(Abbreviated(where) + " has no property " + Abbreviated(part) +
                                 DidYouMean(part, PropertyNames(*info)));
        // The last part is returned whatever its kind; ValueTarget and ListValue check whether it
        // can be used.
        if (dot == std::string_view::npos) return {Object, prop};
        where += "." + prop->Name;
        // SubObject is filled in only for Object properties, and calling an empty std::function
        // would throw std::bad_function_call instead of this message.
        if (prop->Kind != TPropKind::Object) throw EPropertyError(where + " has no properties");
        Object = prop->SubObject(Object);
        if (!Object) throw EPropertyError(where + " is not assigned");
        Path.remove_prefix(dot + 1);
    }
}

namespace {

// The component that Path starts with (its name up to the first dot, or
// Root's own name) and the rest of Path; Form shows the expected shape.
std::pair<TComponent*, std::string_view> SplitComponent(TComponent* Root, std::string_view Path, const char* Form) {
    const std::size_t dot = Path.find('.');
    // The dot must follow at least one character, so both "Button1" and ".Left" are refused.
    if (dot == std::string_view::npos || dot == 0)
        throw EPropertyError(String("expected ") + Form + ", found " + Abbreviated(Path));
    const String name(Path.substr(0, dot));
    TComponent* component = Root->FindComponent(name);
    // Root's own name is tried second, so a component found under the same name takes precedence.
    if (!component && SameText(name, Root->Name())) component = Root;
    if (!component) throw EPropertyError("unknown component " + Abbreviated(name));
    // The rest is a view into the caller's text and may hold more dots: "Meter1.Light.ActiveColor"
    // leaves "Light.ActiveColor".
    return {component, Path.substr(dot + 1)};
}

TPropertyTarget Target(TComponent* Root, std::string_view Path) {
    const auto [component, rest] = SplitComponent(Root, Path, "NAME.PROPERTY");
    return ResolveProperty(component, component->Name(), rest);
}

// A readable and writable property named "Component.Prop.Sub" under Root.
TPropertyTarget ValueTarget(TComponent* Root, std::string_view Path) {
    const TPropertyTarget target = Target(Root, Path);
    // String lists, sub-objects and events are registered without Get and Set, so they must be
    // turned away here before GetProperty or SetProperty calls an empty function.
    if (target.Info->Kind == TPropKind::Strings)
        throw EPropertyError(Abbreviated(Path) + " is a string list: read " + Abbreviated(Path) + ".Count or " +
                             Abbreviated(Path) + "[N]");
    if (target.Info->Kind == TPropKind::Object || target.Info->Kind == TPropKind::Event)
        throw EPropertyError(Abbreviated(Path) + " is not a value");
    return target;
}

// "Component.List.Count" or "Component.List[N]" of a published string list;
// none when Path names no string list.
std::optional<TValue> ListValue(TComponent* Root, std::string_view Path) {
    constexpr std::string_view kCount = ".Count";
    const bool count = Path.size() > kCount.size() && SameText(Path.substr(Path.size() - kCount.size()), kCount);
    const std::size_t open = Path.rfind('[');
    if (!count && (!Path.ends_with(']') || open == std::string_view::npos)) return std::nullopt;
    const std::string_view list = Path.substr(0, count ? Path.size() - kCount.size() : open);
    // "List1.Count" leaves just "List1", which names no property. Returning none lets GetProperty
    // read an ordinary property called Count.
    if (list.find('.') == std::string_view::npos) return std::nullopt;
    const TPropertyTarget target = Target(Root, list);
    // A sub-object may publish a Count of its own, so a path that ends this way without naming a
    // list goes back to the normal lookup.
    if (target.Info->Kind != TPropKind::Strings) return std::nullopt;
    const TStringList* strings = target.Info->List(target.Object);
    if (!strings) throw EPropertyError(String(list) + " is not assigned");
    if (count) return TValue::OfInteger(strings->Count());
    // Leaves out both brackets: in "A.B[12]" the length is 7 and open is 3, so 7 - 3 - 2 = 2
    // digits are taken.
    const std::string_view digits = Path.substr(open + 1, Path.size() - open - 2);
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // from_chars stops at the first character it cannot use and reports success for "1x", so the
    // end must be compared too. Empty brackets and numbers too large for an int come back as
    // errors.
    if (error != std::errc() || end != digits.data() + digits.size())
        throw EPropertyError("expected an index in " + Abbreviated(Path) + ", found '" + Abbreviated(digits) + "'");
    return TValue::OfString(strings->Strings(index));
}

}  // namespace

TValue GetProperty(TComponent* Root, std::string_view Path) {
    // Must come before ValueTarget, which refuses string lists and would look for "Items[2]" as a
    // property name.
    if (std::optional<TValue> item = ListValue(Root, Path)) return *item;
    const TPropertyTarget target = ValueTarget(Root, Path);
    return target.Info->Get(target.Object);
}

void SetProperty(TComponent* Root, std::string_view Path, const TValue& Value) {
    // ListValue is not consulted, so list items and counts can be read through a path but not set.
    const TPropertyTarget target = ValueTarget(Root, Path);
    target.Info->Set(target.Object, Value);
}

TMethodInfo::TCall BindMethod(TComponent* Root, std::string_view Path, const std::vector<TValue>& Arguments) {
    const auto [component, name] = SplitComponent(Root, Path, "NAME.METHOD");
    const TClassInfo* info = TClassRegistry::Instance().ClassOf(component);
    if (!info) throw EPropertyError("class " + component->ClassName() + " is not registered");
    // The whole rest of the path is taken as the method name, so methods of sub-objects cannot be
    // reached with further dots.
    const TMethodInfo* method = info->FindMethod(name);
    if (!method) throw EPropertyError(component->Name() + " has no method " + Abbreviated(name));
    // Must precede Bind, which picks arguments by position without checking that they exist.
    if (Arguments.size() != method->ArgumentKinds.size()) {
        const std::size_t n = method->ArgumentKinds.size();
        throw EPropertyError(component->Name() + "." + method->Name + " takes " + std::to_string(n) +
                             (n == 1 ? " argument" : " arguments") + ", not " + std::to_string(Arguments.size()));
    }
    // Arguments are converted now, so a wrong kind is reported before anything runs. The returned
    // call keeps its own copies of them but only a plain pointer to the component, which must
    // still exist when the call is made.
    return method->Bind(component, Arguments);
}

}  // namespace streaming
