// The combo box at different list lengths: filling a new list from empty, opening a
// list for the first time until it is painted, selecting a row, opening and closing the
// list, scrolling it to the end and back, and finding the row at a position. Sizes run
// from 10^3 to 10^6 rows, so the time per row can be read as a curve. The first opening runs
// twice: with the caches as the fill left them, and after one eviction pass that is the same
// for every size (bench/CacheState.h), which leaves only what grows with the row count.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench/CacheState.h"
#include "platform/controls/StandardClasses.h"
#include "platform/controls/combo/ComboBox.h"
#include "platform/controls/listbox/RowHeights.h"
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

    explicit Form(long rows, DWORD kind = CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS) {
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
        combo =
            CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | kind | WS_VSCROLL,
                            20, 20, 145, 200, parent, reinterpret_cast<HMENU>(7), nullptr, nullptr);
        SendMessageA(combo, CB_SETMINVISIBLE, 10, 0);
        for (long i = 0; i < rows; ++i)
            SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Row"));
        plush::user::PumpUntilIdle();
    }
    // Destroyed first: resetting the window manager alone drops the windows without telling
    // their controls, whose records (and rows) would stay behind from one form to the next.
    ~Form() {
        DestroyWindow(parent);
        plush::user::ResetForTests();
    }
    HWND List() const {
        COMBOBOXINFO info{sizeof info, {}, {}, 0, nullptr, nullptr, nullptr};
        GetComboBoxInfo(combo, &info);
        return info.hwndList;
    }
};

constexpr DWORD kOwnerDrawVariable = CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS;
constexpr DWORD kText = 0;

// Seconds per row: the counter's rate inverted, over the rows each iteration handles.
benchmark::Counter PerRow(long rows) {
    return benchmark::Counter(static_cast<double>(rows),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// "Row 1", "Row 2", ...: the distinct strings a real list holds, made once and untimed.
const std::vector<std::string>& RowNames(long rows) {
    static std::vector<std::string> names;
    for (auto i = static_cast<long>(names.size()); i < rows; ++i)
        names.push_back("Row " + std::to_string(i + 1));
    return names;
}

// The measured step of a fill, for a profiler to count alone (--toggle-collect='*AddRows*').
[[gnu::noinline]] void AddRows(HWND combo, const std::vector<std::string>& names, long rows) {
    for (long i = 0; i < rows; ++i)
        SendMessageA(combo, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(names[static_cast<std::size_t>(i)].c_str()));
}

// Filling a new combo from empty to N rows; the combo's making and its teardown are not timed.
void ComboFill(benchmark::State& state, DWORD kind) {
    const long rows = static_cast<long>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        {
            const std::vector<std::string>& names = RowNames(rows);
            Form form(0, kind);
            state.ResumeTiming();
            AddRows(form.combo, names, rows);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["per_row"] = PerRow(rows);
}
// Each size is filled often enough (3 × 10^5 rows at least) for its time per row to settle.
bool RegisterFills() {
    for (long rows : {1000L, 10000L, 100000L, 1000000L}) {
        const auto iterations = static_cast<benchmark::IterationCount>(std::max(3L, 300000L / rows));
        for (auto [name, kind] : {std::pair{"variable", kOwnerDrawVariable}, std::pair{"text", kText}})
            benchmark::RegisterBenchmark((std::string("ComboAdd/ours/") + name).c_str(),
                                         [kind = kind](benchmark::State& state) { ComboFill(state, kind); })
                ->Arg(rows)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(iterations);
    }
    return true;
}
const bool kFillsRegistered = RegisterFills();

// The first opening of a list of N rows until its pixels are there; the filling is not timed.
// Page faults while opening show memory the system hands out fresh (not timing: a count).
long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

enum class Caches { AsTheFillLeftThem, Evicted };

// The measured step in a function of its own, for a profiler to count alone
// (valgrind --tool=callgrind --toggle-collect='*OpenUntilPainted*').
[[gnu::noinline]] void OpenUntilPainted(HWND combo) {
    SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
    plush::user::PumpUntilIdle();
}

void ComboFirstOpen(benchmark::State& state, DWORD kind, Caches caches) {
    const long rows = static_cast<long>(state.range(0));
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Form form(rows, kind);
            if (caches == Caches::Evicted) plush::bench::EvictCaches();
            const long before = MinorFaults();
            state.ResumeTiming();
            OpenUntilPainted(form.combo);
            state.PauseTiming();
            faults += MinorFaults() - before;
        }
        state.ResumeTiming();
    }
    state.counters["page_faults"] =
        benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}
bool RegisterFirstOpens() {
    for (auto [name, kind] : {std::pair{"variable", kOwnerDrawVariable}, std::pair{"text", kText}})
        for (auto [suffix, caches] :
             {std::pair{"", Caches::AsTheFillLeftThem}, std::pair{"-evicted", Caches::Evicted}})
            benchmark::RegisterBenchmark((std::string("ComboFirstOpen/ours/") + name + suffix).c_str(),
                                         [kind = kind, caches = caches](benchmark::State& state) {
                                             ComboFirstOpen(state, kind, caches);
                                         })
                ->RangeMultiplier(10)
                ->Range(1000, 1000000)
                ->Unit(benchmark::kMicrosecond)
                // From a cold cache an opening varies more: ten make a steadier repetition.
                ->Iterations(caches == Caches::Evicted ? 10 : 5);
    return true;
}
const bool kFirstOpensRegistered = RegisterFirstOpens();

// Selecting a row anywhere in a closed list; and the same with the face repainted after it.
void BM_ComboSelect(benchmark::State& state) {
    Form form(state.range(0));
    std::mt19937 random(3);
    const auto rows = static_cast<std::uint32_t>(state.range(0));
    for (auto _ : state)
        SendMessageA(form.combo, CB_SETCURSEL, random() % rows, 0);
}
BENCHMARK(BM_ComboSelect)->Name("ComboSelect/ours/variable")->Arg(1000)->Arg(1000000);

void BM_ComboSelectPainted(benchmark::State& state) {
    Form form(state.range(0));
    std::mt19937 random(3);
    const auto rows = static_cast<std::uint32_t>(state.range(0));
    for (auto _ : state) {
        SendMessageA(form.combo, CB_SETCURSEL, random() % rows, 0);
        plush::user::PumpUntilIdle();
    }
}
BENCHMARK(BM_ComboSelectPainted)->Name("ComboSelectPainted/ours/variable")->Arg(1000)->Arg(1000000);

void BM_ComboOpenClose(benchmark::State& state) {
    Form form(state.range(0));
    for (auto _ : state) {
        SendMessageA(form.combo, CB_SHOWDROPDOWN, TRUE, 0);
        plush::user::PumpUntilIdle();
        SendMessageA(form.combo, CB_SHOWDROPDOWN, FALSE, 0);
        plush::user::PumpUntilIdle();
    }
}
BENCHMARK(BM_ComboOpenClose)->Name("ComboReopen/ours/variable")->Arg(1000)->Arg(1000000);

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
BENCHMARK(BM_ComboScrollEnds)->Name("ComboScrollEnds/ours/variable")->Arg(1000)->Arg(1000000);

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
BENCHMARK(BM_RowAt)->Name("RowAt/ours/random")->Arg(1000)->Arg(1000000);

} // namespace
