// The test classes' published tables and recording hooks.
#include "tests/vcl/TestClasses.h"

// Gives the test classes the tables through which their properties, methods and fields are
// published, and the hooks that record what happened to them. Setters and Loaded overrides append
// short strings to one shared log, built on the first call and handed out by reference, so entries
// pile up until a caller clears them. The widget raises a flag while it is being read, and its
// setters put that flag into their entries. The collection keeps its own records instead.
// RegisterTestClasses must run before anything looks up the widget, the form or the colour names
// by name.
std::vector<std::string>& TestLog() {
    static std::vector<std::string> log;
    return log;
}

// Names stand in the order of the header's enumerators: tsSquare has the value 1 and sits at index
// 1. Keep the two in step.
static const TEnumInfo kShapeInfo{"TTestShape", {"tsCircle", "tsSquare", "tsTriangle"}};
static const TEnumInfo kAnchorInfo{"TTestAnchor", {"taLeft", "taTop", "taRight", "taBottom"}};

PLUSH_DEFINE_CLASS(TTestPoint, TPersistent,
                   {.Properties = {PublishInteger<TTestPoint>("X", &TTestPoint::X, &TTestPoint::SetX, 0),
                                   PublishInteger<TTestPoint>("Y", &TTestPoint::Y, &TTestPoint::SetY, 0),
                                   PublishEvent<TTestPoint>("OnChange", &TTestPoint::FOnChange)}})

void TTestPoint::SetX(int v) {
    // Stored before the event fires, so a handler that reads X() gets the new value. Setting the
    // same value again fires too.
    FX = v;
    FOnChange(this);
}

void TTestPoint::SetY(int v) {
    FY = v;
    FOnChange(this);
}

PLUSH_DEFINE_CLASS(TTestItem, TCollectionItem,
                   {.Properties = {
                        PublishString<TTestItem>("Caption", &TTestItem::FCaption, &TTestItem::FCaption),
                        PublishInteger<TTestItem>("Weight", &TTestItem::FWeight, &TTestItem::FWeight, 1)}})

TTestItem::TTestItem(TCollection* c) : TCollectionItem(c) {
    // Needs the index from the base constructor: the item at index 0 becomes "Item 1".
    FCaption = "Item " + std::to_string(Index() + 1);
}

void TTestItem::Assign(TPersistent* Source) {
    // A null source or one of another class fails the cast and goes to the inherited Assign.
    // SeenCaption is left alone, as it records what the collection saw.
    if (auto* s = dynamic_cast<TTestItem*>(Source)) {
        FCaption = s->FCaption;
        FWeight = s->FWeight;
        return;
    }
    TCollectionItem::Assign(Source);
}

PLUSH_DEFINE_CLASS(TPlainItem, TCollectionItem)
PLUSH_DEFINE_CLASS(TRecordingCollection, TCollection)

void TRecordingCollection::Update(TCollectionItem* Item) {
    Updates.push_back(Item);
    bool complete = true;
    // Looks at the whole collection, whichever item the call names.
    for (int i = 0; i < Count(); ++i) {
        auto* item = dynamic_cast<TTestItem*>(Items(i));
        // While the base constructor runs, an object is not yet a TTestItem and the cast gives
        // null, which is how a half-built item shows up. The class check keeps collections of
        // other items, such as TPlainItem, from counting as incomplete.
        if (ItemClass() == &TTestItem::StaticClass() && !item) complete = false;
        if (item) item->SeenCaption = item->FCaption;
    }
    // Pushed on each call, so entry i belongs to Updates[i].
    ItemWasComplete.push_back(complete);
}

// The defaults repeat the member initialisers in the header, so change both together. Count and
// Buddy go through setters that log; Active, Caption and the other plain values are written
// straight to their fields.
PLUSH_DEFINE_CLASS(
    TTestWidget, TComponent,
    {.Properties = {
         PublishInteger<TTestWidget>("Count", &TTestWidget::Count, &TTestWidget::SetCount, 0),
         PublishBool<TTestWidget>("Active", &TTestWidget::FActive, &TTestWidget::FActive, true),
         PublishEnum<TTestWidget>("Shape", kShapeInfo, &TTestWidget::FShape, &TTestWidget::FShape,
                                  std::optional<TTestShape>(tsCircle)),
         PublishSet<TTestWidget>("Anchors", kAnchorInfo, &TTestWidget::FAnchors, &TTestWidget::FAnchors,
                                 std::optional<TTestAnchors>(TTestAnchors{taLeft, taTop})),
         PublishString<TTestWidget>("Caption", &TTestWidget::FCaption, &TTestWidget::FCaption),
         PublishIdentInteger<TTestWidget>("Color", "TTestColor", &TTestWidget::FColor, &TTestWidget::FColor,
                                          static_cast<std::int32_t>(0x8000000F)),
         PublishChar<TTestWidget>("HotKey", &TTestWidget::FHotKey, &TTestWidget::FHotKey, 'A'),
         PublishFloat<TTestWidget>("Ratio", &TTestWidget::FRatio, &TTestWidget::FRatio, 1.5),
         PublishBinary<TTestWidget>("Data", &TTestWidget::FData, &TTestWidget::FData),
         PublishObject<TTestWidget>("Point", &TTestWidget::Point),
         PublishStrings<TTestWidget>("Lines", &TTestWidget::Lines),
         PublishCollection<TTestWidget>("Items", &TTestWidget::Items),
         PublishComponent<TTestWidget, TTestWidget>("Buddy", &TTestWidget::Buddy, &TTestWidget::SetBuddy),
         PublishEvent<TTestWidget>("OnClick", &TTestWidget::FOnClick),
     }})

TTestWidget::TTestWidget(TComponent* owner)
    : TComponent(owner), FPoint(new TTestPoint), FLines(new TStringList),
      FItems(new TRecordingCollection(&TTestItem::StaticClass(), this)) {}

// Only the three objects made in the constructor are owned; the buddy and the parent belong to
// others.
TTestWidget::~TTestWidget() {
    delete FPoint;
    delete FLines;
    delete FItems;
}

void TTestWidget::SetCount(int v) {
    FCount = v;
    // Logged as loading only when both state flags are set.
    const bool loading = ComponentState().Contains(csLoading) && ComponentState().Contains(csReading);
    // Null when there is no parent or it is not a TTestWidget; the entry then says nothing of a
    // parent.
    auto* parent = dynamic_cast<TTestWidget*>(FParent);
    TestLog().push_back(std::string("SetCount:") + (FInReadState ? "reading" : "not reading") +
                        (loading ? " loading" : "") +
                        (parent && parent->InReadState() ? " parent reading" : ""));
}

// Asks the buddy to announce its destruction, so that Notification can clear the pointer before it
// dangles.
void TTestWidget::SetBuddy(TTestWidget* v) {
    FBuddy = v;
    if (v) v->FreeNotification(this);
    TestLog().push_back(std::string("SetBuddy:") + (FInReadState ? "reading" : "not reading"));
}

void TTestWidget::ReadState(TReader& Reader) {
    // Raised around the inherited call, so setters run from within it log "reading" and later
    // direct calls log "not reading".
    FInReadState = true;
    TComponent::ReadState(Reader);
    FInReadState = false;
}

void TTestWidget::Loaded() {
    // Both flags are sampled before the inherited Loaded, which may change them. The usual entry
    // is just "Loaded:" and the name; a suffix marks an unexpected state.
    const bool reading = ComponentState().Contains(csReading);
    const bool loading = ComponentState().Contains(csLoading);
    TComponent::Loaded();
    TestLog().push_back("Loaded:" + Name() + (reading ? " reading" : "") + (loading ? "" : " not loading"));
}

void TTestWidget::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    // Other components' removals arrive here too, so the pointer is compared before it is cleared.
    if (Operation == opRemove && AComponent == FBuddy) FBuddy = nullptr;
}

// WrongSignature takes an int where ButtonClick takes a TObject*, so the table holds one method
// that does not fit a notify event.
PLUSH_DEFINE_CLASS(TTestForm, TComponent,
                   {.Methods = {PublishMethod<TTestForm>("ButtonClick", &TTestForm::ButtonClick),
                                PublishMethod<TTestForm>("WrongSignature", &TTestForm::WrongSignature)},
                    .Fields = {PublishField<TTestForm>("Widget1", &TTestForm::Widget1),
                               PublishField<TTestForm>("Widget2", &TTestForm::Widget2)}})

void TTestForm::Loaded() {
    TComponent::Loaded();
    TestLog().push_back("Loaded:" + Name());
}

void RegisterTestClasses() {
    RegisterClasses({&TTestWidget::StaticClass(), &TTestForm::StaticClass()});
    // The name must match the one given to the Color property. The first hook turns a name into a
    // value, the second does the reverse, and both return false for what they don't know, leaving
    // the output untouched.
    RegisterIntegerConsts(
        "TTestColor",
        [](std::string_view ident, std::int64_t& v) {
            if (SameText(ident, "clRed"))
                v = 0xFF;
            else if (SameText(ident, "clBtnFace"))
                v = static_cast<std::int32_t>(0x8000000F);
            else
                return false;
            return true;
        },
        [](std::int64_t v, std::string& ident) {
            // The cast matters: 0x8000000F as a 32-bit integer is negative and stays so when
            // widened, while the bare literal is positive and would not equal the stored colour.
            if (v == 0xFF)
                ident = "clRed";
            else if (v == static_cast<std::int32_t>(0x8000000F))
                ident = "clBtnFace";
            else
                return false;
            return true;
        });
}
