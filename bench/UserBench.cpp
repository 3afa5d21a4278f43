// One pointer move that changes a child's state and repaints it, from the
// display event to the pixels presented (headless), beside a wmemset of the same pixels.
#include <benchmark/benchmark.h>

#include <cwchar>
#include <vector>

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"

namespace {

constexpr int kW = 145, kH = 27;

// Hover state and the two brushes it chooses between. It owns the brushes, so it must outlive the
// windows that paint with them.
struct HotChild {
    bool hot = false;
    HBRUSH normal = CreateSolidBrush(RGB(240, 240, 240));
    HBRUSH lit = CreateSolidBrush(RGB(200, 220, 255));
    ~HotChild() {
        DeleteObject(normal);
        DeleteObject(lit);
    }
};

// The window procedure reaches its state through this pointer, so it must be set before the first
// window is created and stay set until the windows are gone.
HotChild* g_child = nullptr;

LRESULT ChildProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    switch (m) {
    case WM_MOUSEMOVE: {
        // The threshold is 72: the benchmark's moves reach the child at x = 5 and x = 140, one on
        // each side.
        bool hot = GET_X_LPARAM(l) >= kW / 2;
        if (hot != g_child->hot) {
            g_child->hot = hot;
            // Only a change of state asks for a repaint. No erase is requested because WM_PAINT
            // fills the child's whole area.
            InvalidateRect(h, nullptr, FALSE);
        }
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint also marks the area as painted; without it WM_PAINT would keep coming back.
        HDC dc = BeginPaint(h, &ps);
        RECT r{0, 0, kW, kH};
        FillRect(dc, &r, g_child->hot ? g_child->lit : g_child->normal);
        EndPaint(h, &ps);
        return 0;
    }
    default:
        return DefWindowProcA(h, m, w, l);
    }
}

void BM_PointerMove_Ours(benchmark::State& state) {
    plush::user::ResetForTests();
    plush::user::UseHeadlessDisplay();
    HotChild child;
    g_child = &child;
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = ChildProc;
    wc.lpszClassName = "BenchChild";
    RegisterClassExA(&wc);
    HWND top = CreateWindowExA(0, "BenchChild", "", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300, nullptr,
                               nullptr, nullptr, nullptr);
    CreateWindowExA(0, "BenchChild", "", WS_CHILD | WS_VISIBLE, 10, 10, kW, kH, top, nullptr, nullptr,
                    nullptr);
    // Handles the messages from creating the windows, first paints included, so that they are not
    // timed.
    plush::user::PumpUntilIdle();
    plush::display::ScriptedInput& headless = *plush::user::CurrentDisplay().Scripting();
    int i = 0;
    for (auto _ : state) {
        plush::display::Event e;
        e.type = plush::display::EventType::MouseMove;
        e.x = 110 + ((i++ & 1) ? kW - 5 : 5); // alternately left and right half: every move repaints
        e.y = 120;
        headless.PushEvent(e);
        plush::user::PumpUntilIdle();
    }
    // Destroys the windows while child and its brushes still exist; only then is the pointer
    // cleared.
    plush::user::ResetForTests();
    g_child = nullptr;
}
BENCHMARK(BM_PointerMove_Ours)->Name("PointerMove/ours/145x27");

void BM_PointerMove_Libc(benchmark::State& state) {
    std::vector<wchar_t> window(400 * 300);
    int i = 0;
    for (auto _ : state) {
        const auto pixel = static_cast<wchar_t>((i++ & 1) ? 0xFFF0F0F0u : 0xFFFFDCC8u);
        for (int y = 10; y < 10 + kH; ++y)
            std::wmemset(window.data() + y * 400 + 10, pixel, kW);
        benchmark::DoNotOptimize(window.data());
    }
}
BENCHMARK(BM_PointerMove_Libc)->Name("PointerMove/wmemset/145x27");

} // namespace
