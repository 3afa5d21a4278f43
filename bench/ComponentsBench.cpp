// The skinned components' lists at different lengths: the text combo (TPlushComboBox) and the
// picture-item combo (TPlushIComboBox, rows of their own heights, some with a picture), filled
// from empty and opened for the first time until painted. Sizes run from 10^3 to 10^6 rows, so
// the time per row reads as a curve; the first opening also runs after one eviction pass that
// is the same for every size (bench/CacheState.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "bench/CacheState.h"
#include "components/PlushComboBox.h"
#include "components/PlushIComboBox.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/Forms.h"
#include "platform/vcl/controls/StdCtrls.h"
#include "platform/vcl/graphics/Graphics.h"
#include "platform/vcl/graphics/TBitmap.h"

namespace {

std::string SkinFile(const char* name) {
    return std::string(PLUSH_RESOURCES_DIR) + "/skins/" + name;
}

class TBenchText : public TPlushComboBox {
  public:
    using TPlushComboBox::Loaded;
    using TPlushComboBox::TPlushComboBox;
};

class TBenchPicture : public TPlushIComboBox {
  public:
    using TPlushIComboBox::Loaded;
    using TPlushIComboBox::TPlushIComboBox;
};

// A shown form on a headless display with one combo of the demo's skins, its list empty.
template <class Combo> struct ComboForm {
    TForm* form = nullptr;
    Combo* combo = nullptr;

    ComboForm() {
        plush::user::ResetForTests();
        plush::user::SetDisplay(std::make_unique<plush::display::HeadlessDisplay>());
        RegisterStandardControlClasses();
        form = new TForm(nullptr);
        form->SetBounds(100, 100, 400, 300);
        form->Show();
        combo = new Combo(form);
        combo->SetParent(form);
        combo->SetBounds(10, 10, 145, 27);
        combo->SetComboStyle(ccsDropDownList);
        combo->EditBitmap()->LoadFromFile(SkinFile("editA.bmp"));
        combo->ButtonBitmap()->LoadFromFile(SkinFile("button.bmp"));
        combo->ItemBitmap()->LoadFromFile(SkinFile("item.bmp"));
        combo->SetItemMargin(3);
        combo->EditMargin()->SetCXCY(14, 6);
        combo->Loaded(); // as the form reader finishes
        plush::user::PumpUntilIdle();
    }
    ~ComboForm() {
        delete form;
        SetMouseControl(nullptr);
        plush::user::ResetForTests();
    }
    ComboForm(const ComboForm&) = delete;
    ComboForm& operator=(const ComboForm&) = delete;
};

// "Row 1", "Row 2", ...: the distinct strings a real list holds, made once and untimed.
const std::vector<std::string>& RowNames(long rows) {
    static std::vector<std::string> names;
    for (auto i = static_cast<long>(names.size()); i < rows; ++i)
        names.push_back("Row " + std::to_string(i + 1));
    return names;
}

// Text rows as a program adds them, one string at a time.
void Fill(TBenchText& combo, long rows) {
    const std::vector<std::string>& names = RowNames(rows);
    TStrings& items = *combo.Items();
    for (long i = 0; i < rows; ++i)
        items.Add(names[static_cast<std::size_t>(i)]);
}

// Every row has a height of its own (18 to 25) and every 64th a 16 x 16 picture, added in one
// update bracket: the collection rebuilds the combo's strings once, at its close, measuring every
// row. (Outside a bracket every added item rebuilds the whole list, so a fill costs n^2 / 2 rows.)
constexpr int kPictureEvery = 64;

const TBitmap& SmallPicture() {
    static const TBitmap* bitmap = [] {
        auto* b = new TBitmap;
        b->SetPixelFormat(pf32bit);
        b->SetSize(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                b->ScanLine(y)[x] = 0xFF2080C0;
        return b;
    }();
    return *bitmap;
}

void Fill(TBenchPicture& combo, long rows) {
    TCPlushItems& items = *combo.PlushItems();
    auto* picture = const_cast<TBitmap*>(&SmallPicture());
    items.BeginUpdate();
    for (long i = 0; i < rows; ++i) {
        auto* item = static_cast<TCPlushItem*>(items.Add());
        item->SetHeight(18 + static_cast<int>(i % 8));
        if (i % kPictureEvery == 0) item->Picture()->SetGraphic(picture);
    }
    items.EndUpdate();
}

benchmark::Counter PerRow(long rows) {
    return benchmark::Counter(static_cast<double>(rows),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Filling a new combo from empty to N rows; making the form and its teardown are not timed.
template <class Combo> void ComboFill(benchmark::State& state) {
    const long rows = static_cast<long>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        {
            if constexpr (std::is_same_v<Combo, TBenchText>) RowNames(rows);
            ComboForm<Combo> f;
            state.ResumeTiming();
            Fill(*f.combo, rows);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["per_row"] = PerRow(rows);
}

enum class Caches { AsTheFillLeftThem, Evicted };

// The measured step in a function of its own, for a profiler to count alone
// (valgrind --tool=callgrind --toggle-collect='*OpenUntilPainted*').
[[gnu::noinline]] void OpenUntilPainted(TCustomComboBox& combo) {
    combo.SetDroppedDown(true);
    plush::user::PumpUntilIdle();
}

// The first opening of the list until it is painted; the fill is not timed.
template <class Combo> void ComboFirstOpen(benchmark::State& state, Caches caches) {
    const long rows = static_cast<long>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        {
            ComboForm<Combo> f;
            Fill(*f.combo, rows);
            plush::user::PumpUntilIdle();
            if (caches == Caches::Evicted) plush::bench::EvictCaches();
            state.ResumeTiming();
            OpenUntilPainted(*f.combo);
            state.PauseTiming();
            if (!f.combo->DroppedDown()) state.SkipWithError("the list did not open");
            f.combo->SetDroppedDown(false);
        }
        state.ResumeTiming();
    }
}

// A size is filled often enough (3 x 10^5 rows at least) for its time per row to settle; an
// opening runs 5 times a repetition, each after a fill of its own.
bool Register() {
    for (long rows : {1000L, 10000L, 100000L, 1000000L}) {
        const auto fills = static_cast<benchmark::IterationCount>(std::max(3L, 300000L / rows));
        benchmark::RegisterBenchmark("ComboAdd/ours/TPlushComboBox", ComboFill<TBenchText>)
            ->Arg(rows)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(fills);
        benchmark::RegisterBenchmark("ComboAdd/ours/TPlushIComboBox", ComboFill<TBenchPicture>)
            ->Arg(rows)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(fills);
        for (auto [suffix, caches] :
             {std::pair{"", Caches::AsTheFillLeftThem}, std::pair{"-evicted", Caches::Evicted}}) {
            benchmark::RegisterBenchmark(
                (std::string("ComboFirstOpen/ours/TPlushComboBox") + suffix).c_str(),
                [caches = caches](benchmark::State& s) { ComboFirstOpen<TBenchText>(s, caches); })
                ->Arg(rows)
                ->Unit(benchmark::kMicrosecond)
                ->Iterations(5);
            benchmark::RegisterBenchmark(
                (std::string("ComboFirstOpen/ours/TPlushIComboBox") + suffix).c_str(),
                [caches = caches](benchmark::State& s) { ComboFirstOpen<TBenchPicture>(s, caches); })
                ->Arg(rows)
                ->Unit(benchmark::kMicrosecond)
                ->Iterations(5);
        }
    }
    return true;
}
const bool kRegistered = Register();

} // namespace
