// TComponent: ownership, names and notifications.
#include "platform/vcl/core/TComponent.h"

#include <algorithm>
#include <climits>

#include "platform/vcl/core/Consts.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/StrUtils.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/vcl/streaming/FormReader.h"

// Maintains a tree of components in which FComponents holds the children and FOwner points back.
// InsertComponent and RemoveComponent keep both sides in step, set or clear the owner's matching
// published field and broadcast the change through Notification. Components under different owners
// can register with each other in FFreeNotifies. Destruction marks the whole subtree first, then
// tells the registered components, deletes the children and finally leaves the owner.
PLUSH_DEFINE_CLASS(TComponent, TPersistent,
                   {.Properties = {
                        [] {
                            // The lambda runs at once, so Stored can be replaced before the
                            // descriptor enters the table.
                            TPropInfo p =
                                PublishString<TComponent>("Name", &TComponent::Name, &TComponent::SetName);
                            p.Stored = [](TObject&) { return false; }; // the object header names it
                            return p;
                        }(),
                        // A tag is the user's own number, never a coordinate.
                        WithRange(PublishInteger<TComponent>("Tag", &TComponent::Tag, &TComponent::SetTag, 0),
                                  INT_MIN, INT_MAX)}})

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    Destroying();
    NotifyFreeNotifies();
    DestroyComponents();
    // FOwner is null when the owner's DestroyComponents is deleting this component, because it
    // detaches each child first; the removal broadcast is then skipped.
    if (FOwner) FOwner->RemoveComponent(this);
}

TComponent* TComponent::Components(int Index) const {
    if (Index < 0 || Index >= ComponentCount()) throw EListError(SListIndexError, Index);
    return FComponents[static_cast<size_t>(Index)];
}

int TComponent::ComponentIndex() const {
    if (!FOwner) return -1;
    auto& list = FOwner->FComponents;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TComponent::SetComponentIndex(int Value) {
    if (!FOwner) return;
    auto& list = FOwner->FComponents;
    const int current = ComponentIndex();
    if (current < 0) return;
    // Out-of-range values are clamped, not refused: in a list of four, 9 becomes 3 and -2 becomes
    // 0.
    Value = std::clamp(Value, 0, static_cast<int>(list.size()) - 1);
    if (Value == current) return;
    list.erase(list.begin() + current);
    list.insert(list.begin() + Value, this);
}

TComponent* TComponent::FindComponent(std::string_view AName) const {
    // Unnamed components hold an empty name, so without this test a search for "" would return the
    // first of them.
    if (AName.empty()) return nullptr;
    for (TComponent* c : FComponents)
        if (SameText(c->FName, AName)) return c;
    return nullptr;
}

void TComponent::SetName(const std::string& NewName) {
    if (FName == NewName) return;
    if (!NewName.empty() && !IsValidIdent(NewName)) throw EComponentError(SInvalidName, NewName);
    // Validation comes before any change, so a refused name leaves FName and the owner's field as
    // they were.
    if (FOwner)
        FOwner->ValidateRename(this, FName, NewName);
    else
        ValidateRename(nullptr, FName, NewName);
    // SetReference looks the field up by FName, so the old field must be cleared before the
    // assignment and the new one set after it.
    SetReference(false);
    FName = NewName;
    SetReference(true);
}

void TComponent::ValidateRename(TComponent* AComponent, const std::string& CurName,
                                const std::string& NewName) {
    // A change of case alone, such as button1 to Button1, needs no search. An unnamed component
    // being inserted also stops here, as both names are empty.
    if (!AComponent || SameText(CurName, NewName)) return;
    TComponent* existing = FindComponent(NewName);
    if (existing && existing != AComponent) throw EComponentError(SDuplicateName, NewName);
}

void TComponent::InsertComponent(TComponent* AComponent) {
    if (!AComponent || AComponent->FOwner == this) return;
    // Checked before the former owner lets go, so a duplicate name leaves the component where it
    // was.
    ValidateRename(AComponent, "", AComponent->FName);
    if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
    Insert(AComponent);
    AComponent->SetReference(true);
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    if (!AComponent || AComponent->FOwner != this) return;
    // The component is still in the list here, so it receives the broadcast as well. SetReference
    // needs FOwner, which Remove clears, so Remove comes last.
    Notification(AComponent, opRemove);
    AComponent->SetReference(false);
    Remove(AComponent);
}

void TComponent::Insert(TComponent* AComponent) {
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
}

void TComponent::Remove(TComponent* AComponent) {
    auto it = std::find(FComponents.begin(), FComponents.end(), AComponent);
    if (it != FComponents.end()) FComponents.erase(it);
    AComponent->FOwner = nullptr;
}

// A form's published field of this component's name points to it while it is owned and named.
void TComponent::SetReference(bool Enable) {
    if (!FOwner || FName.empty()) return;
    if (const TFieldInfo* field = FOwner->ClassType().FindField(FName))
        field->Set(*FOwner, Enable ? this : nullptr);
}

void TComponent::DestroyComponents() {
    while (!FComponents.empty()) {
        TComponent* last = FComponents.back();
        // Detaching first shortens the list, which ends the loop, and keeps the child's destructor
        // from calling RemoveComponent on this owner.
        Remove(last);
        delete last;
    }
}

void TComponent::Destroying() {
    // A derived destructor may have called this already; the flag makes the second call do
    // nothing.
    if (FComponentState.Contains(csDestroying)) return;
    FComponentState.Include(csDestroying);
    for (TComponent* c : FComponents)
        c->Destroying();
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove && AComponent) RemoveFreeNotification(AComponent);
    // Walk backwards and re-check the bound: a notified component may remove others.
    for (int i = ComponentCount() - 1; i >= 0; --i) {
        if (i >= ComponentCount()) {
            // The loop's own decrement follows: with i at 3 and two components left, i becomes 2
            // and the walk resumes at 1.
            i = ComponentCount();
            continue;
        }
        FComponents[static_cast<size_t>(i)]->Notification(AComponent, Operation);
    }
}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (!AComponent || AComponent == this) return;
    // Siblings need no entry, since RemoveComponent broadcasts to all children of the owner.
    // Otherwise both sides are recorded, so whichever is destroyed first can remove itself from
    // the other.
    if (!FOwner || AComponent->FOwner != FOwner) {
        AddNotify(AComponent);
        AComponent->AddNotify(this);
    }
    FComponentState.Include(csFreeNotification);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (!AComponent) return;
    RemoveNotify(AComponent);
    AComponent->RemoveNotify(this);
}

void TComponent::AddNotify(TComponent* AComponent) {
    // Keeps at most one entry per component, which is why RemoveNotify erases a single match.
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end())
        FFreeNotifies.push_back(AComponent);
}

void TComponent::RemoveNotify(TComponent* AComponent) {
    auto it = std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent);
    if (it != FFreeNotifies.end()) FFreeNotifies.erase(it);
}

void TComponent::NotifyFreeNotifies() {
    while (!FFreeNotifies.empty()) {
        TComponent* other = FFreeNotifies.back();
        // Both entries go before the call, so neither list still holds the pair while the other
        // component reacts. The list is read afresh on each pass because that reaction may change
        // it.
        FFreeNotifies.pop_back();
        other->RemoveNotify(this);
        other->Notification(this, opRemove);
    }
}

void TComponent::ReadState(TReader& Reader) {
    Reader.ReadProperties(*this);
}

void TComponent::Loaded() {
    // An override that does not call this one leaves csLoading set.
    FComponentState.Exclude(csLoading);
}
