/*
 * Edits lists of strings and links components into trees of ownership. An edit of a string list
 * changes the items first and calls Changed last, so an OnChange handler finds the edit complete
 * and the revision raised. A component enters its owner's list on construction and leaves it on
 * destruction; an owner deletes what is still in its list. Component and method names are both
 * looked up with SameText, which therefore also decides what counts as a duplicate name.
 */
#include "platform/Classes.hpp"

#include <algorithm>

#include "platform/SysUtils.hpp"

void TPersistent::Assign(TPersistent* Source) {
    const String from = Source ? Source->ClassName() : String("nil");
    throw EConvertError("Cannot assign a " + from + " to a " + ClassName());
}

// ---- TStringList ---------------------------------------------------------------

void TStringList::Assign(TPersistent* Source) {
    auto* list = dynamic_cast<TStringList*>(Source);
    if (!list) return TPersistent::Assign(Source);
    if (list == this) return Changed();
    // The source is read through its virtual Count and Strings, so a list with its own storage can
    // be copied too. Collecting the copy first leaves this list unchanged if reading raises.
    std::vector<String> items;
    items.reserve(static_cast<std::size_t>(list->Count()));
    for (int i = 0; i < list->Count(); ++i) items.push_back(list->Strings(i));
    ReplaceItems(std::move(items));
    Changed();
}

void TStringList::CheckIndex(int Index, int Limit) const {
    // Insert passes Count as Limit, which allows the place after the last item; access to an item
    // passes Count - 1, which on an empty list is -1 and refuses every index.
    if (Index < 0 || Index > Limit)
        throw EListError("List index out of bounds (" + IntToStr(Index) + ")");
}

void TStringList::Changed() {
    ++FRevision;
    if (OnChange) OnChange(this);
}

int TStringList::Add(const String& S) {
    Insert(Count(), S);
    return Count() - 1;
}

void TStringList::Insert(int Index, const String& S) {
    CheckIndex(Index, Count());
    FItems.insert(FItems.begin() + Index, S);
    Changed();
}

void TStringList::Delete(int Index) {
    CheckIndex(Index, Count() - 1);
    DeleteRange(Index, 1);
}

void TStringList::DeleteRange(int Index, int Count) {
    // Returning before the index check lets Clear run on an empty list, where index 0 would raise;
    // OnChange is not called then.
    if (Count <= 0) return;
    CheckIndex(Index, this->Count() - 1);
    // Subtracting avoids an int overflow in Index + Count. With 5 items, Index 3 and Count 3, 3 >
    // 2 raises and the message names index 5, the last one asked for.
    if (Count > this->Count() - Index)
        throw EListError("List index out of bounds (" + IntToStr(std::int64_t{Index} + Count - 1) + ")");
    FItems.erase(FItems.begin() + Index, FItems.begin() + Index + Count);
    Changed();
}

void TStringList::Clear() { DeleteRange(0, Count()); }

String TStringList::Strings(int Index) const {
    CheckIndex(Index, Count() - 1);
    return FItems[static_cast<std::size_t>(Index)];
}

void TStringList::SetStrings(int Index, const String& S) {
    CheckIndex(Index, Count() - 1);
    FItems[static_cast<std::size_t>(Index)] = S;
    Changed();
}

int TStringList::IndexOf(const String& S) const {
    for (int i = 0; i < Count(); ++i)
        if (Strings(i) == S) return i;
    return -1;
}

String TStringList::Text() const {
    std::size_t size = 0;
    for (const auto& item : FItems) size += item.size() + 2;
    String text;
    text.reserve(size);
    for (const auto& item : FItems) text.append(item).append("\r\n");
    return text;
}

void TStringList::SetText(String Value) {
    std::vector<String> items;
    ForEachLine(Value, [&](std::string_view Line) { items.emplace_back(Line); });
    ReplaceItems(std::move(items));
    Changed();
}

// ---- TComponent ------------------------------------------------------------------

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    FComponentState.Include(TComponentStateItem::csDestroying);
    // Owned components go last-created first, each leaving the list itself.
    while (!FComponents.empty()) delete FComponents.back();
    // A child deleted by the loop above takes itself off its owner's list here; without that the
    // loop would meet the same pointer again.
    if (FOwner) FOwner->RemoveComponent(this);
    TThread::RemoveQueuedEvents(this);
}

TComponent* TComponent::Components(int Index) const {
    if (Index < 0 || Index >= ComponentCount())
        throw EListError("List index out of bounds (" + IntToStr(Index) + ")");
    return FComponents[static_cast<std::size_t>(Index)];
}

TComponent* TComponent::FindComponent(const String& AName) const {
    if (AName.empty()) return nullptr;
    for (TComponent* c : FComponents)
        if (SameText(c->FName, AName)) return c;
    return nullptr;
}

void TComponent::SetName(const String& Value) {
    if (Value == FName) return;
    if (FOwner && !Value.empty()) {
        TComponent* other = FOwner->FindComponent(Value);
        // The lookup may return this component itself, when the new name differs from the old one
        // only in a way SameText ignores; that is no clash.
        if (other && other != this)
            throw EComponentError("A component named " + Value + " already exists");
    }
    FName = Value;
}

void TComponent::SetDesigning(bool Value) {
    if (Value)
        FComponentState.Include(TComponentStateItem::csDesigning);
    else
        FComponentState.Exclude(TComponentStateItem::csDesigning);
    for (TComponent* c : FComponents) c->SetDesigning(Value);
}

void TComponent::BeginLoading() {
    FComponentState.Include(TComponentStateItem::csLoading);
    FComponentState.Include(TComponentStateItem::csReading);
}

void TComponent::EndLoading() {
    FComponentState.Exclude(TComponentStateItem::csReading);
    FComponentState.Exclude(TComponentStateItem::csLoading);
}

void TComponent::Loaded() {}

const std::any* TComponent::MethodAddress(const String& AName) const {
    // The first handler published under a name wins. The pointer returned leads into FMethods, so
    // publishing another method may invalidate it.
    for (const auto& method : FMethods)
        if (SameText(method.Name, AName)) return &method.Handler;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* AComponent) {
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    std::erase(FComponents, AComponent);
    AComponent->FOwner = nullptr;
}
