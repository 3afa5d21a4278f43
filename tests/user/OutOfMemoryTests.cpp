// A top-level window whose pixels cannot be had: showing or making it raises an error that
// names its size, the window stays hidden with no pixels, and nothing draws on or presents
// memory that is not there. Each case runs in a child process with a limited address space,
// only where the sanitizer does not hold the address space itself (see MemoryLimit.h).
#include "tests/user/UserTestSupport.h"

#include <sys/resource.h>

#include <cstdio>
#include <string>

#include "platform/gdi/Gdi.h"
#include "platform/raster/Surface.h"
#include "tests/support/MemoryLimit.h"

namespace plush::test {
namespace {

#if !PLUSH_ADDRESS_SANITIZER

class OutOfMemory : public UserTest {
  protected:
    // 8192 × 8192 pixels are 256 MB, for the window's backing and as much for the headless
    // display's copy; the limit leaves room for neither beyond what is held already.
    static std::size_t Limit() { return AddressSpaceInUse() + (100u << 20); }
};

void LiftTheLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_AS, &limit);
}

// The child's checks: each failed one is written on standard error and makes the exit code 1.
struct Checks {
    int failed = 0;
    void operator()(bool ok, const char* what) {
        if (ok) return;
        std::fprintf(stderr, "failed: %s\n", what);
        failed = 1;
    }
};

TEST_F(OutOfMemory, ShowingAWindowWhosePixelsCannotBeHadRaisesAndLeavesItHidden) {
    HWND w = MakeTop(WS_POPUP, {0, 0, 8192, 8192}); // the display's copy is made here
    ASSERT_TRUE(IsWindow(w));
    const LimitedRun run = RunWithAddressSpaceLimit(Limit(), [&] {
        Checks check;
        try {
            ShowWindow(w, SW_SHOW);
            check(false, "ShowWindow raised nothing");
        } catch (const raster::NotEnoughMemory& e) {
            std::fprintf(stderr, "%s\n", e.what());
        }
        check(!IsWindowVisible(w), "the window is hidden");
        // Painting and presenting go on and touch no pixel of it.
        RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ERASENOW);
        user::PumpUntilIdle();
        HDC dc = GetDC(w);
        const RECT all{0, 0, 8192, 8192};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        check(GetPixel(dc, 10, 10) == CLR_INVALID, "no pixel to read");
        ReleaseDC(w, dc);
        // Once the memory is there, the window shows and paints as any other.
        LiftTheLimit();
        ShowWindow(w, SW_SHOW);
        user::PumpUntilIdle();
        check(IsWindowVisible(w), "shown once the memory is there");
        dc = GetDC(w);
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        check(GetPixel(dc, 8000, 8000) == RGB(0, 0, 0), "painted once shown");
        ReleaseDC(w, dc);
        return check.failed;
    });
    ASSERT_TRUE(run.exited) << "signal " << run.signal << ": " << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "not enough memory for a window of 8192 \u00D7 8192\n");
}

TEST_F(OutOfMemory, MakingAWindowTheDisplayCannotHoldRaisesAndLeavesNoWindow) {
    const LimitedRun run = RunWithAddressSpaceLimit(Limit(), [&] {
        Checks check;
        try {
            MakeTop(WS_POPUP, {0, 0, 8192, 8192});
            check(false, "CreateWindowExA raised nothing");
        } catch (const raster::NotEnoughMemory& e) {
            std::fprintf(stderr, "%s\n", e.what());
        }
        // The window had its size asked for before its pixels: the log names it.
        check(!log.empty() && !IsWindow(log.front().hwnd), "no window is left");
        // The window manager goes on: a window of a size that fits is made and shown.
        HWND small = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 80});
        user::PumpUntilIdle();
        check(IsWindowVisible(small), "a small window shows");
        return check.failed;
    });
    ASSERT_TRUE(run.exited) << "signal " << run.signal << ": " << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "not enough memory for a window of 8192 \u00D7 8192\n");
}

#endif

} // namespace
} // namespace plush::test
