// The persistent pairs of unit PlushComboBox: TMargin reports every write, its
// pair write once; TListPoint stores plainly; both publish their values with defaults.
#include <gtest/gtest.h>

#include <vector>

#include "components/PlushComboBox.h"

namespace {

TEST(Margin, ReportsEveryWriteWithItselfAsSender) {
    TMargin m;
    EXPECT_EQ(m.CX(), 0);
    EXPECT_EQ(m.CY(), 0);
    std::vector<TObject*> senders;
    m.FOnChange = [&](TObject* sender) { senders.push_back(sender); };
    m.SetCX(14);
    m.SetCX(14); // same value: still reported
    m.SetCY(6);
    EXPECT_EQ(senders, (std::vector<TObject*>{&m, &m, &m}));
    EXPECT_EQ(m.CX(), 14);
    EXPECT_EQ(m.CY(), 6);
}

TEST(Margin, PairWriteStoresBothThenReportsOnce) {
    TMargin m;
    int calls = 0;
    m.FOnChange = [&](TObject*) {
        ++calls;
        EXPECT_EQ(m.CX(), 3); // both stored before the report
        EXPECT_EQ(m.CY(), 4);
    };
    m.SetCXCY(3, 4);
    EXPECT_EQ(calls, 1);
}

TEST(Margin, WritesWithoutAHandlerOnlyStore) {
    TMargin m;
    m.SetCXCY(-2, 9);
    EXPECT_EQ(m.CX(), -2);
    EXPECT_EQ(m.CY(), 9);
}

TEST(ListPoint, PlainStores) {
    TListPoint p;
    EXPECT_EQ(p.X(), 0);
    p.SetX(12);
    p.SetY(-3);
    EXPECT_EQ(p.X(), 12);
    EXPECT_EQ(p.Y(), -3);
}

TEST(Published, ValuesWithDefaultsZeroThroughTheSetters) {
    TMargin m;
    int calls = 0;
    m.FOnChange = [&](TObject*) { ++calls; };
    const TPropInfo* cx = TMargin::StaticClass().FindProperty("CX");
    ASSERT_NE(cx, nullptr);
    EXPECT_EQ(cx->OrdDefault, 0);
    EXPECT_FALSE(cx->IsStored(m));
    cx->SetOrd(m, 14); // the form reader writes through the setter, so the change is reported
    EXPECT_EQ(m.CX(), 14);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(cx->IsStored(m));
    ASSERT_NE(TMargin::StaticClass().FindProperty("OnChange"), nullptr);

    TListPoint p;
    const TPropInfo* y = TListPoint::StaticClass().FindProperty("Y");
    ASSERT_NE(y, nullptr);
    y->SetOrd(p, -3);
    EXPECT_EQ(p.Y(), -3);
    EXPECT_EQ(y->GetOrd(p), -3);
}

} // namespace
