// The skinned combo's own paths beside the pixels they move, anchored on the C library (never
// on our own kernels): one paint of the demo's 145 × 27 face beside a wmemset plus a memcpy of
// its pixels; one list row of the text combo beside a wmemset of the row; a pointer move that
// lights the button, from the display event to the presented pixels, beside a wmemset of the
// face's rows in the window plus a memcpy of them to the screen (the present).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <cwchar>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "components/PlushComboBox.h"
#include "components/PlushFace.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/gdi/Gdi.h"
#include "platform/raster/Kernels.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/Forms.h"
#include "platform/vcl/controls/StdCtrls.h"
#include "platform/vcl/graphics/Graphics.h"
#include "platform/win32/Controls.h"

namespace {

constexpr int kW = 145, kH = 27;

// A memory DC holding a bitmap of its own, filled with opaque pixels.
struct MemoryDc {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap;
    HGDIOBJ old;
    MemoryDc(int width, int height) : bitmap(CreateCompatibleBitmap(nullptr, width, height)) {
        old = SelectObject(dc, bitmap);
        HBRUSH brush = CreateSolidBrush(0x00806040);
        RECT all{0, 0, width, height};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
    }
    ~MemoryDc() {
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
};

// The demo's own skin strips.
std::string SkinFile(const char* name) {
    return std::string(PLUSH_RESOURCES_DIR) + "/skins/" + name;
}

void BM_PaintBorder_Ours(benchmark::State& state) {
    TBitmap edit, button;
    edit.LoadFromFile(SkinFile("editA.bmp"));
    button.LoadFromFile(SkinFile("button.bmp"));
    MemoryDc window(kW, kH);
    plush::components::FaceState s;
    s.edit = {edit.Canvas()->Handle(), edit.Width(), edit.Height()};
    s.button = {button.Canvas()->Handle(), button.Width(), button.Height()};
    s.comboStyle = ccsDropDown;
    s.backColor = 0x00F0F0F0;
    s.marginX = 14;
    s.marginY = 6;
    s.width = kW;
    s.height = kH;
    plush::components::FaceScratch scratch; // as the control keeps its buffer between paints
    for (auto _ : state) {
        plush::components::PaintFace(window.dc, s, scratch);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintBorder_Ours)->Name("PaintBorder/ours/145x27");

// Pixels as the C library sees them: wchar_t is 32 bits here, so wmemset fills pixels.
static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));

// Rows of 32-bit pixels the anchors write, away from our surfaces and kernels.
struct Pixels {
    int width, height;
    std::vector<wchar_t> data;
    Pixels(int w, int h) : width(w), height(h), data(static_cast<std::size_t>(w) * h) {}
    wchar_t* Row(int y) { return data.data() + static_cast<std::size_t>(y) * width; }
};

// The least a paint of the face can do: fill its pixels and copy them once.
void BM_PaintBorder_Libc(benchmark::State& state) {
    Pixels buffer(kW, kH), window(kW, kH);
    for (auto _ : state) {
        std::wmemset(buffer.data.data(), static_cast<wchar_t>(0x00F0F0F0), buffer.data.size());
        std::memcpy(window.data.data(), buffer.data.data(), buffer.data.size() * sizeof(wchar_t));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintBorder_Libc)->Name("PaintBorder/wmemset+memcpy/145x27");

class TBenchText : public TPlushComboBox {
  public:
    using TPlushComboBox::DrawPlushItem;
    using TPlushComboBox::Loaded;
    using TPlushComboBox::TPlushComboBox;
    long facePaints = 0;
    long buttonPaints = 0;

  protected:
    bool PaintIcon(HDC) override { // runs once in every face paint
        ++facePaints;
        return false;
    }
    void PaintButtonPart() override {
        ++buttonPaints;
        TPlushComboBox::PaintButtonPart();
    }
};

// The headless display, counting the pixels it is asked to present.
class CountingDisplay : public plush::display::HeadlessDisplay {
  public:
    void Present(plush::display::SurfaceId id, const plush::raster::Surface& pixels,
                 std::span<const plush::raster::Rect> dirty) override {
        for (const plush::raster::Rect& r : dirty)
            presentedPixels += static_cast<long>(r.Width()) * r.Height();
        HeadlessDisplay::Present(id, pixels, dirty);
    }
    long presentedPixels = 0;
};

// A form on a headless display with one text combo of 20 rows in the demo's skins.
struct TextComboForm {
    TForm* form = nullptr;
    TBenchText* combo = nullptr;
    CountingDisplay* display = nullptr;

    TextComboForm() {
        plush::user::ResetForTests();
        auto owned = std::make_unique<CountingDisplay>();
        display = owned.get();
        plush::user::SetDisplay(std::move(owned));
        RegisterStandardControlClasses();
        form = new TForm(nullptr);
        form->SetBounds(100, 100, 400, 300);
        form->Show();
        combo = new TBenchText(form);
        combo->SetParent(form);
        combo->SetBounds(10, 10, kW, kH);
        combo->SetComboStyle(ccsDropDownList); // no edit child: the pointer stays on the combo
        combo->EditBitmap()->LoadFromFile(SkinFile("editA.bmp"));
        combo->ButtonBitmap()->LoadFromFile(SkinFile("button.bmp"));
        combo->ItemBitmap()->LoadFromFile(SkinFile("item.bmp"));
        combo->SetItemMargin(3);
        combo->EditMargin()->SetCXCY(14, 6);
        for (int i = 0; i < 20; ++i)
            combo->Items()->Add("Row " + std::to_string(i));
        combo->Loaded(); // as the form reader finishes
        plush::user::PumpUntilIdle();
    }
    ~TextComboForm() {
        delete form;
        SetMouseControl(nullptr);
        plush::user::ResetForTests();
    }
};

constexpr int kRowW = 101, kRowH = 20;

void BM_ListRow_Ours(benchmark::State& state) {
    TextComboForm f;
    MemoryDc row(kRowW, kRowH);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_COMBOBOX;
    item.itemAction = ODA_DRAWENTIRE;
    item.hDC = row.dc;
    item.rcItem = {0, 0, kRowW, kRowH};
    int i = 0;
    for (auto _ : state) {
        item.itemID = static_cast<UINT>(i++ % 20);
        TMessage message{WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item), 0};
        f.combo->DrawPlushItem(message);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ListRow_Ours)->Name("ListRow/ours/101x20");

void BM_ListRow_Libc(benchmark::State& state) {
    Pixels row(kRowW, kRowH);
    for (auto _ : state) {
        std::wmemset(row.data.data(), static_cast<wchar_t>(0x00FFFFFF), row.data.size());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ListRow_Libc)->Name("ListRow/wmemset/101x20");

constexpr int kButtonW = 24;

// Alternately over the button and over the text: every move changes the button frame.
void BM_Hover_Ours(benchmark::State& state) {
    TextComboForm f;
    CountingDisplay& headless = *f.display;
    const long presentedBefore = headless.presentedPixels;
    RECT window{};
    GetWindowRect(f.combo->Handle(), &window);
    const POINT origin{window.left, window.top};
    int i = 0;
    for (auto _ : state) {
        plush::display::Event e;
        e.type = plush::display::EventType::MouseMove;
        e.x = origin.x + ((i++ & 1) ? kW - kButtonW / 2 : 20);
        e.y = origin.y + kH / 2;
        headless.PushEvent(e);
        plush::user::PumpUntilIdle();
    }
    // A move that does not repaint measures nothing: the counts show what it painted, the
    // button alone (the control's own change) and the whole face (asked by the native combo).
    state.counters["face_paints_per_move"] =
        static_cast<double>(f.combo->facePaints) / static_cast<double>(state.iterations());
    state.counters["button_paints_per_move"] =
        static_cast<double>(f.combo->buttonPaints) / static_cast<double>(state.iterations());
    // The face repaints whole, so a move presents its 145 × 27 pixels and no more.
    state.counters["presented_px_per_move"] =
        static_cast<double>(headless.presentedPixels - presentedBefore) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_Hover_Ours)->Name("Hover/ours/button");

// The face's rows filled in a 400 × 300 window and copied to the screen, row by row.
void BM_Hover_Libc(benchmark::State& state) {
    Pixels window(400, 300), screen(400, 300);
    int i = 0;
    for (auto _ : state) {
        const auto pixel = static_cast<wchar_t>((i++ & 1) ? 0xFFF0F0F0u : 0xFFFFDCC8u);
        for (int y = 10; y < 10 + kH; ++y)
            std::wmemset(window.Row(y) + 10, pixel, kW);
        for (int y = 10; y < 10 + kH; ++y)
            std::memcpy(screen.Row(y) + 10, window.Row(y) + 10, kW * sizeof(wchar_t));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Hover_Libc)->Name("Hover/wmemset+present/button");

} // namespace
