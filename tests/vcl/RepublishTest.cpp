// Properties a class declares for its descendants and publishes nowhere itself: a
// descendant publishes them by name with the declaration's kind, default and accessors.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/vcl/controls/StdCtrls.h"
#include "platform/vcl/core/Classes.h"

namespace {

// Declares Level (default 3) and Label; publishes neither.
class TLevelHost : public TComponent {
    PLUSH_CLASS(TLevelHost)

  public:
    explicit TLevelHost(TComponent* owner) : TComponent(owner) {}
    // Must equal the default of 3 in the declaration below, otherwise an untouched object would
    // count as changed in every descendant that publishes Level.
    int FLevel = 3;
    std::string FLabel;
};

// Entries under Declared are found by FindDeclaredProperty but not by FindProperty, so they stay
// out of the published table until a descendant names them.
PLUSH_DEFINE_CLASS(TLevelHost, TComponent,
                   {.Declared = {
                        PublishInteger<TLevelHost>("Level", &TLevelHost::FLevel, &TLevelHost::FLevel, 3),
                        PublishString<TLevelHost>("Label", &TLevelHost::FLabel, &TLevelHost::FLabel)}})

// Publishes Level only.
class TLevelShown : public TLevelHost {
    PLUSH_CLASS(TLevelShown)

  public:
    explicit TLevelShown(TComponent* owner) : TLevelHost(owner) {}
};

// The name is matched without regard to case. The resulting entry takes the declaration's
// spelling, so "level" here is published as "Level".
PLUSH_DEFINE_CLASS(TLevelShown, TLevelHost, {.Properties = {Republish("level")}})

// Two steps down: what the parent published is published again by name.
class TLevelShownAgain : public TLevelShown {
    PLUSH_CLASS(TLevelShownAgain)

  public:
    explicit TLevelShownAgain(TComponent* owner) : TLevelShown(owner) {}
};

// The two names are resolved at different depths: Level is already published by the parent, while
// Label is found only among the declarations of TLevelHost.
PLUSH_DEFINE_CLASS(TLevelShownAgain, TLevelShown, {.Properties = {Republish("Level"), Republish("Label")}})

class TNamesNothing : public TLevelHost {
    PLUSH_CLASS(TNamesNothing)

  public:
    explicit TNamesNothing(TComponent* owner) : TLevelHost(owner) {}
};

// Depth is declared by no ancestor. This definition does not raise by itself; the error comes when
// StaticClass is called and the class record is built.
PLUSH_DEFINE_CLASS(TNamesNothing, TLevelHost, {.Properties = {Republish("Depth")}})

TEST(Republish, TheDeclaringClassPublishesNothing) {
    EXPECT_EQ(TLevelHost::StaticClass().FindProperty("Level"), nullptr);
    EXPECT_NE(TLevelHost::StaticClass().FindDeclaredProperty("Level"), nullptr);
}

TEST(Republish, ADescendantGetsTheDeclarationWithItsDefault) {
    const TPropInfo* p = TLevelShown::StaticClass().FindProperty("Level");
    // Must be fatal, since the lines below dereference p.
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Name, "Level") << "the declaration's spelling";
    EXPECT_EQ(p->Kind, TPropKind::Integer);
    EXPECT_EQ(p->OrdDefault, 3);
    // The flag marks an entry that is only a name. Once the table is built, the full declaration
    // has replaced it, so the entry found here no longer carries the flag.
    EXPECT_FALSE(p->Republished);
    EXPECT_EQ(TLevelShown::StaticClass().FindProperty("Label"), nullptr) << "only what is named";

    TLevelShown shown(nullptr);
    EXPECT_FALSE(p->IsStored(shown)) << "equal to the declared default";
    // The entry brings the accessors along with the kind and default: writing 7 through it changes
    // the field TLevelHost declared, and 7 against the default 3 makes the property stored.
    p->SetOrd(shown, 7);
    EXPECT_EQ(shown.FLevel, 7);
    EXPECT_TRUE(p->IsStored(shown));
}

TEST(Republish, FurtherDownItFindsThePublishedAndTheDeclared) {
    const TMetaClass& c = TLevelShownAgain::StaticClass();
    ASSERT_NE(c.FindProperty("Label"), nullptr);
    EXPECT_EQ(c.FindProperty("Label")->Kind, TPropKind::String);
    // Level is published at two levels of the chain but counted once, so the table grows by two
    // entries over TComponent: Level and Label.
    EXPECT_EQ(c.Properties().size(), TComponent::StaticClass().Properties().size() + 2);
}

TEST(Republish, ANameNoAncestorDeclaresIsAnErrorOfTheClass) {
    try {
        TNamesNothing::StaticClass();
        // Reached only if the call above returned. The exception is a std::logic_error, not a
        // member of the Exception family, because a wrong class definition is a programming
        // mistake.
        FAIL() << "the class record was built";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "TNamesNothing republishes 'Depth', which no ancestor declares");
    }
}

// The combo host declares its properties once; its descendants take them by name.
TEST(Republish, TheComboHostsDefaultsReachTComboBox) {
    struct Expected {
        const char* name;
        std::int64_t ordDefault;
    };
    for (const Expected& e : {Expected{"DropDownCount", 8}, Expected{"ItemIndex", -1}, Expected{"Sorted", 0},
                              Expected{"AutoComplete", 1}, Expected{"ItemHeight", 16}}) {
        SCOPED_TRACE(e.name);
        // Each name must be missing from the custom class and present in TComboBox with the same
        // default. That shows the value was taken from the host's declaration by name.
        EXPECT_EQ(TCustomComboBox::StaticClass().FindProperty(e.name), nullptr);
        const TPropInfo* p = TComboBox::StaticClass().FindProperty(e.name);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->OrdDefault, e.ordDefault);
    }
}

// TComboBox's part of the combo boxes' shared list: in this order, and nothing of the
// skinned combos' placement or hints redeclared (Visible and the hints stay the control
// level's, where it puts them).
TEST(Republish, TComboBoxPublishesItsShareInOrder) {
    const char* const expected[] = {
        "Style",          "AutoComplete", "AutoDropDown", "Anchors",     "BiDiMode",   "CharCase",
        "Color",          "Constraints",  "DragCursor",   "DragKind",    "DragMode",   "DropDownCount",
        "Font",           "ImeMode",      "ImeName",      "ItemHeight",  "ItemIndex",  "MaxLength",
        "ParentBiDiMode", "ParentColor",  "ParentFont",   "PopupMenu",   "Sorted",     "TabOrder",
        "TabStop",        "Text",         "OnChange",     "OnClick",     "OnCloseUp",  "OnContextPopup",
        "OnDblClick",     "OnDragDrop",   "OnDragOver",   "OnDrawItem",  "OnDropDown", "OnEndDock",
        "OnEndDrag",      "OnEnter",      "OnExit",       "OnKeyDown",   "OnKeyPress", "OnKeyUp",
        "OnMeasureItem",  "OnSelect",     "OnStartDock",  "OnStartDrag", "Items"};
    const std::vector<const TPropInfo*> all = TComboBox::StaticClass().Properties();
    // The list's own part starts after what the control levels publish.
    const std::size_t inherited = TCustomComboBox::StaticClass().Properties().size();
    ASSERT_EQ(all.size(), inherited + std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(all[inherited + i]->Name, expected[i]) << i;
}

} // namespace
