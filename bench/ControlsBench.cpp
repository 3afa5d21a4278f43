// The combo box at different list lengths: adding a row, opening and closing
// the list, scrolling it to the end and back, and finding the row at a
// position. Each is run at 100 and at 1,000,000 rows, so the two can be compared.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "platform/controls/ComboBox.h"
#include "platform/controls/RowHeights.h"
#include "platform/controls/StandardClasses.h"
#include "platform/user/User.h"

namespace {

LRESULT ParentProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_MEASUREITEM && l) {
        reinterpret_cast<MEASUREITEMSTRUCT*>(l)->itemHeight = 20;
        return TRUE;
    }
    if (m == WM_DRAWITEM) return TRUE;
    return DefWindowProcA(h, m, w, l);
}

struct Form {
    HWND parent = nullptr;
    HWND combo = nullptr;

    explicit Form(long rows) {
        plush::user::ResetForTests();
        plush::user::UseHeadlessDisplay();
        plush::controls::RegisterStandardClasses();
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = ParentProc;
        wc.lpszClassName = "ControlsBenchParent";
        RegisterClassExA(&wc);
        parent = CreateWindowExA(0, "ControlsBenchParent", "Bench", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE,
                                 50, 50, 400, 300, nullptr, nullptr, nullptr, nullptr);
        combo = CreateWindowExA(0, "COMBOBOX", "",
                                WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE |
                                    CBS_HASSTRINGS | WS_VSCROLL,
                                20, 20, 145, 200, parent, reinterpret_cast<HMENU>(7), nullptr, nullptr);
        SendMessageA(combo, CB_SETMINVISIBLE, 10, 0);
        for (long i = 0; i < rows; ++i)
            SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Row"));
        plush::user::PumpUntilIdle();
    }
    ~Form() { plush::user::ResetForTests(); }
    HWND List() const {
        COMBOBOXINFO info{sizeof info, {}, {}, 0, nullptr, nullptr, nullptr};
        GetComboBoxInfo(combo, &info);
        return info.hwndList;
    }
};

void BM_ComboAddRow(benchmark::State& state) {
    Form form(state.range(0));
    for (auto _ : state)
        SendMessageA(form.combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Row"));
}
BENCHMARK(BM_ComboAddRow)->Arg(100)->Arg(1000000);

void BM_ComboOpenClose(benchmark::State& state) {
    Form form(state.range(0));
    for (auto _ : state) {
        SendMessageA(form.combo, CB_SHOWDROPDOWN, TRUE, 0);
        plush::user::PumpUntilIdle();
        SendMessageA(form.combo, CB_SHOWDROPDOWN, FALSE, 0);
        plush::user::PumpUntilIdle();
    }
}
BENCHMARK(BM_ComboOpenClose)->Arg(100)->Arg(1000000);

void BM_ComboScrollEnds(benchmark::State& state) {
    Form form(state.range(0));
    SendMessageA(form.combo, CB_SHOWDROPDOWN, TRUE, 0);
    plush::user::PumpUntilIdle();
    HWND list = form.List();
    auto last = static_cast<WPARAM>(state.range(0) - 1);
    for (auto _ : state) {
        SendMessageA(list, LB_SETTOPINDEX, last, 0);
        plush::user::PumpUntilIdle();
        SendMessageA(list, LB_SETTOPINDEX, 0, 0);
        plush::user::PumpUntilIdle();
    }
}
BENCHMARK(BM_ComboScrollEnds)->Arg(100)->Arg(1000000);

void BM_RowAt(benchmark::State& state) {
    plush::controls::RowHeights heights;
    std::mt19937 random(1);
    for (long i = 0; i < state.range(0); ++i)
        heights.Append(10 + static_cast<int>(random() % 20));
    auto total = static_cast<unsigned>(std::min<std::int64_t>(heights.Total(), 0xFFFFFFFF));
    std::size_t sink = 0;
    for (auto _ : state)
        sink += heights.RowAt(random() % total);
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_RowAt)->Arg(100)->Arg(1000000);

} // namespace
