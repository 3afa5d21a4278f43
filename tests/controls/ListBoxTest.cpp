// The list box: its row messages and their errors, per-row heights, finding
// the row under a point, scrolling, and the prefix sums behind them checked
// against a plain running sum.
#include <random>

#include "ComboTestSupport.h"
#include "platform/controls/listbox/ListBox.h"
#include "platform/controls/listbox/RowHeights.h"
#include "platform/controls/listbox/RowStore.h"

namespace plush::test {
namespace {

using ListBoxTest = ComboTest;

HWND MakeList(HWND parent, DWORD style, int height = 100) {
    return CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | style, 10, 10, 150, height, parent,
                           reinterpret_cast<HMENU>(static_cast<std::intptr_t>(9)), nullptr, nullptr);
}

LRESULT Add(HWND list, const char* text) {
    return SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

std::string TextOf(HWND list, int row) {
    LRESULT n = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
    if (n < 0) return "<err>";
    std::string s(static_cast<std::size_t>(n) + 1, '\0');
    SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(s.data()));
    s.resize(static_cast<std::size_t>(n));
    return s;
}

TEST_F(ListBoxTest, RowMessages) {
    HWND list = MakeList(parent, LBS_NOTIFY | WS_VSCROLL);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Add(list, "beta"), 0);
    EXPECT_EQ(Add(list, "Alpha"), 1);
    EXPECT_EQ(Send(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("gamma")), 0);
    EXPECT_EQ(Send(list, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("alpine")), 3);
    // gamma, beta, Alpha, alpine
    struct Case {
        const char* name;
        UINT msg;
        WPARAM w;
        const char* text;
        LRESULT expected;
    };
    const Case cases[] = {
        {"count", LB_GETCOUNT, 0, nullptr, 4},
        {"prefix, any case, from the top", LB_FINDSTRING, static_cast<WPARAM>(-1), "al", 2},
        {"prefix after row 2 wraps on", LB_FINDSTRING, 2, "al", 3},
        {"prefix after the last row wraps to the top", LB_FINDSTRING, 3, "al", 2},
        {"exact, any case", LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), "ALPHA", 2},
        {"exact is not a prefix", LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), "alp", LB_ERR},
        {"not found", LB_FINDSTRING, static_cast<WPARAM>(-1), "zeta", LB_ERR},
        {"null text finds nothing", LB_FINDSTRING, static_cast<WPARAM>(-1), nullptr, LB_ERR},
        {"text length", LB_GETTEXTLEN, 1, nullptr, 4},
        {"text length out of range", LB_GETTEXTLEN, 4, nullptr, LB_ERR},
        {"delete out of range", LB_DELETESTRING, 9, nullptr, LB_ERR},
        {"insert past the end", LB_INSERTSTRING, 6, "x", LB_ERR},
        {"item data out of range", LB_GETITEMDATA, 4, nullptr, LB_ERR},
        {"set cursel out of range", LB_SETCURSEL, 4, nullptr, LB_ERR},
        {"set top index out of range", LB_SETTOPINDEX, 4, nullptr, LB_ERR},
        {"get rect out of range", LB_GETITEMRECT, 4, nullptr, LB_ERR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Send(list, c.msg, c.w, reinterpret_cast<LPARAM>(c.text)), c.expected);
    }
    EXPECT_EQ(TextOf(list, 2), "Alpha");
    EXPECT_EQ(Send(list, LB_GETTEXT, 0, 0), LB_ERR); // no buffer
    EXPECT_EQ(Send(list, LB_SETITEMDATA, 1, 0x1234), TRUE);
    EXPECT_EQ(Send(list, LB_GETITEMDATA, 1), 0x1234);
    EXPECT_EQ(Send(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("be")), 1);
    EXPECT_EQ(Send(list, LB_GETCURSEL), 1);
    EXPECT_TRUE(Codes(list).empty()); // set by a message, not by the user
    // Deleting a row before the selection moves it; deleting the selection clears it.
    EXPECT_EQ(Send(list, LB_DELETESTRING, 0), 3);
    EXPECT_EQ(Send(list, LB_GETCURSEL), 0);
    EXPECT_EQ(Send(list, LB_DELETESTRING, 0), 2);
    EXPECT_EQ(Send(list, LB_GETCURSEL), LB_ERR);
    EXPECT_EQ(Add(list, nullptr), 2); // a null string is an empty row
    EXPECT_EQ(TextOf(list, 2), "");
    std::string huge(4 << 20, 'h');
    EXPECT_EQ(Add(list, huge.c_str()), 3);
    EXPECT_EQ(Send(list, LB_GETTEXTLEN, 3), static_cast<LRESULT>(huge.size()));
    Send(list, LB_RESETCONTENT);
    EXPECT_EQ(Send(list, LB_GETCOUNT), 0);
    EXPECT_EQ(Send(list, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("a")), LB_ERR);
}

TEST_F(ListBoxTest, SortedListPlacesNewRows) {
    HWND list = MakeList(parent, LBS_SORT);
    const char* added[] = {"pear", "Apple", "fig", "apple", "Zucchini"};
    const LRESULT places[] = {0, 0, 1, 1, 4};
    for (std::size_t i = 0; i < std::size(added); ++i)
        EXPECT_EQ(Add(list, added[i]), places[i]) << added[i];
    // Equal strings (ignoring case) keep the order they came in.
    const char* order[] = {"Apple", "apple", "fig", "pear", "Zucchini"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(TextOf(list, i), order[i]);
}

TEST_F(ListBoxTest, UserSelectionNotifiesAndKeysMove) {
    HWND list = MakeList(parent, LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_VSCROLL, 100);
    // Fixed rows are measured once at creation: 20 high, so 5 rows show.
    for (int i = 0; i < 12; ++i)
        Add(list, ("r" + std::to_string(i)).c_str());
    user::PumpUntilIdle();
    Clear();
    ClickAt(list, 20, 2 * 20 + 5);
    EXPECT_EQ(Send(list, LB_GETCURSEL), 2);
    EXPECT_EQ(Codes(list), (std::vector<WORD>{LBN_SETFOCUS, LBN_SELCHANGE}));
    struct Case {
        int vk;
        int selection;
        int top;
    };
    const Case keys[] = {{VK_DOWN, 3, 0}, {VK_NEXT, 7, 3}, {VK_END, 11, 7}, {VK_UP, 10, 7}, {VK_HOME, 0, 0}};
    for (const Case& k : keys) {
        SCOPED_TRACE(k.vk);
        Clear();
        Key(k.vk);
        EXPECT_EQ(Send(list, LB_GETCURSEL), k.selection);
        EXPECT_EQ(Send(list, LB_GETTOPINDEX), k.top);
        EXPECT_EQ(Codes(list), (std::vector<WORD>{LBN_SELCHANGE}));
    }
}

TEST_F(ListBoxTest, VariableRowsFindTheirPlaces) {
    rowHeight = [](int item) { return item % 2 ? 30 : 10; };
    HWND list = MakeList(parent, LBS_OWNERDRAWVARIABLE | WS_VSCROLL, 100);
    for (int i = 0; i < 10; ++i)
        Send(list, LB_ADDSTRING, 0, i);
    // Rows: 0 at 0-10, 1 at 10-40, 2 at 40-50, 3 at 50-80, 4 at 80-90, 5 at 90-120.
    struct Case {
        int y;
        int row;
    };
    const Case points[] = {{0, 0}, {9, 0}, {10, 1}, {39, 1}, {40, 2}, {85, 4}, {95, 5}};
    for (const Case& c : points) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(LOWORD(Send(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, static_cast<WORD>(c.y)))), c.row);
    }
    EXPECT_EQ(Send(list, LB_GETITEMHEIGHT, 3), 30);
    EXPECT_EQ(Send(list, LB_SETITEMHEIGHT, 3, 5), LB_OKAY);
    EXPECT_EQ(Send(list, LB_SETITEMHEIGHT, 3, 300), LB_ERR);
    EXPECT_EQ(Send(list, LB_SETITEMHEIGHT, 30, 5), LB_ERR);
    RECT r{};
    Send(list, LB_GETITEMRECT, 4, reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(r.top, 10 + 30 + 10 + 5);
    EXPECT_EQ(r.bottom, 10 + 30 + 10 + 5 + 10);
    // The lowest top row keeps row 9 whole: rows 6 to 9 take 10 + 30 + 10 + 30 = 80 of the 100
    // pixels, and adding row 5 (30) would pass them.
    Send(list, LB_SETTOPINDEX, 9);
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), 6);
}

// Rows inserted and deleted across chunk borders (1024 rows a chunk), in the middle and at both
// ends, against a plain array; strings long enough to live on the heap move with their rows.
TEST(RowStore, MatchesAPlainArray) {
    std::mt19937 random(7);
    controls::RowStore rows;
    std::vector<std::string> plain;
    for (int step = 0; step < 6000; ++step) {
        const std::size_t at = random() % (plain.size() + 1);
        std::string text = "row number " + std::to_string(step) + (step % 3 ? "" : " with a long tail");
        if (random() % 4 == 0 && !plain.empty()) {
            rows.erase(at % plain.size());
            plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(at % plain.size()));
        } else {
            const std::size_t place = step % 2 ? plain.size() : at;
            rows.insert(place, {text, static_cast<ULONG_PTR>(step)});
            plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(place), text);
        }
        ASSERT_EQ(rows.size(), plain.size());
        if (step % 97 != 0) continue;
        for (std::size_t i = 0; i < plain.size(); ++i)
            ASSERT_EQ(rows[i].text, plain[i]) << "step " << step << " row " << i;
    }
    EXPECT_GE(rows.capacity(), rows.size());
    rows.erase(rows.size()); // past the end: nothing
    EXPECT_EQ(rows.size(), plain.size());
    rows.Clear();
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(rows.capacity(), 0u);
}

// Past the chunks taken from the heap (16 of 1024 rows) the rest come from mappings: a row put
// in at the top moves every row down across both, and clearing gives all of them back.
TEST(RowStore, LongStoresSpanHeapAndMappedChunks) {
    controls::RowStore rows;
    constexpr std::size_t kRows = 40000;
    rows.reserve(kRows / 2);
    for (std::size_t i = 0; i < kRows; ++i)
        rows.insert(i, {"row " + std::to_string(i), i});
    rows.insert(0, {"top", 7});
    ASSERT_EQ(rows.size(), kRows + 1);
    EXPECT_EQ(rows[0].text, "top");
    for (std::size_t i : {std::size_t{1}, std::size_t{16384}, std::size_t{16385}, kRows})
        EXPECT_EQ(rows[i].text, "row " + std::to_string(i - 1)) << i;
    EXPECT_EQ(rows[kRows].data, kRows - 1);
    rows.Clear();
    EXPECT_EQ(rows.capacity(), 0u);
    rows.insert(0, {"again", 1}); // a cleared store starts over from the heap
    EXPECT_EQ(rows[0].text, "again");
}

// Filling a list moves none of its rows: a row's text stays where it was while thousands
// more are added after it.
TEST_F(ListBoxTest, AddingRowsMovesNone) {
    HWND list = MakeList(parent, WS_VSCROLL);
    Add(list, "first");
    const std::shared_ptr<controls::ListBox> box = controls::ListBox::From(list);
    ASSERT_TRUE(box);
    const std::string* first = box->TextOf(0);
    for (int i = 0; i < 5000; ++i)
        Add(list, "more");
    EXPECT_EQ(box->TextOf(0), first);
    EXPECT_EQ(*box->TextOf(0), "first");
}

// The total is kept apart from the tree: it follows every kind of change, and clearing.
TEST(RowHeights, TotalFollowsEveryChange) {
    controls::RowHeights heights;
    for (int h : {5, 7, 11, 13, 17})
        heights.Append(h);
    EXPECT_EQ(heights.Total(), 53);
    heights.Insert(2, 100);
    heights.SetHeight(0, 1);
    heights.Erase(4);
    EXPECT_EQ(heights.Total(), 1 + 7 + 100 + 11 + 17);
    EXPECT_EQ(heights.Total(), heights.Top(heights.Count()));
    heights.Clear();
    EXPECT_EQ(heights.Total(), 0);
    heights.Append(9);
    EXPECT_EQ(heights.Total(), 9);
}

// The prefix sums against a plain running sum, through appends, inserts, erases and changes;
// rows of no height come in runs, some longer than the walk back over the last rows goes.
// Shared rows mostly keep one height (changed for all at once now and then) until, late, one
// row takes another and every row's height is stored from there on.
void CheckAgainstPlainSum(controls::RowLayout layout) {
    const bool shared = layout == controls::RowLayout::Shared;
    std::mt19937 random(4);
    controls::RowHeights heights(layout);
    std::vector<int> plain;
    int common = 20;
    auto top = [&](std::size_t row) {
        std::int64_t sum = 0;
        for (std::size_t i = 0; i < row && i < plain.size(); ++i)
            sum += plain[i];
        return sum;
    };
    auto rowAt = [&](std::int64_t offset) {
        std::int64_t sum = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            sum += plain[i];
            if (offset < sum) return i;
        }
        return plain.size();
    };
    auto firstRowFrom = [&](std::int64_t offset) {
        std::size_t row = 0;
        while (row < plain.size() && top(row) < offset)
            ++row;
        return row;
    };
    for (int step = 0; step < 3000; ++step) {
        int op = static_cast<int>(random() % 10);
        int h = shared && step < 2000 ? common : static_cast<int>(random() % 40) + 1;
        if (shared && step < 2000 && step % 400 == 399) {
            common = step % 800 == 399 ? 0 : common + 3; // rows of no height, all of them
            heights.SetAll(common);
            std::fill(plain.begin(), plain.end(), common);
        }
        std::size_t at = plain.empty() ? 0 : random() % plain.size();
        if (!shared && step % 500 == 250) {
            for (int i = 0; i < 300; ++i) { // a run of empty rows, longer than any walk back
                heights.Append(0);
                plain.push_back(0);
            }
        } else if (op < 5 || plain.empty()) {
            heights.Append(random() % 8 || shared ? h : 0);
            plain.push_back(heights.HeightOf(heights.Count() - 1));
        } else if (op < 7) {
            heights.Insert(at, h);
            plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(at), h);
        } else if (op < 8) {
            heights.Erase(at);
            plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(at));
        } else {
            heights.SetHeight(at, h);
            plain[at] = h;
        }
        ASSERT_EQ(heights.Count(), plain.size());
        std::size_t probe = plain.empty() ? 0 : random() % (plain.size() + 1);
        ASSERT_EQ(heights.Top(probe), top(probe)) << "step " << step;
        std::int64_t offset =
            static_cast<std::int64_t>(random() % static_cast<unsigned>(top(plain.size()) + 5));
        ASSERT_EQ(heights.RowAt(offset), rowAt(offset)) << "step " << step << " offset " << offset;
        ASSERT_EQ(heights.FirstRowFrom(offset), firstRowFrom(offset)) << "step " << step;
        // A page's worth of height, less or more than the rows above `probe` take.
        const std::int64_t page = static_cast<std::int64_t>(random() % 400) - 5;
        ASSERT_EQ(heights.FirstRowFitting(probe, page), firstRowFrom(top(probe) - page))
            << "step " << step << " end " << probe << " height " << page;
    }
    // Past the end, the walk starts at the last row.
    ASSERT_EQ(heights.FirstRowFitting(plain.size() + 7, 50), firstRowFrom(top(plain.size()) - 50));
    heights.Clear();
    EXPECT_EQ(heights.Count(), 0u);
    EXPECT_EQ(heights.Top(5), 0);
    EXPECT_EQ(heights.RowAt(10), 0u);
}

TEST(RowHeights, MatchesAPlainSum) {
    CheckAgainstPlainSum(controls::RowLayout::EachRow);
}

TEST(RowHeights, SharedRowsMatchAPlainSum) {
    CheckAgainstPlainSum(controls::RowLayout::Shared);
}

TEST_F(ListBoxTest, StaleHandlesFailSafely) {
    HWND combo = MakeCombo(CBS_DROPDOWNLIST | WS_VSCROLL);
    HWND list = ListOf(combo);
    DestroyWindow(combo);
    EXPECT_FALSE(IsWindow(list)); // the list goes with its combo
    EXPECT_EQ(Send(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("x")), 0);
    EXPECT_EQ(Send(list, LB_GETCOUNT), 0);
    COMBOBOXINFO info{sizeof info, {}, {}, 0, nullptr, nullptr, nullptr};
    EXPECT_FALSE(GetComboBoxInfo(combo, &info));
    EXPECT_FALSE(GetComboBoxInfo(parent, &info));
    HWND live = MakeCombo(CBS_DROPDOWNLIST);
    EXPECT_FALSE(GetComboBoxInfo(live, nullptr));
    info.cbSize = 3;
    EXPECT_FALSE(GetComboBoxInfo(live, &info));
}

} // namespace
} // namespace plush::test
