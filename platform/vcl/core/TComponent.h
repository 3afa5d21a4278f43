// TComponent: a named object owned by another component. An owner destroys what it
// owns; components tell one another when one goes away (Notification).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/core/Set.h"
#include "platform/vcl/core/TPersistent.h"

enum TComponentStateItem {
    csLoading, // created by the form reader; cleared by Loaded
    csReading, // its values are being read; cleared once the form's references are resolved
    csWriting,
    csDestroying, // its destruction has begun
    csDesigning,
    csAncestor,
    csUpdating,
    csFixups,
    csFreeNotification,
    csInline,
};
using TComponentState = TSet<TComponentStateItem>;

enum TOperation { opInsert, opRemove };

class TReader;

class TComponent : public TPersistent {
    PLUSH_CLASS(TComponent)
    friend class TReader;

  public:
    explicit TComponent(TComponent* AOwner);
    // Announces the end to the components that asked for it, then destroys the owned
    // components, the last inserted first, and leaves the owner. A derived class whose
    // own clean-up must see csDestroying calls Destroying() first.
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int Index) const; // raises EListError for an index not held
    int ComponentIndex() const;
    void SetComponentIndex(int Value);
    TComponent* FindComponent(std::string_view AName) const; // case-insensitive; null if none

    const std::string& Name() const { return FName; }
    // A valid identifier, unique (case ignored) among the owner's components; "" is allowed.
    virtual void SetName(const std::string& NewName);
    std::intptr_t Tag() const { return FTag; }
    void SetTag(std::intptr_t Value) { FTag = Value; }
    TComponentState ComponentState() const { return FComponentState; }

    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);
    void DestroyComponents();
    void Destroying();

    // AComponent is told (Notification opRemove) when this component is destroyed.
    // Components of the same owner hear of each other through the owner anyway.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    // Hooks of the form reader: the values of this component are read inside ReadState;
    // Loaded runs once the whole form is read and its references are resolved.
    virtual void ReadState(TReader& Reader);
    virtual void Loaded();
    virtual void SetParentComponent(TComponent*) {}
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual bool HasParent() const { return false; }

    std::string GetNamePath() override { return FName; }
    TPersistent* GetOwner() override { return FOwner; }

  protected:
    // Broadcasts to every owned component; opRemove also drops a free notification.
    virtual void Notification(TComponent* AComponent, TOperation Operation);
    virtual void ValidateRename(TComponent* AComponent, const std::string& CurName,
                                const std::string& NewName);

  private:
    void Insert(TComponent* AComponent);
    void Remove(TComponent* AComponent);
    void SetReference(bool Enable);
    void AddNotify(TComponent* AComponent);
    void RemoveNotify(TComponent* AComponent);
    void NotifyFreeNotifies();

    TComponent* FOwner = nullptr;
    std::string FName;
    std::intptr_t FTag = 0;
    TComponentState FComponentState;
    std::vector<TComponent*> FComponents;
    std::vector<TComponent*> FFreeNotifies;
};
