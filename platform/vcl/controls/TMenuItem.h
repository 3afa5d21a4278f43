// TMenuItem: one item of a TPopupMenu, read from a form as a child object of its menu
// (`object Open1: TMenuItem  Caption = '&Open'  OnClick = Open1Click  end`). Caption "-" is a
// separator. Items inside an item are held but not shown: the platform's menus have no submenus.
#pragma once

#include <string>
#include <vector>

#include "platform/vcl/core/Event.h"
#include "platform/vcl/core/TComponent.h"

class TPopupMenu;

class TMenuItem : public TComponent {
    PLUSH_CLASS(TMenuItem)

  public:
    explicit TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}
    // Leaves its parent; the items inside it go with it unless an owner holds them.
    ~TMenuItem() override;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value) { FCaption = Value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value) { FChecked = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    bool IsLine() const { return FCaption == "-"; }

    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem* Items(int Index) const; // raises EListError for an index not held
    TMenuItem* Parent() const { return FParent; }
    // Appends an item (taking it from the item it was in); raises EInvalidOperation for the item
    // itself or one that holds this one.
    void Add(TMenuItem* Item);
    void Insert(int Index, TMenuItem* Item);
    void Remove(TMenuItem* Item);
    int IndexOf(const TMenuItem* Item) const;

    // What choosing the item does: OnClick.
    virtual void Click();

    // The menu it belongs to: its parent chain's top is a menu's Items.
    TPopupMenu* Menu() const;

    void SetParentComponent(TComponent* Value) override;
    TComponent* GetParentComponent() const override;
    bool HasParent() const override { return true; }

    TNotifyEvent FOnClick;

  private:
    friend class TPopupMenu;
    std::string FCaption;
    bool FEnabled = true;
    bool FChecked = false;
    bool FVisible = true;
    TMenuItem* FParent = nullptr;
    TPopupMenu* FMenu = nullptr; // set on a menu's own Items only
    std::vector<TMenuItem*> FItems;
};
