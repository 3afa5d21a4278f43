// Small registered classes that exercise every kind of published property, the
// reading hooks and notifications, for the class-library tests.
#pragma once

#include <string>
#include <vector>

#include "platform/vcl/core/Classes.h"

enum TTestShape { tsCircle, tsSquare, tsTriangle };
enum TTestAnchor { taLeft, taTop, taRight, taBottom };
using TTestAnchors = TSet<TTestAnchor>;

// What the test classes saw, in order: "Loaded:Name", "SetCount:reading", ...
std::vector<std::string>& TestLog();

class TTestPoint : public TPersistent {
    PLUSH_CLASS(TTestPoint)

  public:
    int X() const { return FX; }
    int Y() const { return FY; }
    void SetX(int v);
    void SetY(int v);
    TNotifyEvent FOnChange;

  private:
    int FX = 0;
    int FY = 0;
};

class TTestItem : public TCollectionItem {
    PLUSH_CLASS(TTestItem)

  public:
    explicit TTestItem(TCollection* c);
    void Assign(TPersistent* Source) override;
    std::string FCaption;
    int FWeight = 1;
    std::string SeenCaption; // the caption as the collection saw it when it announced this item
};

// An item class without a copy operation of its own.
class TPlainItem : public TCollectionItem {
    PLUSH_CLASS(TPlainItem)

  public:
    using TCollectionItem::Changed;
    using TCollectionItem::TCollectionItem;
};

// Records every Update call: the item, or null for the whole collection.
class TRecordingCollection : public TCollection {
    PLUSH_CLASS(TRecordingCollection)

  public:
    explicit TRecordingCollection(TCollectionItemClass itemClass, TPersistent* owner = nullptr)
        : TCollection(itemClass), m_owner(owner) {}
    TPersistent* GetOwner() override { return m_owner; }
    std::vector<TCollectionItem*> Updates;
    std::vector<bool> ItemWasComplete; // per Update(null): whether every item was fully built

  protected:
    void Update(TCollectionItem* Item) override;

  private:
    TPersistent* m_owner;
};

class TTestWidget : public TComponent {
    PLUSH_CLASS(TTestWidget)

  public:
    explicit TTestWidget(TComponent* owner);
    ~TTestWidget() override;

    int Count() const { return FCount; }
    void SetCount(int v);
    bool FActive = true;
    TTestShape FShape = tsCircle;
    TTestAnchors FAnchors{taLeft, taTop};
    std::string FCaption;
    std::int32_t FColor = static_cast<std::int32_t>(0x8000000F);
    char FHotKey = 'A';
    double FRatio = 1.5;
    std::vector<std::uint8_t> FData;
    TTestPoint* Point() const { return FPoint; }
    TStringList* Lines() const { return FLines; }
    TRecordingCollection* Items() const { return FItems; }
    TTestWidget* Buddy() const { return FBuddy; }
    void SetBuddy(TTestWidget* v);
    TNotifyEvent FOnClick;
    TComponent* ParentSeen = nullptr;

    void ReadState(TReader& Reader) override;
    void Loaded() override;
    void SetParentComponent(TComponent* Value) override {
        FParent = Value;
        ParentSeen = Value;
    }
    TComponent* GetParentComponent() const override { return FParent; }
    bool HasParent() const override { return true; }
    bool InReadState() const { return FInReadState; }

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    int FCount = 0;
    TTestPoint* FPoint;
    TStringList* FLines;
    TRecordingCollection* FItems;
    TTestWidget* FBuddy = nullptr;
    TComponent* FParent = nullptr;
    bool FInReadState = false;
};

class TTestForm : public TComponent {
    PLUSH_CLASS(TTestForm)

  public:
    explicit TTestForm(TComponent* owner) : TComponent(owner) {}
    void ButtonClick(TObject* Sender) { Clicks.push_back(Sender); }
    void WrongSignature(int) {}
    void Loaded() override;
    TTestWidget* Widget1 = nullptr;
    TTestWidget* Widget2 = nullptr;
    std::vector<TObject*> Clicks;
};

// Registers the test classes and the "TTestColor" identifier hooks (clRed, clBtnFace).
void RegisterTestClasses();
