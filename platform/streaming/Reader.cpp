/*
 * Builds a component tree from form text by recursive descent over TLexer's tokens. ReadBody
 * handles one object up to its "end", passing each entry to ReadProperty or to ReadChild, which
 * creates the component and calls ReadBody again. FCreated lists the created children in file
 * order and serves both outcomes: FinishLoading ends their loading and calls Loaded, while Discard
 * deletes them after a failure. Errors travel up as ESyntaxError with a line, and the public
 * functions turn them into EReadError with the file name in front.
 */
#include "platform/streaming/Reader.hpp"

#include <fstream>
#include <sstream>

#include "platform/Controls.hpp"
#include "platform/streaming/Lexer.hpp"
#include "platform/streaming/Registry.hpp"
#include "platform/streaming/StandardClasses.hpp"

namespace streaming {

namespace {

// "object Name: TClass"; an object without a name may give the class alone.
struct TObjectHeader {
    String Name;
    String ClassName;
    int Line = 0;
};

TObjectHeader ReadHeader(TLexer& Lexer) {
    if (Lexer.AtKeyword("inherited") || Lexer.AtKeyword("inline"))
        Lexer.Fail("inherited and inline objects are not supported");
    if (!Lexer.AtKeyword("object")) Lexer.Fail("expected object, found " + Lexer.Describe());
    TObjectHeader header;
    // Kept before moving on, because an unknown class or a bad name is found only after the header
    // has been read.
    header.Line = Lexer.Line();
    Lexer.Next();
    // Whether this name is the component's or the class's shows only at the next token, so it is
    // stored as the class and moved to Name if a colon follows.
    header.ClassName = Lexer.TakeName("a component name");
    if (Lexer.AtSymbol(':')) {
        Lexer.Next();
        header.Name = header.ClassName;
        header.ClassName = Lexer.TakeName("a class name");
    }
    // Left alone, the bracket would reach ReadProperty and be reported as a missing property name.
    if (Lexer.AtSymbol('[')) Lexer.Fail("object indexes of inherited forms are not supported");
    return header;
}

// Runs before a lexer is made, which would take the signature for the start of a name.
void CheckNotBinary(std::string_view Text, const String& FileName) {
    if (Text.starts_with("TPF0")) throw EReadError(FileName + ": binary form resources are not supported");
}

EReadError Located(const String& FileName, const ESyntaxError& Error) {
    return EReadError(FileName + ":" + std::to_string(Error.Line) + ": " + Error.Message());
}

// Serves one read. The root is the caller's and the options are held by reference, so both must
// outlive the reader. FLexer reads its first token during construction, so an error there is
// thrown before the root enters the loading state.
class TResourceReader {
public:
    TResourceReader(std::string_view Text, TComponent* Root, const TReadOptions& Options)
        : FLexer(Text), FRoot(Root), FOptions(Options) {}

    void Read();

private:
    // Component does not own; Line is that of the object's header, for errors raised by Loaded.
    struct TCreated {
        TComponent* Component;
        int Line;
    };

    void ReadRoot();
    void ReadBody(TComponent* Object, const String& ObjectName, int Depth);
    void ReadChild(TComponent* Enclosing, int Depth);
    TComponent* CreateChild(const TObjectHeader& Header, TComponent* Enclosing);
    void ReadProperty(TComponent* Object, const String& ObjectName);
    String ReadPropertyPath();
    static void SetValue(const TPropertyTarget& Target, const String& Path, const TValue& Value);
    void BindEvent(const TPropertyTarget& Target, const String& Path, const TValue& Value);
    void FinishLoading();
    static void CallLoaded(const TCreated& Created);
    void Discard();

    TLexer FLexer;
    TComponent* FRoot;
    const TReadOptions& FOptions;
    int FRootLine = 0;
    std::vector<TCreated> FCreated;
};

// FinishLoading is inside the try as well, so an exception from a Loaded also discards the
// components created.
void TResourceReader::Read() {
    FRoot->BeginLoading();
    try {
        ReadRoot();
        FinishLoading();
    } catch (...) {
        Discard();
        throw;
    }
}

void TResourceReader::ReadRoot() {
    const TObjectHeader header = ReadHeader(FLexer);
    // Null for a class that is not registered; then only the root's own class name fits.
    const TClassInfo* rootClass = TClassRegistry::Instance().ClassOf(FRoot);
    // The root may be of the resource's class or of a registered descendant.
    const bool fits = SameText(header.ClassName, FRoot->ClassName()) ||
                      (rootClass && rootClass->InheritsFrom(header.ClassName));
    if (!fits)
        throw ESyntaxError(header.Line,
                           "expected an object of class " + FRoot->ClassName() + ", found " + Abbreviated(header.ClassName));
    FRootLine = header.Line;
    try {
        if (!header.Name.empty()) FRoot->SetName(header.Name);
    } catch (const std::exception& e) {
        // Gives exceptions from SetName the header's line, as CreateChild does for children.
        throw ESyntaxError(header.Line, e.what());
    }
    ReadBody(FRoot, header.Name.empty() ? header.ClassName : header.Name, 1);
    if (FLexer.Token() != TLexer::TToken::End) FLexer.Fail("expected end of file, found " + FLexer.Describe());
}

// Properties and nested objects up to the object's "end"; the object is
// Depth levels deep.
void TResourceReader::ReadBody(TComponent* Object, const String& ObjectName, int Depth) {
    for (;;) {
        // The structure words are tested before properties, so an entry beginning with one of them
        // is not read as a property.
        if (FLexer.AtKeyword("end")) {
            FLexer.Next();
            return;
        }
        if (FLexer.Token() == TLexer::TToken::End) FLexer.Fail("missing end of object " + Abbreviated(ObjectName));
        // ReadHeader refuses inherited and inline; they are sent there to get its message.
        if (FLexer.AtKeyword("object") || FLexer.AtKeyword("inherited") || FLexer.AtKeyword("inline"))
            ReadChild(Object, Depth + 1);
        else
            ReadProperty(Object, ObjectName);
    }
}

void TResourceReader::ReadChild(TComponent* Enclosing, int Depth) {
    // The root is level 1 and its children level 2, so with a limit of 100 the object at level 101
    // fails. This also bounds the recursion between ReadBody and ReadChild.
    if (Depth > kMaxObjectDepth)
        FLexer.Fail("objects nested more than " + std::to_string(kMaxObjectDepth) + " levels deep");
    const TObjectHeader header = ReadHeader(FLexer);
    TComponent* child = CreateChild(header, Enclosing);
    ReadBody(child, header.Name.empty() ? header.ClassName : header.Name, Depth);
}

// The child is loading, named and parented before any property is applied.
TComponent* TResourceReader::CreateChild(const TObjectHeader& Header, TComponent* Enclosing) {
    const TClassInfo* info = TClassRegistry::Instance().Find(Header.ClassName);
    if (!info) {
        std::vector<String> names;
        // Suggests only classes that can be created, as another name would lead straight to the
        // next error.
        for (const TClassInfo* known : TClassRegistry::Instance().Classes())
            if (known->Create) names.push_back(known->Name);
        throw ESyntaxError(Header.Line,
                           "unknown class " + Abbreviated(Header.ClassName) + DidYouMean(Header.ClassName, names));
    }
    if (!info->Create) throw ESyntaxError(Header.Line, "class " + Header.ClassName + " cannot be created");
    // Asks the root, not the enclosing object, because the root owns components of every depth.
    if (FRoot->FindComponent(Header.Name))
        throw ESyntaxError(Header.Line, "duplicate component name " + Abbreviated(Header.Name));
    try {
        TComponent* child = info->Create(FRoot);
        // Recorded before the steps that may throw, such as SetName, so that Discard finds the
        // component.
        FCreated.push_back({child, Header.Line});
        child->BeginLoading();
        child->SetName(Header.Name);
        auto* control = dynamic_cast<TControl*>(child);
        auto* parent = dynamic_cast<TWinControl*>(Enclosing);
        // Other combinations, such as a component that is no control, get no parent and are tied
        // to the root by ownership alone.
        if (control && parent) control->SetParent(parent);
        return child;
    } catch (const std::exception& e) {
        throw ESyntaxError(Header.Line, e.what());
    }
}

// Rebuilds the path from its names, so blanks around the dots disappear: "Light . ActiveColor"
// gives "Light.ActiveColor".
String TResourceReader::ReadPropertyPath() {
    String path = FLexer.TakeName("a property name");
    while (FLexer.AtSymbol('.')) {
        FLexer.Next();
        path += "." + FLexer.TakeName("a property name after .");
    }
    return path;
}

void TResourceReader::ReadProperty(TComponent* Object, const String& ObjectName) {
    // Taken first, since after TakeValue the lexer already stands on the token behind the value.
    const int line = FLexer.Line();
    const String path = ReadPropertyPath();
    FLexer.TakeSymbol('=');
    const TValue value = FLexer.TakeValue();
    // The current token is now the one after the value, and it must start a line: "A = 1 B = 2" is
    // refused, and so is an "end" on the value's line.
    if (FLexer.Token() != TLexer::TToken::End && !FLexer.StartsLine())
        FLexer.Fail("expected the end of the line after the value of " + Abbreviated(path) + ", found " +
                    FLexer.Describe());
    try {
        const TPropertyTarget target = ResolveProperty(Object, ObjectName, path);
        if (target.Info->Kind == TPropKind::Event)
            BindEvent(target, path, value);
        else
            SetValue(target, path, value);
    } catch (const std::exception& e) {
        throw ESyntaxError(line, e.what());
    }
}

// Wrong kinds and the setter's own exceptions name the property.
void TResourceReader::SetValue(const TPropertyTarget& Target, const String& Path, const TValue& Value) {
    // A sub-object is not assigned as a whole; its own properties are set through dotted paths.
    if (Target.Info->Kind == TPropKind::Object) throw EPropertyError(Abbreviated(Path) + " is not a value");
    try {
        Target.Info->Set(Target.Object, Value);
    } catch (const std::exception& e) {
        throw EPropertyError(Abbreviated(Path) + ": " + e.what());
    }
}

// A method the root publishes, else the watcher's handler.
void TResourceReader::BindEvent(const TPropertyTarget& Target, const String& Path, const TValue& Value) {
    // The handler must be a bare name; the same name in quotes is a string and is refused.
    if (Value.Kind != TValue::TKind::Ident)
        throw EPropertyError(Abbreviated(Path) + ": expected a handler name, found " + Abbreviated(FormatValue(Value)));
    const String& handler = Value.Text;
    // A published method takes precedence. If it does not fit the event, that is an error and the
    // watcher is not asked.
    if (const std::any* method = FRoot->MethodAddress(handler)) {
        if (!Target.Info->BindMethod(Target.Object, *method))
            throw EPropertyError("handler " + handler + " does not fit event " + Abbreviated(Path));
        return;
    }
    // Without a watcher, or when it returns an empty event, the handler counts as unknown.
    TNotifyEvent watcher = FOptions.Watcher ? FOptions.Watcher(handler) : TNotifyEvent();
    if (!watcher) throw EPropertyError("unknown handler " + Abbreviated(handler));
    Target.Info->BindWatcher(Target.Object, std::move(watcher));
}

// Every component leaves the loading state before the first Loaded runs, so
// Loaded may work with its siblings as with finished components.
void TResourceReader::FinishLoading() {
    FRoot->EndLoading();
    for (const TCreated& created : FCreated) created.Component->EndLoading();
    // The root's Loaded runs first, then the others in file order, so an enclosing object comes
    // before the objects inside it.
    CallLoaded({FRoot, FRootLine});
    for (const TCreated& created : FCreated) CallLoaded(created);
}

// The lexer is at the end of the text by now, so the error takes the line stored with the
// component.
void TResourceReader::CallLoaded(const TCreated& Created) {
    try {
        Created.Component->Loaded();
    } catch (const std::exception& e) {
        throw ESyntaxError(Created.Line, e.what());
    }
}

// Last created first, so children go before their parents.
void TResourceReader::Discard() {
    while (!FCreated.empty()) {
        delete FCreated.back().Component;
        FCreated.pop_back();
    }
    // The root is not deleted, and property values it has already taken are not undone.
    FRoot->EndLoading();
}

}  // namespace

void ReadComponentRes(std::string_view Text, const String& FileName, TComponent* Root,
                      const TReadOptions& Options) {
    // Must come before reading, which looks up the root's and the children's classes in the
    // registry.
    RegisterCoreClasses();
    CheckNotBinary(Text, FileName);
    try {
        // The reader is a temporary that ends with this statement, so the references and the text
        // view it holds stay valid throughout.
        TResourceReader(Text, Root, Options).Read();
    } catch (const ESyntaxError& e) {
        throw Located(FileName, e);
    }
}

void ReadComponentResFile(const String& FileName, TComponent* Root, const TReadOptions& Options) {
    // Binary mode passes the bytes on unchanged; the lexer treats '\r' as a blank.
    std::ifstream file(FileName, std::ios::binary);
    if (!file) throw EReadError(FileName + ": cannot open the file");
    std::ostringstream text;
    // An empty file puts only the string stream into a failed state, not file, so it passes the
    // check below and is reported by the reader as "expected object, found end of text".
    text << file.rdbuf();
    if (file.bad()) throw EReadError(FileName + ": cannot read the file");
    ReadComponentRes(text.str(), FileName, Root, Options);
}

String RootClassName(std::string_view Text, const String& FileName) {
    CheckNotBinary(Text, FileName);
    try {
        TLexer lexer(Text);
        // Only the header is read: nothing is created, the class need not be registered, and
        // errors further down the text mostly go unnoticed.
        return ReadHeader(lexer).ClassName;
    } catch (const ESyntaxError& e) {
        throw Located(FileName, e);
    }
}

}  // namespace streaming
