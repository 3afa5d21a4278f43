// Published property tables: lookup, inheritance, redeclared defaults, the stored rule.
#include <gtest/gtest.h>

#include "platform/vcl/core/Classes.h"
#include "tests/vcl/TestClasses.h"

namespace {

// Publishes Count again with another default, and a property of its own.
class TBigWidget : public TTestWidget {
    PLUSH_CLASS(TBigWidget)

  public:
    // The constructor's 5 must agree with the default in the property table below. If the two
    // differed, a fresh widget would report Count as stored.
    explicit TBigWidget(TComponent* owner) : TTestWidget(owner) { SetCount(5); }
    int FExtra = 0;
};

// Count reuses the accessors inherited from TTestWidget and changes only the default, while Extra
// reads and writes its field directly through a member pointer.
PLUSH_DEFINE_CLASS(TBigWidget, TTestWidget,
                   {.Properties = {
                        PublishInteger<TBigWidget>("Count", &TBigWidget::Count, &TBigWidget::SetCount, 5),
                        PublishInteger<TBigWidget>("Extra", &TBigWidget::FExtra, &TBigWidget::FExtra, 0)}})

std::vector<std::string> Names(TClass c) {
    std::vector<std::string> names;
    for (const TPropInfo* p : c->Properties())
        names.push_back(p->Name);
    return names;
}

std::vector<std::string> StoredNames(TObject& o) {
    std::vector<std::string> names;
    // The table is taken from the object's runtime class, so a TBigWidget passed as TObject is
    // judged by its own defaults and not by those of TTestWidget.
    for (const TPropInfo* p : o.ClassType().Properties())
        if (p->IsStored(o)) names.push_back(p->Name);
    return names;
}

TEST(PropertyTable, LookupIgnoresCaseAndWalksTheParents) {
    TClass c = &TTestWidget::StaticClass();
    ASSERT_NE(c->FindProperty("caption"), nullptr);
    EXPECT_EQ(c->FindProperty("caption")->Kind, TPropKind::String);
    // The two pointers are equal: a lookup that climbs to a parent returns the parent's own entry,
    // not a copy.
    EXPECT_EQ(c->FindProperty("TAG"), TComponent::StaticClass().FindProperty("Tag"));
    EXPECT_EQ(c->FindProperty("Nope"), nullptr);
    EXPECT_EQ(c->FindProperty("Buddy")->RefClass(), c);
    EXPECT_EQ(TTestForm::StaticClass().FindMethod("buttonclick")->Name, "ButtonClick");
    EXPECT_EQ(TTestForm::StaticClass().FindField("WIDGET2")->FieldClass(), c);
}

TEST(PropertyTable, ARedeclarationTakesItsAncestorsPlace) {
    EXPECT_EQ(
        Names(&TTestWidget::StaticClass()),
        (std::vector<std::string>{"Name", "Tag", "Count", "Active", "Shape", "Anchors", "Caption", "Color",
                                  "HotKey", "Ratio", "Data", "Point", "Lines", "Items", "Buddy", "OnClick"}));
    const auto big = Names(&TBigWidget::StaticClass());
    // Ancestors come first, so Name and Tag hold places 0 and 1 and Count place 2. The redeclared
    // Count stays at 2, and only the new Extra goes to the end.
    EXPECT_EQ(big[2], "Count");
    EXPECT_EQ(big.back(), "Extra");
    EXPECT_EQ(TBigWidget::StaticClass().FindProperty("Count")->OrdDefault, 5);
    TComponent owner(nullptr);
    TBigWidget w(&owner);
    EXPECT_EQ(StoredNames(w), std::vector<std::string>{}); // 5 is its declared default
}

TEST(PropertyTable, OnlyValuesOffTheirDefaultsAreStored) {
    TComponent owner(nullptr);
    TTestWidget w(&owner);
    w.SetName("W");
    // Name has just been set and still does not appear, so a component's name is outside what the
    // stored rule reports.
    EXPECT_EQ(StoredNames(w), std::vector<std::string>{});
    w.SetCount(1);
    w.FActive = false;
    w.FShape = tsSquare;
    w.FAnchors = TTestAnchors{taLeft};
    w.FCaption = "x";
    w.FColor = 0;
    w.FHotKey = 'B';
    w.FRatio = 0;
    w.FData = {1};
    // Point, Lines and Items are objects the widget holds. They count as stored once their
    // contents change, although the widget's own pointers stay the same.
    w.Point()->SetX(1);
    w.Lines()->Add("a");
    w.Items()->Add();
    w.SetBuddy(&w);
    w.SetTag(3);
    w.FOnClick = [](TObject*) {}; // a plain callable has no method name to store
    EXPECT_EQ(StoredNames(w),
              (std::vector<std::string>{"Tag", "Count", "Active", "Shape", "Anchors", "Caption", "Color",
                                        "HotKey", "Ratio", "Data", "Point", "Lines", "Items", "Buddy"}));
}

TEST(PropertyTable, AccessorsReadAndWriteThroughTheTable) {
    TComponent owner(nullptr);
    TTestWidget w(&owner);
    TClass c = &TTestWidget::StaticClass();
    c->FindProperty("Shape")->SetOrd(w, tsTriangle);
    EXPECT_EQ(w.FShape, tsTriangle);
    // A set travels as a bit mask indexed by ordinal: 0b1100 has bits 2 and 3 on, which are
    // taRight and taBottom.
    c->FindProperty("Anchors")->SetOrd(w, 0b1100);
    EXPECT_EQ(w.FAnchors, (TTestAnchors{taRight, taBottom}));
    EXPECT_EQ(c->FindProperty("Anchors")->GetOrd(w), 0b1100);
    c->FindProperty("Count")->SetOrd(w, 12);
    EXPECT_EQ(w.Count(), 12);
    EXPECT_EQ(c->FindProperty("HotKey")->GetOrd(w), 'A');
    EXPECT_EQ(c->FindProperty("Point")->GetObject(w), w.Point());
    EXPECT_EQ(c->FindProperty("Color")->OrdMax, 0xFFFFFFFFll); // an int also takes 32-bit patterns
    EXPECT_EQ(c->FindProperty("Color")->OrdMin, INT32_MIN);
    // A plain integer takes the drawing coordinates' range: sums of a few cannot overflow.
    EXPECT_EQ(c->FindProperty("Count")->OrdMax, 1ll << 29);
    // Three values at the upper limit add up to 1,610,612,736, still below the 32-bit maximum of
    // 2,147,483,647, while four would pass it by one. On the negative side four reach exactly
    // INT32_MIN.
    EXPECT_EQ(c->FindProperty("Count")->OrdMin, -(1ll << 29));
}

TEST(PropertyTable, EnumerationNames) {
    const TEnumInfo info{"TTestShape", {"tsCircle", "tsSquare"}};
    EXPECT_EQ(info.IndexOf("TSSQUARE"), 1);
    EXPECT_EQ(info.IndexOf("tsHexagon"), -1);
}

TEST(ClassRegistry, FindsRegisteredClassesByName) {
    // Lookup by name sees registered classes only, so this has to run before the first GetClass.
    RegisterTestClasses();
    EXPECT_EQ(GetClass("ttestwidget"), &TTestWidget::StaticClass());
    EXPECT_EQ(GetClass("TNothing"), nullptr);
    try {
        // GetClass answers an unknown name with null, FindClass with an exception that carries the
        // name. Use the first where absence is an ordinary outcome.
        FindClass("TNothing");
        ADD_FAILURE();
    } catch (const EClassNotFound& e) {
        EXPECT_EQ(e.Message(), "Class TNothing not found");
    }
    RegisterClass(&TTestWidget::StaticClass()); // again: no-op
    TComponent owner(nullptr);
    TComponent* made = GetClass("TTestWidget")->CreateComponent(&owner);
    EXPECT_EQ(made->ClassName(), "TTestWidget");
    EXPECT_EQ(made->Owner(), &owner);
    EXPECT_FALSE(TStrings::StaticClass().CanCreateComponent()); // abstract
    EXPECT_TRUE(TTestItem::StaticClass().CanCreateItem());
}

TEST(ClassRegistry, PaletteListsRegisteredComponents) {
    // The palette is shared by the whole process and other code may have added entries, so the
    // test compares with the size before instead of a fixed number.
    const size_t before = PaletteEntries().size();
    RegisterComponents("Samples", {&TBigWidget::StaticClass()});
    // A fatal check, because calling back() on an empty list below would be undefined.
    ASSERT_EQ(PaletteEntries().size(), before + 1);
    EXPECT_EQ(PaletteEntries().back().Page, "Samples");
    EXPECT_EQ(PaletteEntries().back().ComponentClass, &TBigWidget::StaticClass());
    // Putting a class on the palette also registers it for lookup by name; no separate
    // RegisterClass call was made for it.
    EXPECT_EQ(GetClass("TBigWidget"), &TBigWidget::StaticClass());
}

} // namespace
