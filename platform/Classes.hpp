#pragma once
// Base classes of the platform: objects, persistence, string lists, sets,
// notification events, exceptions and components.

#include <any>
#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

using String = std::string;

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
    // The class name as a form resource writes it ("TqxgwBasicLed").
    virtual String ClassName() const { return "TObject"; }
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// ---- exceptions ------------------------------------------------------------

class Exception : public std::runtime_error {
public:
    explicit Exception(const String& Msg) : std::runtime_error(Msg) {}
    String Message() const { return what(); }
};

#define QX_EXCEPTION(Name, Base)                                   \
    class Name : public Base {                                     \
    public:                                                        \
        explicit Name(const String& Msg) : Base(Msg) {}            \
    }

QX_EXCEPTION(EListError, Exception);
QX_EXCEPTION(EConvertError, Exception);
QX_EXCEPTION(EInOutError, Exception);
QX_EXCEPTION(EReadError, Exception);
QX_EXCEPTION(EInvalidGraphic, Exception);
QX_EXCEPTION(EInvalidOperation, Exception);
QX_EXCEPTION(EComponentError, Exception);
QX_EXCEPTION(EOutOfResources, Exception);
QX_EXCEPTION(EMathError, Exception);
QX_EXCEPTION(EZeroDivide, EMathError);
QX_EXCEPTION(EInvalidOp, EMathError);
QX_EXCEPTION(EOverflow, EMathError);
QX_EXCEPTION(EIntError, Exception);
QX_EXCEPTION(EDivByZero, EIntError);
QX_EXCEPTION(ERangeError, EIntError);
QX_EXCEPTION(EIntOverflow, EIntError);

#undef QX_EXCEPTION

// ---- setters -----------------------------------------------------------------

// The one shape of a property setter: an equal value changes nothing; a new
// one is stored and Show makes it seen (a repaint now or later, after what
// depends on the value has followed). Returns whether the value changed. A
// value that would make the control larger than the platform allows is
// refused: the field keeps its old value.
template <class T, class Show>
bool Change(T& Field, const std::type_identity_t<T>& Value, Show&& Shown) {
    if (Field == Value) return false;
    T old = std::exchange(Field, Value);
    try {
        Shown();
    } catch (const EOutOfResources&) {
        Field = std::move(old);
        throw;
    }
    return true;
}

// Holds Field at Value while the guard lives, then puts the old value back,
// also when an exception leaves the scope.
template <class T>
class TTemporaryValue {
public:
    TTemporaryValue(T& Field, T Value) : FField(Field), FOld(std::exchange(Field, std::move(Value))) {}
    ~TTemporaryValue() { FField = std::move(FOld); }
    TTemporaryValue(const TTemporaryValue&) = delete;
    TTemporaryValue& operator=(const TTemporaryValue&) = delete;

private:
    T& FField;
    T FOld;
};

// ---- persistence -------------------------------------------------------------

class TPersistent : public TObject {
public:
    String ClassName() const override { return "TPersistent"; }
    // Copies the settings of Source; the base raises EConvertError
    // ("Cannot assign a TX to a TY") as the platform does.
    virtual void Assign(TPersistent* Source);
};

// ---- sets --------------------------------------------------------------------

// A set of members of an enumeration with at most 64 members.
template <class E>
class TSet {
    static_assert(std::is_enum_v<E>);
    using Bits = std::uint64_t;
    static constexpr Bits Bit(E e) { return Bits{1} << static_cast<unsigned>(e); }
    explicit constexpr TSet(Bits bits) : FBits(bits) {}
    Bits FBits = 0;

public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> members) {
        for (E e : members) FBits |= Bit(e);
    }
    constexpr bool Contains(E e) const { return (FBits & Bit(e)) != 0; }
    constexpr TSet& Include(E e) { FBits |= Bit(e); return *this; }
    constexpr TSet& Exclude(E e) { FBits &= ~Bit(e); return *this; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr Bits Mask() const { return FBits; }
    static constexpr TSet FromMask(Bits bits) { return TSet(bits); }
    friend constexpr TSet operator+(TSet a, TSet b) { return TSet(a.FBits | b.FBits); }
    friend constexpr TSet operator-(TSet a, TSet b) { return TSet(a.FBits & ~b.FBits); }
    friend constexpr TSet operator*(TSet a, TSet b) { return TSet(a.FBits & b.FBits); }
    friend constexpr bool operator==(TSet a, TSet b) = default;
};

// ---- string list ---------------------------------------------------------------

// The strings are kept by the storage functions (Count, Strings,
// SetStrings, Insert, DeleteRange, Text, SetText and ReplaceItems); a list
// that keeps them otherwise overrides all of these.
class TStringList : public TPersistent {
public:
    String ClassName() const override { return "TStringList"; }
    void Assign(TPersistent* Source) override;

    int Add(const String& S);
    virtual void Insert(int Index, const String& S);
    void Delete(int Index);
    // Deletes Count strings from Index on in one step (one OnChange), so a
    // long list is trimmed in linear time.
    virtual void DeleteRange(int Index, int Count);
    void Clear();
    virtual int Count() const { return static_cast<int>(FItems.size()); }
    virtual String Strings(int Index) const;
    virtual void SetStrings(int Index, const String& S);
    int IndexOf(const String& S) const;
    // Lines joined with CR LF, each line terminated, as the platform writes.
    virtual String Text() const;
    // Splits at CR LF, LF or CR.
    virtual void SetText(String Value);

    TNotifyEvent OnChange;
    // Grows with every change of the items, whoever makes it: a reader that
    // keeps what it derived from the items knows when to derive it again.
    std::uint64_t Revision() const { return FRevision; }

protected:
    // Visits each line of Text, split at CR LF, LF or CR; a last line without
    // its end counts when it is not empty.
    template <class F>
    static void ForEachLine(std::string_view Text, F&& Line) {
        std::size_t start = 0;
        for (std::size_t i = 0; i < Text.size(); ++i) {
            const char c = Text[i];
            if (c != '\r' && c != '\n') continue;
            Line(Text.substr(start, i - start));
            if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
            start = i + 1;
        }
        if (start < Text.size()) Line(Text.substr(start));
    }
    // Raises the list's index error unless 0 <= Index <= Limit.
    void CheckIndex(int Index, int Limit) const;
    // Counts a change and tells OnChange.
    void Changed();
    // The items become Items, without a change counted.
    virtual void ReplaceItems(std::vector<String> Items) { FItems = std::move(Items); }

private:
    std::vector<String> FItems;
    std::uint64_t FRevision = 0;
};

// ---- components ------------------------------------------------------------------

enum class TComponentStateItem { csLoading, csReading, csWriting, csDestroying, csDesigning };
using TComponentState = TSet<TComponentStateItem>;

class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    String ClassName() const override { return "TComponent"; }

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int Index) const;
    TComponent* FindComponent(const String& AName) const;

    const String& Name() const { return FName; }
    virtual void SetName(const String& Value);
    int Tag() const { return FTag; }
    void SetTag(int Value) { FTag = Value; }

    TComponentState ComponentState() const { return FComponentState; }
    // Design-time mode has no designer here; code and tests switch it.
    void SetDesigning(bool Value);
    // The reader brackets a resource with these.
    void BeginLoading();
    void EndLoading();
    // Called once the resource's properties are applied.
    virtual void Loaded();

    // Published methods: handlers that a form resource binds by name. The
    // handler is stored as its exact event type (TNotifyEvent, ...).
    template <class F>
    void PublishMethod(const String& AName, F Handler) {
        FMethods.push_back({AName, std::any(std::move(Handler))});
    }
    // A method of the component's own class; its parameters make its event
    // type: PublishMethod("FormCreate", &TfmMain::FormCreate).
    template <class T, class... A>
    void PublishMethod(const String& AName, void (T::*Handler)(A...)) {
        T* self = static_cast<T*>(this);
        PublishMethod(AName, std::function<void(A...)>([self, Handler](A... Args) {
                          (self->*Handler)(std::forward<A>(Args)...);
                      }));
    }
    const std::any* MethodAddress(const String& AName) const;

protected:
    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);
    TComponentState FComponentState;

private:
    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    struct TMethodEntry {
        String Name;
        std::any Handler;
    };
    std::vector<TMethodEntry> FMethods;
    String FName;
    int FTag = 0;
};

// ---- threads ---------------------------------------------------------------------

// Forms and controls belong to the loop's thread, the program's main
// thread. Another thread hands work over with TThread::Queue or
// TThread::Synchronize; nothing else of the platform may be called from it.
//
// A thread of its own: derive, write Execute (which looks at Terminated()
// now and then), and Start it once built (a thread cannot start from its
// constructor: Execute is not there yet).
class TThread {
public:
    TThread();
    // Terminates, waits for Execute to end, and drops the calls it queued.
    virtual ~TThread();
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;

    void Start();
    // Asks Execute to end: Terminated() turns true.
    void Terminate() { FTerminated = true; }
    bool Terminated() const { return FTerminated; }
    bool Finished() const { return FFinished; }
    // Waits for Execute to end and returns its ReturnValue; on the loop's
    // thread the calls queued meanwhile run while it waits.
    int WaitFor();

    // Runs Proc on the loop's thread, after the calls queued before it
    // (in order, whichever thread queued them); the loop wakes for it.
    // Thread (may be nullptr) and Receiver say whose call it is: when the
    // thread or the component goes first, the call is dropped.
    static void Queue(TThread* Thread, std::function<void()> Proc, TComponent* Receiver = nullptr);
    // Queue, then wait until Proc ran (or was dropped); what it raised is
    // raised here. On the loop's thread Proc runs at once.
    static void Synchronize(TThread* Thread, std::function<void()> Proc, TComponent* Receiver = nullptr);
    static void RemoveQueuedEvents(TThread* Thread);
    static void RemoveQueuedEvents(TComponent* Receiver);
    static bool CurrentIsMainThread();

protected:
    virtual void Execute() = 0;
    void Queue(std::function<void()> Proc) { Queue(this, std::move(Proc)); }
    void Synchronize(std::function<void()> Proc) { Synchronize(this, std::move(Proc)); }
    int ReturnValue = 0;

private:
    std::thread FHandle;
    std::atomic<bool> FTerminated{false};
    std::atomic<bool> FFinished{false};
};

// The loop's side. Runs the calls queued so far, in order, on the loop's
// thread; true when any ran. A call that raises stops the rest, which run
// at the next check.
bool CheckSynchronize();
// How a loop that waits for input is woken when a call is queued (from
// any thread); the loop sets it, empty: no loop to wake.
void SetWakeMainThread(std::function<void()> Wake);

