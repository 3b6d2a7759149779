#pragma once
// The published-property registry: each class registers its published
// properties once (name, getter, setter, kind), so that the form-resource
// reader and the script runner can create components by class name and set
// or read any property by its name.

#include <any>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Classes.hpp"
#include "platform/Graphics.hpp"
#include "platform/SysUtils.hpp"

namespace streaming {

// A value as a form resource or a script writes it.
struct TValue {
    enum class TKind { Integer, Ident, String, Set, Float };
    TKind Kind = TKind::Integer;
    std::int64_t Integer = 0;
    // Identifier, string contents, or a number's text as written (so that a
    // 32-bit property rounds the text itself, not its 64-bit value).
    String Text;
    std::vector<String> Members;  // set members
    double Float = 0;

    static TValue OfInteger(std::int64_t V) { return {TKind::Integer, V, {}, {}, 0}; }
    static TValue OfIdent(String V) { return {TKind::Ident, 0, std::move(V), {}, 0}; }
    static TValue OfString(String V) { return {TKind::String, 0, std::move(V), {}, 0}; }
    static TValue OfSet(std::vector<String> V) { return {TKind::Set, 0, {}, std::move(V), 0}; }
    static TValue OfFloat(double V, String Text = {}) { return {TKind::Float, 0, std::move(Text), {}, V}; }
    // The shortest text that reads back as the same value.
    static TValue OfFloat(float V) { return OfFloat(V, FloatToShortest(V)); }
    static TValue OfDouble(double V) { return OfFloat(V, FloatToShortest(V)); }
};

// The value in resource syntax: 12, clRed, 'it''s'#13'x', [stLeft, stBottom], 2.5.
String FormatValue(const TValue& Value);
// Parses one complete value in resource syntax; throws EReadError naming
// what was expected.
TValue ParseValue(std::string_view Text);
// Parses the values written one after another (script arguments).
std::vector<TValue> ParseValues(std::string_view Text);

// Raised by a property setter for a value of the wrong kind; the message says
// what was expected ("expected an integer"). Readers add file and line.
class EPropertyError : public Exception {
public:
    explicit EPropertyError(const String& Msg) : Exception(Msg) {}
};

enum class TPropKind { Integer, Float, Boolean, String, Color, Enum, Set, Object, Event, Strings };

struct TPropInfo {
    String Name;
    TPropKind Kind = TPropKind::Integer;
    std::function<TValue(TObject*)> Get;               // all kinds but Object and Event
    std::function<void(TObject*, const TValue&)> Set;  // all kinds but Object and Event
    std::function<TPersistent*(TObject*)> SubObject;   // Object
    std::function<TStringList*(TObject*)> List;        // Strings
    std::vector<String> Members;                       // Enum and Set: the names, in order
    // Integer: the range of the property's type where it is narrower than
    // 32 bits signed (a Word holds 0..65535); none otherwise.
    std::optional<std::pair<std::int64_t, std::int64_t>> Range;
    // Event: attaches a handler that the form offers under a name (the exact
    // event type in a std::any); false when the handler's type does not fit.
    std::function<bool(TObject*, const std::any&)> BindMethod;
    // Event: attaches a watcher that receives the sender, whatever the
    // event's other parameters are.
    std::function<void(TObject*, TNotifyEvent)> BindWatcher;
};

// A published method that scripts call by name.
struct TMethodInfo {
    // A call with its arguments converted, ready to run: the method's result,
    // none for a procedure.
    using TCall = std::function<std::optional<TValue>()>;
    String Name;
    // What each argument and the result are, as a reference names them
    // ("integer", "number", "string", "Boolean", "colour"); no result: a procedure.
    std::vector<String> ArgumentKinds;
    std::optional<String> ResultKind;
    // Converts the arguments (EPropertyError for one of the wrong kind).
    std::function<TCall(TObject*, const std::vector<TValue>&)> Bind;
};

struct TClassInfo {
    String Name;
    const TClassInfo* Parent = nullptr;
    std::function<TComponent*(TComponent* Owner)> Create;  // empty: not creatable
    std::vector<TPropInfo> Properties;
    std::vector<TMethodInfo> Methods;

    // Search this class and its ancestors; names compare case-insensitively.
    const TPropInfo* FindProperty(std::string_view Name) const;
    // The root class first, this one last.
    std::vector<const TClassInfo*> Lineage() const;
    // Every published property, the ancestors' first, in published order.
    std::vector<const TPropInfo*> AllProperties() const;
    const TMethodInfo* FindMethod(std::string_view Name) const;
    bool InheritsFrom(std::string_view ClassName) const;
};

class TClassRegistry {
public:
    static TClassRegistry& Instance();
    // Registers a class (again: replaces its factory, properties and methods).
    TClassInfo& Add(const String& Name, const String& ParentName);
    const TClassInfo* Find(std::string_view Name) const;
    // The registered class of an object, by its ClassName().
    const TClassInfo* ClassOf(const TObject* Object) const;
    // Every registered class, in the order of registration.
    std::vector<const TClassInfo*> Classes() const;

private:
    std::vector<std::unique_ptr<TClassInfo>> FClasses;
};

// The names among Candidates nearest to a misspelt Name (case-insensitive
// edit distance, a swap of neighbours counting as one edit), at most three,
// in Candidates' order; none when no name is near enough to be meant.
std::vector<String> NearestNames(std::string_view Name, const std::vector<String>& Candidates);
// "; did you mean A or B?" for the nearest names, "" when there are none.
String DidYouMean(std::string_view Name, const std::vector<String>& Candidates);

// ---- typed registration ---------------------------------------------------------

namespace detail {

String ExpectedKind(TPropKind Kind);
[[noreturn]] void WrongKind(TPropKind Kind);
std::int64_t IntegerOf(const TValue& Value);
// An integer within Min..Max ("expected a number from Min to Max" otherwise).
std::int64_t IntegerIn(const TValue& Value, std::int64_t Min, std::int64_t Max);
bool BooleanOf(const TValue& Value);
const String& StringOf(const TValue& Value);
TColor ColorOf(const TValue& Value);
TValue ColorValue(TColor Color);
int OrdinalOf(const TValue& Value, const std::vector<String>& Names);
std::uint64_t SetMaskOf(const TValue& Value, const std::vector<String>& Names);
TValue SetValue(std::uint64_t Mask, const std::vector<String>& Names);
double FloatOf(const TValue& Value);
// A number rounded to 32 bits; beyond that range it is refused.
float SingleOf(const TValue& Value);
// A floating-point value of type T (float or double).
template <class T>
T FloatIn(const TValue& Value) {
    if constexpr (std::is_same_v<T, float>)
        return SingleOf(Value);
    else
        return static_cast<T>(FloatOf(Value));
}

// A method argument of type T from a script value.
template <class T>
std::remove_cvref_t<T> ArgumentOf(const TValue& Value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, String>)
        return StringOf(Value);
    else if constexpr (std::is_same_v<V, bool>)
        return BooleanOf(Value);
    else if constexpr (std::is_same_v<V, TColor>)
        return ColorOf(Value);
    else if constexpr (std::is_integral_v<V>)
        return static_cast<V>(IntegerIn(Value, std::numeric_limits<V>::min(), std::numeric_limits<V>::max()));
    else {
        static_assert(std::is_floating_point_v<V>, "a published method takes strings, numbers, Booleans or colours");
        return FloatIn<V>(Value);
    }
}

// What a method argument or result of type T is called in a reference.
template <class T>
String KindName() {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_convertible_v<V, String>)
        return "string";
    else if constexpr (std::is_same_v<V, bool>)
        return "Boolean";
    else if constexpr (std::is_same_v<V, TColor>)
        return "colour";
    else if constexpr (std::is_integral_v<V>)
        return "integer";
    else
        return "number";
}

// A method's result as a script value.
template <class R>
TValue ResultValue(const R& Result) {
    if constexpr (std::is_convertible_v<R, String>)
        return TValue::OfString(String(Result));
    else if constexpr (std::is_same_v<R, bool>)
        return TValue::OfIdent(Result ? "True" : "False");
    else if constexpr (std::is_same_v<R, TColor>)
        return ColorValue(Result);
    else if constexpr (std::is_integral_v<R>)
        return TValue::OfInteger(static_cast<std::int64_t>(Result));
    else if constexpr (std::is_same_v<R, float>)
        return TValue::OfFloat(Result);
    else
        return TValue::OfDouble(static_cast<double>(Result));
}

[[noreturn]] void WrongArgument(std::size_t Index, const EPropertyError& Error);

template <class T>
std::remove_cvref_t<T> ArgumentAt(const std::vector<TValue>& Values, std::size_t Index) {
    try {
        return ArgumentOf<T>(Values[Index]);
    } catch (const EPropertyError& e) {
        WrongArgument(Index, e);
    }
}

// Converts the arguments in order, naming the one that fails.
template <class... A, std::size_t... I>
std::tuple<std::remove_cvref_t<A>...> ArgumentsOf(const std::vector<TValue>& Values, std::index_sequence<I...>) {
    return {ArgumentAt<A>(Values, I)...};
}

template <class C>
C* As(TObject* Object) {
    return static_cast<C*>(Object);
}

}  // namespace detail

// Fluent registration of a class's published properties:
//
//   TRegistrar<TqxVuMeter>("TqxVuMeter", "TGraphicControl").Creatable()
//       .Integer("LeftValue", &TqxVuMeter::LeftValue, &TqxVuMeter::SetLeftValue)
//       .Enum("MeterType", &TqxVuMeter::MeterType, &TqxVuMeter::SetMeterType,
//             {"vtStereo", "vtMonoL", "vtMonoR", "vtMonoLR"});
template <class C>
class TRegistrar {
public:
    TRegistrar(const String& Name, const String& ParentName)
        : FInfo(TClassRegistry::Instance().Add(Name, ParentName)) {}

    TRegistrar& Creatable() {
        FInfo.Create = [](TComponent* Owner) -> TComponent* { return new C(Owner); };
        return *this;
    }

    template <class G, class S>
    TRegistrar& Integer(const String& Name, G Get, S Set) {
        using V = std::remove_cvref_t<decltype(std::invoke(std::declval<G>(), std::declval<C*>()))>;
        Add(Name, TPropKind::Integer,
                   [Get](TObject* o) { return TValue::OfInteger(static_cast<std::int64_t>(std::invoke(Get, detail::As<C>(o)))); },
                   [Set](TObject* o, const TValue& v) {
                       // Values that the property's type cannot hold are refused, not wrapped.
                       const std::int64_t value = detail::IntegerIn(v, std::numeric_limits<V>::min(),
                                                                    std::numeric_limits<V>::max());
                       std::invoke(Set, detail::As<C>(o), static_cast<V>(value));
                   });
        constexpr std::int64_t least = std::numeric_limits<V>::min(), most = std::numeric_limits<V>::max();
        constexpr bool narrow = least > INT32_MIN || most < INT32_MAX;
        if constexpr (narrow)
            FInfo.Properties.back().Range = {least, most};
        return *this;
    }

    // A Single (float) or Double property: decimal values, read back in the
    // shortest text that gives the same value.
    template <class G, class S>
    TRegistrar& Float(const String& Name, G Get, S Set) {
        using V = std::remove_cvref_t<decltype(std::invoke(std::declval<G>(), std::declval<C*>()))>;
        static_assert(std::is_same_v<V, float> || std::is_same_v<V, double>, "a Single or a Double");
        return Add(Name, TPropKind::Float,
                   [Get](TObject* o) {
                       const V value = std::invoke(Get, detail::As<C>(o));
                       return TValue::OfFloat(static_cast<double>(value), FloatToShortest(value));
                   },
                   [Set](TObject* o, const TValue& v) { std::invoke(Set, detail::As<C>(o), detail::FloatIn<V>(v)); });
    }

    template <class G, class S>
    TRegistrar& Boolean(const String& Name, G Get, S Set) {
        return Add(Name, TPropKind::Boolean,
                   [Get](TObject* o) { return TValue::OfIdent(std::invoke(Get, detail::As<C>(o)) ? "True" : "False"); },
                   [Set](TObject* o, const TValue& v) { std::invoke(Set, detail::As<C>(o), detail::BooleanOf(v)); });
    }

    template <class G, class S>
    TRegistrar& Str(const String& Name, G Get, S Set) {
        return Add(Name, TPropKind::String,
                   [Get](TObject* o) { return TValue::OfString(String(std::invoke(Get, detail::As<C>(o)))); },
                   [Set](TObject* o, const TValue& v) { std::invoke(Set, detail::As<C>(o), detail::StringOf(v)); });
    }

    template <class G, class S>
    TRegistrar& Color(const String& Name, G Get, S Set) {
        return Add(Name, TPropKind::Color,
                   [Get](TObject* o) { return detail::ColorValue(std::invoke(Get, detail::As<C>(o))); },
                   [Set](TObject* o, const TValue& v) { std::invoke(Set, detail::As<C>(o), detail::ColorOf(v)); });
    }

    // Names are the members in ordinal order.
    template <class G, class S>
    TRegistrar& Enum(const String& Name, G Get, S Set, std::initializer_list<const char*> Names) {
        using E = std::remove_cvref_t<decltype(std::invoke(std::declval<G>(), std::declval<C*>()))>;
        std::vector<String> names(Names.begin(), Names.end());
        Add(Name, TPropKind::Enum,
            [Get, names](TObject* o) {
                return TValue::OfIdent(names.at(static_cast<std::size_t>(std::invoke(Get, detail::As<C>(o)))));
            },
            [Set, names](TObject* o, const TValue& v) {
                std::invoke(Set, detail::As<C>(o), static_cast<E>(detail::OrdinalOf(v, names)));
            });
        FInfo.Properties.back().Members = names;
        return *this;
    }

    template <class G, class S>
    TRegistrar& Set(const String& Name, G Get, S Set, std::initializer_list<const char*> Names) {
        using T = std::remove_cvref_t<decltype(std::invoke(std::declval<G>(), std::declval<C*>()))>;
        std::vector<String> names(Names.begin(), Names.end());
        Add(Name, TPropKind::Set,
            [Get, names](TObject* o) { return detail::SetValue(std::invoke(Get, detail::As<C>(o)).Mask(), names); },
            [Set, names](TObject* o, const TValue& v) {
                std::invoke(Set, detail::As<C>(o), T::FromMask(detail::SetMaskOf(v, names)));
            });
        FInfo.Properties.back().Members = names;
        return *this;
    }

    // A sub-object whose own registered properties are set through dotted
    // names ("Light.ActiveColor").
    template <class G>
    TRegistrar& Object(const String& Name, G Get) {
        NewProperty(Name, TPropKind::Object).SubObject = [Get](TObject* o) -> TPersistent* {
            return std::invoke(Get, detail::As<C>(o));
        };
        return *this;
    }

    // An identifier naming another component of the form
    // ("ActivePage = tsVumeter"); the getter and setter take the name.
    template <class G, class S>
    TRegistrar& ComponentRef(const String& Name, G Get, S Set) {
        return Add(Name, TPropKind::Enum,
                   [Get](TObject* o) { return TValue::OfIdent(String(std::invoke(Get, detail::As<C>(o)))); },
                   [Set](TObject* o, const TValue& v) {
                       if (v.Kind != TValue::TKind::Ident) throw EPropertyError("expected a component name");
                       std::invoke(Set, detail::As<C>(o), v.Text);
                   });
    }

    // A string list that scripts read as "Name.Count" and "Name[N]".
    template <class G>
    TRegistrar& Strings(const String& Name, G Get) {
        NewProperty(Name, TPropKind::Strings).List = [Get](TObject* o) -> TStringList* {
            return std::invoke(Get, detail::As<C>(o));
        };
        return *this;
    }

    // A published method that scripts call ("call Graph1.AddValues 1 2.5"):
    // it takes strings, numbers, Booleans or colours and returns nothing or one of them.
    template <class R, class... A>
    TRegistrar& Method(const String& Name, R (C::*Function)(A...)) {
        return AddMethod<R, A...>(Name, Function);
    }
    template <class R, class... A>
    TRegistrar& Method(const String& Name, R (C::*Function)(A...) const) {
        return AddMethod<R, A...>(Name, Function);
    }
    // A function that serves scripts on the class's behalf, for a method
    // whose own arguments scripts cannot write (an array to fill, say).
    template <class R, class... A>
    TRegistrar& Method(const String& Name, R (*Function)(C*, A...)) {
        return AddMethod<R, A...>(Name, Function);
    }

    // An event field: std::function<void(TObject* Sender, ...)>.
    template <class F>
    TRegistrar& Event(const String& Name, F C::*Field) {
        TPropInfo& info = NewProperty(Name, TPropKind::Event);
        info.BindMethod = [Field](TObject* o, const std::any& handler) {
            const F* method = std::any_cast<F>(&handler);
            if (!method) return false;
            detail::As<C>(o)->*Field = *method;
            return true;
        };
        info.BindWatcher = [Field](TObject* o, TNotifyEvent watcher) {
            detail::As<C>(o)->*Field = F([watcher](TObject* sender, auto&&...) { watcher(sender); });
        };
        return *this;
    }

private:
    template <class R, class... A, class F>
    TRegistrar& AddMethod(const String& Name, F Function) {
        TMethodInfo info;
        info.Name = Name;
        info.ArgumentKinds = {detail::KindName<A>()...};
        if constexpr (!std::is_void_v<R>) info.ResultKind = detail::KindName<R>();
        info.Bind = [Function](TObject* o, const std::vector<TValue>& values) -> TMethodInfo::TCall {
            auto arguments = detail::ArgumentsOf<A...>(values, std::index_sequence_for<A...>{});
            C* object = detail::As<C>(o);
            return [Function, object, arguments]() -> std::optional<TValue> {
                auto call = [&](const auto&... a) -> decltype(auto) { return std::invoke(Function, object, a...); };
                if constexpr (std::is_void_v<R>) {
                    std::apply(call, arguments);
                    return std::nullopt;
                } else {
                    return detail::ResultValue(std::apply(call, arguments));
                }
            };
        };
        FInfo.Methods.push_back(std::move(info));
        return *this;
    }

    template <class Getter, class Setter>
    TRegistrar& Add(const String& Name, TPropKind Kind, Getter Get, Setter Set) {
        TPropInfo& info = NewProperty(Name, Kind);
        info.Get = std::move(Get);
        info.Set = std::move(Set);
        return *this;
    }

    TPropInfo& NewProperty(const String& Name, TPropKind Kind) {
        TPropInfo& info = FInfo.Properties.emplace_back();
        info.Name = Name;
        info.Kind = Kind;
        return info;
    }

    TClassInfo& FInfo;
};

// ---- property paths -------------------------------------------------------------------

// The object and property that "Prop.Sub" names under Object; ObjectName
// stands for Object in error messages (EPropertyError).
struct TPropertyTarget {
    TObject* Object = nullptr;
    const TPropInfo* Info = nullptr;
};
TPropertyTarget ResolveProperty(TObject* Object, const String& ObjectName, std::string_view Path);

// Resolves "Name.Prop.Sub" under Root (Name is a component owned by Root, or
// Root's own name) and reads or writes it through the registry. Errors raise
// EPropertyError with a message naming the part that failed.
// A published string list reads as "Name.List.Count" and "Name.List[N]".
TValue GetProperty(TComponent* Root, std::string_view Path);
void SetProperty(TComponent* Root, std::string_view Path, const TValue& Value);

// The published method "Name.Method" under Root, bound to Arguments: a
// wrong name, count or kind of argument raises EPropertyError; the call
// itself raises what the method raises.
TMethodInfo::TCall BindMethod(TComponent* Root, std::string_view Path, const std::vector<TValue>& Arguments);

}  // namespace streaming
