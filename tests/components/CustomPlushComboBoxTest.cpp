// TCustomPlushComboBox: defaults, the bitmap setters and the item-height rule, the
// window style, the prototype (copies, live bitmaps, unloaded, null, destroyed) and
// the margin and list-point writes that copy values.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "components/CPlushItem.h"
#include "components/PlushCComboBox.h"
#include "components/PlushDComboBox.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/ControlMessages.h"
#include "platform/win32/Controls.h"
#include "tests/components/PlushControlSupport.h"

namespace plush::components::test {
namespace {

using Plush = PlushControlTest;

TEST_F(Plush, NewControlHoldsTheDefaults) {
    TTestPlush c(nullptr);
    EXPECT_EQ(c.ComboStyle(), ccsDropDown);
    EXPECT_EQ(c.ListColor1(), 0xFFFFFF);
    EXPECT_EQ(c.ListColor2(), 0xEEEEEE);
    EXPECT_EQ(c.BackColor(), static_cast<TColor>(0x8000000F));
    EXPECT_TRUE(c.PlushEnabled());
    EXPECT_EQ(c.ListWidth(), 0);
    EXPECT_EQ(c.ItemMargin(), 0);
    EXPECT_EQ(c.FrameHeight(), 0);
    EXPECT_EQ(c.ButtonWidth(), 0);
    EXPECT_EQ(c.Interaction(),
              (InteractionState{Focus::Unfocused, edsNormal, btsNormal, ListPlacing::Pending}));
    EXPECT_EQ(c.EditState(), edsNormal);
    EXPECT_EQ(c.ButtonState(), btsNormal);
    EXPECT_EQ(c.Prototype(), nullptr);
    EXPECT_EQ(c.ListWindow(), nullptr);
    EXPECT_EQ(c.FOldComboProc, WNDPROC());
    EXPECT_EQ(c.EditMargin()->CX(), 0);
    EXPECT_EQ(c.ListPoint()->X(), 0);
    EXPECT_EQ(c.Style(), csDropDown); // the host's own style is left alone
    EXPECT_EQ(c.StoredItemHeight(), 16);
    EXPECT_EQ(c.ItemBitmap()->Width(), 0);
}

TEST(PlushPublished, OwnPropertiesInOrderWithTheirDefaults) {
    struct Expect {
        const char* name;
        TPropKind kind;
        // Empty when the property carries no ordinal default. That differs from a default of 0, so
        // the comparison also catches a default that should not be there.
        std::optional<std::int64_t> def;
    };
    // BackColor's default goes through int32_t so that it widens to -2147483633; the unsigned
    // literal would widen to 2147483663 and not match.
    const Expect expected[] = {
        {"ItemBitmap", TPropKind::Object, {}},
        {"EditBitmap", TPropKind::Object, {}},
        {"ButtonBitmap", TPropKind::Object, {}},
        {"ItemMargin", TPropKind::Integer, 0},
        {"ComboStyle", TPropKind::Enumeration, 0},
        {"ListColor1", TPropKind::IdentInteger, 0xFFFFFF},
        {"ListColor2", TPropKind::IdentInteger, 0xEEEEEE},
        {"BackColor", TPropKind::IdentInteger, static_cast<std::int32_t>(0x8000000F)},
        {"EditMargin", TPropKind::Object, {}},
        {"Enabled", TPropKind::Bool, 1},
        {"ListWidth", TPropKind::Integer, 0},
        {"ListPoint", TPropKind::Object, {}},
        {"Prototype", TPropKind::Component, {}},
    };
    std::vector<const TPropInfo*> all = TCustomPlushComboBox::StaticClass().Properties();
    for (const Expect& e : expected) {
        const TPropInfo* p = TCustomPlushComboBox::StaticClass().FindProperty(e.name);
        ASSERT_NE(p, nullptr) << e.name;
        EXPECT_EQ(p->Kind, e.kind) << e.name;
        EXPECT_EQ(p->OrdDefault, e.def) << e.name;
    }
    // Declared in this order; Enabled, redeclared, keeps the host's place.
    int last = -1;
    for (const Expect& e : expected) {
        if (std::string(e.name) == "Enabled") continue;
        // A name that is absent keeps -1, which is not greater than last even on the first round,
        // so a missing property fails here as well.
        int at = -1;
        for (int i = 0; i < static_cast<int>(all.size()); ++i)
            if (all[i]->Name == e.name) at = i;
        EXPECT_GT(at, last) << e.name;
        last = at;
    }
}

// A published default is what a new object holds, so a new one of each of the family's
// classes stores none of its own ordinal properties.
TEST_F(Plush, NewObjectsStoreNoneOfTheirOwnDefaults) {
    TTestPlush base(nullptr);
    TPlushDComboBox drive(nullptr);
    TPlushCComboBox color(nullptr);
    TCPlushItem item(nullptr);
    struct Case {
        TObject& object;
        const TMetaClass& meta;
        std::vector<const char*> names;
    };
    const Case cases[] = {
        {base,
         TCustomPlushComboBox::StaticClass(),
         {"ItemMargin", "ComboStyle", "ListColor1", "ListColor2", "BackColor", "Enabled", "ListWidth"}},
        {drive, TPlushDComboBox::StaticClass(), {"IconStyle"}},
        {color, TPlushCComboBox::StaticClass(), {"Style"}},
        {item, TCPlushItem::StaticClass(), {"Height"}},
    };
    for (const Case& c : cases)
        for (const char* name : c.names) {
            const TPropInfo* p = c.meta.FindProperty(name);
            ASSERT_NE(p, nullptr) << name;
            ASSERT_TRUE(p->OrdDefault.has_value()) << name;
            EXPECT_FALSE(p->IsStored(c.object)) << c.meta.Name() << "." << name;
        }
}

// The edit strip stacks three frames, so the frame height is rows / 3, rounded down, and the item
// height is 6 less than that.
struct HeightCase {
    int rows;
    int frameHeight, itemHeight;
};

class ItemHeightRule : public PlushControlTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(ItemHeightRule, EditBitmapSetsFrameAndItemHeight) {
    const HeightCase& h = GetParam();
    TTestPlush c(nullptr);
    TBitmap strip;
    FillStrip(strip, StripKind::Edit, 20, h.rows);
    c.SetEditBitmap(&strip);
    EXPECT_EQ(c.FrameHeight(), h.frameHeight);
    EXPECT_EQ(c.StoredItemHeight(), h.itemHeight);
    EXPECT_EQ(c.EditBitmap()->Height(), h.rows);
}

// 81 / 3 = 27 gives an item height of 21, and 82 rows give the same because the spare row is
// dropped. 2 rows make a frame of 0, so the item height keeps its default of 16. 21 rows make a
// frame of 7 and an item height of 1, the smallest case here that is still accepted.
INSTANTIATE_TEST_SUITE_P(Rows, ItemHeightRule,
                         ::testing::Values(HeightCase{81, 27, 21}, HeightCase{82, 27, 21},
                                           HeightCase{2, 0, 16},
                                           HeightCase{18, 6, 16}, // 0 is asked for and ignored
                                           HeightCase{21, 7, 1}));

TEST_F(Plush, EditBitmapMeasuresTheControlsOwnEvenWithAPrototype) {
    TTestPlush* proto = Make();
    TTestPlush* c = Make();
    c->SetPrototype(proto);
    TBitmap strip;
    FillStrip(strip, StripKind::Edit, 20, 60);
    // The setter divides the control's own strip, 60 / 3 = 20, although a prototype is already
    // set. Loading measures again and replaces that result.
    c->SetEditBitmap(&strip);
    EXPECT_EQ(c->FrameHeight(), 20);
    Load(proto);
    Load(c);
    EXPECT_EQ(c->FrameHeight(), 27); // Loaded measures the prototype's
}

TEST_F(Plush, ButtonAndItemSettersOnlyCopy) {
    TTestPlush* c = Make();
    Load(c);
    TBitmap wide;
    FillStrip(wide, StripKind::Button, 30, 108);
    c->SetButtonBitmap(&wide);
    c->SetItemBitmap(&wide);
    EXPECT_EQ(c->ButtonBitmap()->Width(), 30);
    EXPECT_EQ(c->ItemBitmap()->Height(), 108);
    // The strip is now 30 wide, yet the width measured during Load stays, so a bitmap set later
    // does not move the button's edge.
    EXPECT_EQ(c->ButtonWidth(), 24); // measured once, in Loaded
}

TEST_F(Plush, WindowIsAlwaysOwnerDrawnVariable) {
    for (EComboStyle style : {ccsDropDown, ccsDropDownList}) {
        TTestPlush* c = Make(style);
        c->SetStyle(csSimple); // the host's style adds nothing
        c->SetSorted(true);
        auto bits = static_cast<DWORD>(GetWindowLongA(c->Handle(), GWL_STYLE));
        // The low two bits hold the drop-down type, so they must come from ComboStyle and not from
        // the csSimple set above.
        EXPECT_EQ(bits & 3u, style == ccsDropDown ? DWORD(CBS_DROPDOWN) : DWORD(CBS_DROPDOWNLIST));
        // Comparing with the mask itself requires each of its bits; a non-zero test would pass
        // with just one of them set.
        EXPECT_EQ(bits & 0x200260u, 0x200260u);
        EXPECT_EQ(bits & DWORD(CBS_SORT), 0u);
    }
}

TEST_F(Plush, ComboStyleRecreatesTheWindowEvenForTheSameValue) {
    TTestPlush* c = Make();
    HWND first = c->Handle();
    c->Items()->Add("kept");
    // The control already has this style, so a new handle shows that the setter does not return
    // early for an equal value. The item added before must survive the change of window.
    c->SetComboStyle(ccsDropDown);
    EXPECT_NE(c->Handle(), first);
    EXPECT_EQ(c->Items()->Count(), 1);
}

TEST_F(Plush, ItemHeightQueryAnswersTheFrameHeightForAnyIndex) {
    TTestPlush* c = Make();
    EXPECT_EQ(c->Perform(CB_GETITEMHEIGHT, 0, 0), 16);
    Load(c);
    // An index of -1 asks a standard combo box for its selection field, and other indexes ask for
    // a row. Here they all get the frame height.
    for (WPARAM index : {WPARAM(0), WPARAM(-1), WPARAM(7)})
        EXPECT_EQ(c->Perform(CB_GETITEMHEIGHT, index, 0), 27);
    EXPECT_EQ(SendMessageA(c->Handle(), CB_GETITEMHEIGHT, 3, 0), 27);
}

TEST_F(Plush, LoadedControlIsAsTallAsTheFrame) {
    TTestPlush* c = Make();
    Load(c);
    EXPECT_EQ(c->StoredItemHeight(), 21);
    // The item height of 21 plus the 6 pixels a closed combo adds around its selection field makes
    // 27, so the control matches one skin frame.
    EXPECT_EQ(c->Height(), 27);
}

// ---- Prototype ---------------------------------------------------------------------

class Prototype : public PlushControlTest {
  protected:
    // Uses distinctive values, so that a copied one is not mistaken for a default; the negative
    // ones show that the sign survives. The control is returned without Load, which the
    // item-height test relies on.
    TTestPlush* Proto() {
        TTestPlush* p = Make();
        p->SetItemMargin(5);
        p->SetListColor1(0x112233);
        p->SetListColor2(0x445566);
        p->SetBackColor(0x00778899);
        p->EditMargin()->SetCXCY(9, 4);
        p->SetListWidth(-20);
        p->ListPoint()->SetX(12);
        p->ListPoint()->SetY(-3);
        return p;
    }
};

TEST_F(Prototype, CopiesItsScalarValuesOnce) {
    TTestPlush* p = Proto();
    TTestPlush* c = Make(ccsDropDownList);
    int marginChanges = 0;
    // Counts notifications, not values: CX and CY both change below, yet the handler must run
    // once.
    c->EditMargin()->FOnChange = [&](TObject*) { ++marginChanges; };
    c->SetPrototype(p);
    EXPECT_EQ(c->ItemMargin(), 5);
    EXPECT_EQ(c->ListColor1(), 0x112233);
    EXPECT_EQ(c->ListColor2(), 0x445566);
    EXPECT_EQ(c->BackColor(), 0x00778899);
    EXPECT_EQ(c->EditMargin()->CX(), 9);
    EXPECT_EQ(c->EditMargin()->CY(), 4);
    EXPECT_EQ(marginChanges, 1);
    EXPECT_EQ(c->ListWidth(), -20);
    EXPECT_EQ(c->ListPoint()->X(), 12);
    EXPECT_EQ(c->ListPoint()->Y(), -3);
    EXPECT_EQ(c->ComboStyle(), ccsDropDownList); // not copied
    p->SetItemMargin(8);                         // later changes do not reach it
    EXPECT_EQ(c->ItemMargin(), 5);
}

// The item height is settled when the prototype is assigned, so it depends on whether the
// prototype was loaded by then. After Load(p) its frame is 27, and d, assigned later, gets 27 - 6
// = 21.
TEST_F(Prototype, UnloadedPrototypeGivesItemHeightTenLoadedOneItsFrame) {
    TTestPlush* p = Proto();
    TTestPlush* c = Make();
    c->SetPrototype(p);
    EXPECT_EQ(c->StoredItemHeight(), 10);
    Load(p);
    TTestPlush* d = Make();
    d->SetPrototype(p);
    EXPECT_EQ(d->StoredItemHeight(), 21);
}

TEST_F(Prototype, FacePaintsFromThePrototypesLiveBitmaps) {
    TTestPlush* p = Proto();
    TTestPlush* c = Make(ccsDropDownList);
    c->ButtonBitmap()->SetSize(0, 0); // its own would paint nothing
    c->SetPrototype(p);
    FillStrip(*p->ButtonBitmap(), StripKind::Button, 24, 108); // changed after the assignment
    // Marks the strip's top-left pixel, which is painted at the button's left edge, 24 pixels from
    // the control's right. Finding it there shows that the face reads the prototype's bitmap at
    // paint time, not a copy taken by SetPrototype.
    p->ButtonBitmap()->ScanLine(0)[0] = 0xFF123456;
    c->PaintBorder();
    EXPECT_EQ(WindowPixel(c->Handle(), c->Width() - 24, 0), AsColorRef(0xFF123456));
}

TEST_F(Prototype, NullKeepsTheCopiesAndPaintsFromTheOwnBitmaps) {
    TTestPlush* p = Proto();
    FillStrip(*p->ButtonBitmap(), StripKind::Edit, 24, 108); // tells the two apart
    TTestPlush* c = Make(ccsDropDownList);
    c->SetPrototype(p);
    c->SetPrototype(nullptr);
    EXPECT_EQ(c->Prototype(), nullptr);
    EXPECT_EQ(c->ItemMargin(), 5);
    EXPECT_EQ(c->ListPoint()->Y(), -3);
    c->PaintBorder();
    // The control's own strip starts with 0xFF80005A. The prototype's, filled as an edit strip,
    // starts with 0xFF40005A, so this pixel tells which bitmap was painted.
    EXPECT_EQ(WindowPixel(c->Handle(), c->Width() - 24, 0), AsColorRef(SkinPixel(StripKind::Button, 0, 0)));
}

TEST_F(Prototype, DestroyedPrototypeClearsEveryReference) {
    TTestPlush* p = Proto();
    FillStrip(*p->ButtonBitmap(), StripKind::Edit, 24, 108);
    TTestPlush* a = Make(ccsDropDownList);
    // Two controls share the prototype, so its destruction has to reach more than one dependant.
    TTestPlush* b = Make(ccsDropDownList);
    a->SetPrototype(p);
    b->SetPrototype(p);
    delete p;
    EXPECT_EQ(a->Prototype(), nullptr);
    EXPECT_EQ(b->Prototype(), nullptr);
    a->PaintBorder(); // from its own bitmaps, not freed memory
    EXPECT_EQ(WindowPixel(a->Handle(), a->Width() - 24, 0), AsColorRef(SkinPixel(StripKind::Button, 0, 0)));
}

TEST_F(Prototype, ControlGoingFirstLeavesThePrototypeSound) {
    TTestPlush* p = Proto();
    TTestPlush* c = Make();
    TTestPlush* other = Make(ccsDropDownList);
    FillStrip(*p->ButtonBitmap(), StripKind::Edit, 24, 108); // tells the prototype's pixels from its own
    c->SetPrototype(p);
    other->SetPrototype(p);
    delete c;
    // The prototype still lends to the control left, and tells it when it goes.
    EXPECT_EQ(other->Prototype(), p);
    other->PaintBorder();
    EXPECT_EQ(WindowPixel(other->Handle(), other->Width() - 24, 0),
              AsColorRef(SkinPixel(StripKind::Edit, 0, 0)));
    delete p;
    EXPECT_EQ(other->Prototype(), nullptr);
}

// ---- Margin and list point writes ---------------------------------------------------

TEST_F(Plush, EditMarginAndListPointWritesCopyTheValues) {
    TTestPlush* c = Make();
    // Both pointers are kept to compare addresses later: a write must copy into these objects, or
    // code holding them would be left with stale ones.
    TMargin* held = c->EditMargin();
    TListPoint* point = c->ListPoint();
    int changes = 0;
    held->FOnChange = [&](TObject*) { ++changes; };
    {
        TMargin other;
        other.SetCXCY(3, 2);
        TListPoint otherPoint;
        otherPoint.SetX(7);
        otherPoint.SetY(-1);
        c->SetEditMargin(&other);
        c->SetListPoint(&otherPoint);
    } // the given objects go; the control keeps its own
    EXPECT_EQ(c->EditMargin(), held);
    EXPECT_EQ(held->CX(), 3);
    EXPECT_EQ(held->CY(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(c->ListPoint(), point);
    EXPECT_EQ(point->X(), 7);
    EXPECT_EQ(point->Y(), -1);
}

TEST_F(Plush, MarginChangeRepaintsTheFrame) {
    TTestPlush* c = Make(ccsDropDownList);
    Load(c);
    // Creating and loading the control send messages of their own, so the record is emptied to
    // count just those the margin causes.
    c->Seen.clear();
    c->EditMargin()->SetCX(14); // the same value still counts
    EXPECT_EQ(c->Count(CM_BORDERCHANGED), 1);
    // The border change is counted at once, but painting may still be waiting in the queue, so the
    // queue runs before the paints are counted. Either kind of paint message will do.
    Pump();
    EXPECT_GE(c->Count(WM_NCPAINT) + c->Count(WM_PAINT), 1);
}

// ---- Setters that paint -----------------------------------------------------------

TEST_F(Plush, BackColorAndEnabledRepaintUnlessReading) {
    TTestPlush* c = Make(ccsDropDownList);
    // Makes the window exist first, so that its creation does not add to FacePaints.
    c->Handle();
    c->FacePaints = 0;
    c->SetBackColor(clRed);
    c->SetEnabled(false);
    EXPECT_EQ(c->FacePaints, 2);
    EXPECT_FALSE(c->Enabled());
    EXPECT_FALSE(c->PlushEnabled());
    // In the reading state the setters store their values without painting: the count stays at 2
    // although PlushEnabled turns true again.
    c->SetControlState(c->ControlState() + TControlState{csReadingState});
    c->SetBackColor(clBlue);
    c->SetEnabled(true);
    EXPECT_EQ(c->FacePaints, 2);
    EXPECT_TRUE(c->PlushEnabled());
}

TEST_F(Plush, DisabledFaceShowsTheDisabledFrames) {
    TTestPlush* c = Make(ccsDropDownList, 121);
    Load(c);
    c->SetEnabled(false);
    // At a width of 121 the 24-pixel button begins at x = 97. The disabled frame is the edit
    // strip's third, from row 2 * 27 = 54, and the button strip's fourth, from row 3 * 27 = 81.
    EXPECT_EQ(WindowPixel(c->Handle(), 0, 0), AsColorRef(SkinPixel(StripKind::Edit, 0, 54)));
    EXPECT_EQ(WindowPixel(c->Handle(), 97, 0), AsColorRef(SkinPixel(StripKind::Button, 0, 81)));
}

TEST_F(Plush, PaintsLeaveNoGdiObjectAlive) {
    TTestPlush* a = Make(ccsDropDownList);
    TTestPlush* b = Make(ccsDropDown);
    a->SetText("face");
    // Both controls paint once before the baseline is taken, so objects made on first use and then
    // kept do not look like a leak.
    a->PaintBorder();
    b->PaintBorder();
    const std::size_t before = gdi::LiveObjectCount();
    for (int i = 0; i < 100; ++i) {
        a->PaintBorder();
        b->PaintBorder();
        a->Perform(WM_PAINT, 0, 0);
        b->Perform(WM_NCPAINT, 1, 0);
    }
    // The counts must match exactly, so a single object left behind by the 400 paints fails the
    // test.
    EXPECT_EQ(gdi::LiveObjectCount(), before);
}

} // namespace
} // namespace plush::components::test
