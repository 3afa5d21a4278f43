// The virtual screen: composition in z-order, dirty presents, input routing, virtual time, screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/display/VirtualKeys.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/raster/Codecs.h"
#include "tests/support/PixelAsserts.h"
#include "tests/support/TestOutput.h"

namespace plush::display {
namespace {

using raster::MakePixel;
using raster::Pixel;
using raster::Rect;

// The arguments run blue, green, red, alpha, which is why red has 255 in third place.
constexpr Pixel kRed = MakePixel(0, 0, 255, 255);
constexpr Pixel kGreen = MakePixel(0, 255, 0, 255);
constexpr Pixel kBlue = MakePixel(255, 0, 0, 255);
constexpr Pixel kGrey = MakePixel(128, 128, 128, 255);
constexpr Pixel kBlack = MakePixel(0, 0, 0, 255);

// Sets each pixel to the given value, alpha included. The tests use it both for what they present
// and for what they expect back.
raster::Surface Solid(int width, int height, Pixel p) {
    raster::Surface s(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            s.Set(x, y, p);
    return s;
}

// The naive picture of a screen: desktop colour, then each rectangle painted over it in order.
struct Layer {
    Rect rect;
    Pixel color;
};
raster::Surface Painted(int width, int height, std::initializer_list<Layer> layers) {
    raster::Surface s = Solid(width, height, kDesktopColor);
    for (const Layer& layer : layers)
        for (int y = layer.rect.top; y < layer.rect.bottom; ++y)
            for (int x = layer.rect.left; x < layer.rect.right; ++x)
                s.Set(x, y, layer.color);
    return s;
}

// The client rectangle is relative to the window's corner. Left empty, it covers the whole window:
// {10, 10, 60, 50} gives {0, 0, 50, 40}.
SurfaceDesc Desc(SurfaceKind kind, Rect windowRect, Rect clientRect = {}) {
    SurfaceDesc desc;
    desc.kind = kind;
    desc.windowRect = windowRect;
    desc.clientRect = clientRect.IsEmpty() ? Rect{0, 0, windowRect.Width(), windowRect.Height()} : clientRect;
    return desc;
}

class HeadlessScreen : public ::testing::Test {
  protected:
    // Creates, shows and paints a surface in one colour.
    SurfaceId Add(SurfaceKind kind, Rect rect, Pixel color) {
        const SurfaceId id = display.CreateSurface(Desc(kind, rect));
        const raster::Surface pixels = Solid(rect.Width(), rect.Height(), color);
        const Rect all = pixels.Bounds();
        display.Present(id, pixels, {&all, 1});
        display.ShowSurface(id, true);
        return id;
    }

    // Empties the queue and returns the events in order. Tests also call it for its effect alone,
    // to throw away the focus events left by Add.
    std::vector<Event> Drain() {
        std::vector<Event> events;
        Event e;
        while (display.PollEvent(e))
            events.push_back(e);
        return events;
    }

    HeadlessDisplay display{100, 80};
};

TEST_F(HeadlessScreen, ComposesInCreationOrderWithPopupsOnTop) {
    const Rect popupRect{0, 0, 40, 30};
    const Rect aRect{10, 10, 60, 50};
    const Rect bRect{30, 20, 80, 70};
    // The popup is created first, so it can end on top only through its kind, not through creation
    // order.
    const SurfaceId popup = Add(SurfaceKind::Popup, popupRect, kBlue);
    const SurfaceId a = Add(SurfaceKind::Framed, aRect, kRed);
    const SurfaceId b = Add(SurfaceKind::Framed, bRect, kGreen);
    EXPECT_TRUE(plush::test::SameSurface(
        display.ComposeScreen(), Painted(100, 80, {{aRect, kRed}, {bRect, kGreen}, {popupRect, kBlue}})));
    // The list runs from the bottom surface to the top one.
    EXPECT_EQ(display.ZOrder(), (std::vector<SurfaceId>{a, b, popup}));

    // Raising moves a surface within its own layer: a passes b but stays below the popup.
    display.RaiseSurface(a);
    EXPECT_TRUE(plush::test::SameSurface(
        display.ComposeScreen(), Painted(100, 80, {{bRect, kGreen}, {aRect, kRed}, {popupRect, kBlue}})));

    display.ShowSurface(popup, false);
    display.SetSurfaceRect(b, {50, 40, 100, 90}, {0, 0, 50, 50}); // partly off screen: clipped
    EXPECT_TRUE(plush::test::SameSurface(display.ComposeScreen(),
                                         Painted(100, 80, {{{50, 40, 100, 90}, kGreen}, {aRect, kRed}})));
}

TEST_F(HeadlessScreen, SurfacesAreOpaqueAndBlackUntilPresented) {
    // Shown without any Present, this surface must compose as opaque black rather than let the
    // desktop through.
    const SurfaceId unpainted = display.CreateSurface(Desc(SurfaceKind::Framed, {0, 0, 10, 10}));
    display.ShowSurface(unpainted, true);
    const SurfaceId clear = display.CreateSurface(Desc(SurfaceKind::Framed, {20, 0, 30, 10}));
    // The alpha is 0, yet the surface must show as solid red: composition ignores the alpha of
    // presented pixels.
    const raster::Surface transparentRed = Solid(10, 10, MakePixel(0, 0, 255, 0));
    const Rect all{0, 0, 10, 10};
    display.Present(clear, transparentRed, {&all, 1});
    display.ShowSurface(clear, true);
    EXPECT_TRUE(plush::test::SameSurface(
        display.ComposeScreen(), Painted(100, 80, {{{0, 0, 10, 10}, kBlack}, {{20, 0, 30, 10}, kRed}})));
}

TEST_F(HeadlessScreen, PresentCopiesOnlyTheDirtyRects) {
    const SurfaceId id = Add(SurfaceKind::Framed, {0, 0, 20, 10}, kRed);
    // Dirty rectangles are cut to the 20 x 10 surface: {18, 8, 25, 15} becomes {18, 8, 20, 10} and
    // {-4, -4, 1, 1} becomes {0, 0, 1, 1}. The expected picture below uses these cut forms.
    const Rect dirty[] = {{2, 3, 5, 6}, {18, 8, 25, 15}, {-4, -4, 1, 1}}; // the last two reach outside
    display.Present(id, Solid(20, 10, kGreen), dirty);

    raster::Surface expected = Solid(20, 10, kRed);
    for (const Rect& r : {Rect{2, 3, 5, 6}, Rect{18, 8, 20, 10}, Rect{0, 0, 1, 1}})
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                expected.Set(x, y, kGreen);
    EXPECT_TRUE(plush::test::SameSurface(display.SurfacePixels(id), expected));

    // Pixels smaller than the surface change only where both overlap.
    const Rect everything{0, 0, 20, 10};
    // The dirty rectangle covers the whole surface but the source is just 3 x 2, so columns 0 to 2
    // of rows 0 and 1 turn grey and the rest keeps its red and green.
    display.Present(id, Solid(3, 2, kGrey), {&everything, 1});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            expected.Set(x, y, kGrey);
    EXPECT_TRUE(plush::test::SameSurface(display.SurfacePixels(id), expected));
}

TEST_F(HeadlessScreen, ResizeKeepsTheOverlapAndClearsTheRest) {
    const SurfaceId id = Add(SurfaceKind::Framed, {0, 0, 4, 4}, kRed);
    // The surface grows from 4 to 6 columns and shrinks from 4 to 3 rows, so both directions are
    // tested at once. The 4 x 3 overlap stays red, and columns 4 and 5 must match the pixels of a
    // newly made surface.
    display.SetSurfaceRect(id, {10, 10, 16, 13}, {0, 0, 6, 3});
    raster::Surface expected(6, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            expected.Set(x, y, kRed);
    EXPECT_TRUE(plush::test::SameSurface(display.SurfacePixels(id), expected));
}

TEST_F(HeadlessScreen, UnknownSurfacesAndAbsurdSizesAreRefusedSafely) {
    // Id 0 means no surface, so it serves as the failure result here and as the desktop or no
    // capture in other tests.
    EXPECT_EQ(display.CreateSurface(Desc(SurfaceKind::Framed, {0, 0, 100000, 10})), 0u);
    const Rect all{0, 0, 5, 5};
    // No surface has the id 77, so each of these calls must do nothing. The checks after them look
    // for traces: a capture, stored pixels or a changed screen.
    display.Present(77, Solid(5, 5, kRed), {&all, 1});
    display.ShowSurface(77, true);
    display.RaiseSurface(77);
    display.SetSurfaceRect(77, {0, 0, 5, 5}, {0, 0, 5, 5});
    display.DestroySurface(77);
    display.CaptureMouse(77);
    EXPECT_EQ(display.CapturedSurface(), 0u);
    EXPECT_TRUE(display.SurfacePixels(77).IsEmpty());
    EXPECT_TRUE(plush::test::SameSurface(display.ComposeScreen(), Painted(100, 80, {})));
}

// Which surface a pointer event reaches: the one under it, or the capturing one.
TEST_F(HeadlessScreen, PointerEventsGoUnderThePointerOrToTheCapture) {
    const SurfaceId a = Add(SurfaceKind::Framed, {0, 0, 50, 50}, kRed);
    const SurfaceId popup = Add(SurfaceKind::Popup, {40, 40, 90, 70}, kBlue);
    Drain();
    const auto routedTo = [&](EventType type, int x, int y) {
        Event e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.surface = 12345; // whatever the sender says, the display decides
        display.PushEvent(e);
        Event out;
        EXPECT_TRUE(display.PollEvent(out));
        EXPECT_EQ(out.x, x);
        EXPECT_EQ(out.y, y);
        return out.surface;
    };
    EXPECT_EQ(routedTo(EventType::MouseMove, 10, 10), a);
    EXPECT_EQ(routedTo(EventType::MouseMove, 45, 45), popup); // overlap: the popup is on top
    EXPECT_EQ(routedTo(EventType::MouseDown, 95, 75), 0u);    // the desktop
    display.CaptureMouse(a);
    EXPECT_EQ(routedTo(EventType::MouseMove, 60, 60), a);
    EXPECT_EQ(routedTo(EventType::MouseDown, 95, 75), a); // the desktop, captured
    EXPECT_EQ(routedTo(EventType::Wheel, 99, 79), a);
    EXPECT_EQ(routedTo(EventType::MouseUp, -5, -5), a);
    display.ReleaseMouse();
    EXPECT_EQ(routedTo(EventType::MouseMove, 60, 60), popup);
    display.CaptureMouse(popup);
    display.DestroySurface(popup); // a destroyed surface loses the capture
    EXPECT_EQ(display.CapturedSurface(), 0u);
    EXPECT_EQ(routedTo(EventType::MouseMove, 60, 60), 0u);
}

// The screen's pixel where a picker reads it: the topmost surface there, else the desktop.
TEST_F(HeadlessScreen, ScreenPixelIsWhatTheComposedScreenShows) {
    Add(SurfaceKind::Framed, {0, 0, 50, 50}, kRed);
    Add(SurfaceKind::Popup, {40, 40, 90, 70}, MakePixel(255, 0, 0, 0)); // alpha ignored: opaque blue
    EXPECT_EQ(display.ScreenPixel(10, 10), kRed);
    EXPECT_EQ(display.ScreenPixel(45, 45), kBlue);
    EXPECT_EQ(display.ScreenPixel(95, 75), kDesktopColor);
    EXPECT_EQ(display.ScreenPixel(-1, 10), std::nullopt);
    EXPECT_EQ(display.ScreenPixel(100, 80), std::nullopt); // the screen is 100 x 80
}

// The system ending a capture (another program took the pointer) ends it here too, once.
TEST_F(HeadlessScreen, CaptureLostEndsTheCaptureAndNamesItsSurface) {
    const SurfaceId a = Add(SurfaceKind::Framed, {0, 0, 50, 50}, kRed);
    Drain();
    Event lost;
    lost.type = EventType::CaptureLost;
    display.PushEvent(lost); // nothing captured: nothing to lose
    EXPECT_TRUE(Drain().empty());
    display.CaptureMouse(a);
    display.PushEvent(lost);
    EXPECT_EQ(display.CapturedSurface(), 0u);
    const std::vector<Event> events = Drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, EventType::CaptureLost);
    EXPECT_EQ(events[0].surface, a);
}

TEST_F(HeadlessScreen, KeyboardFollowsTheTopmostFramedSurface) {
    const SurfaceId a = Add(SurfaceKind::Framed, {0, 0, 50, 50}, kRed);
    const std::vector<Event> first = Drain();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].type, EventType::FocusIn);
    EXPECT_EQ(first[0].surface, a);

    const SurfaceId b = Add(SurfaceKind::Framed, {10, 10, 50, 50}, kGreen);
    Add(SurfaceKind::Popup, {0, 0, 10, 10}, kBlue); // popups never take the keyboard
    const std::vector<Event> switched = Drain();
    // Two events and no more: the old holder is told first, then the new one, and the popup shown
    // afterwards adds none.
    ASSERT_EQ(switched.size(), 2u);
    EXPECT_EQ(switched[0].type, EventType::FocusOut);
    EXPECT_EQ(switched[0].surface, a);
    EXPECT_EQ(switched[1].type, EventType::FocusIn);
    EXPECT_EQ(switched[1].surface, b);

    Event key;
    key.type = EventType::KeyDown;
    key.virtualKey = VK_DOWN;
    // No surface is named here, so the key goes to b, which has the focus. The text event below
    // names a and keeps it, although a does not have the focus.
    display.PushEvent(key);
    Event text;
    text.type = EventType::Text;
    text.text = "x";
    text.surface = a; // a named surface is kept
    display.PushEvent(text);
    const std::vector<Event> typed = Drain();
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_EQ(typed[0].surface, b);
    EXPECT_EQ(typed[0].virtualKey, VK_DOWN);
    EXPECT_EQ(typed[1].surface, a);

    // Raising changes the topmost framed surface, so the focus moves with it even though nothing
    // was created or shown.
    display.RaiseSurface(a);
    const std::vector<Event> raised = Drain();
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[1].type, EventType::FocusIn);
    EXPECT_EQ(raised[1].surface, a);
    display.DestroySurface(a); // no FocusOut for a surface that is gone
    const std::vector<Event> destroyed = Drain();
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0].type, EventType::FocusIn);
    EXPECT_EQ(destroyed[0].surface, b);
}

// Another program with the keyboard: popups shown meanwhile do not bring it back; a press on a
// framed surface, or a framed surface shown, does.
TEST_F(HeadlessScreen, KeyboardTakenByAnotherProgramComesBackOnAPressOrAShow) {
    const SurfaceId a = Add(SurfaceKind::Framed, {0, 0, 50, 50}, kRed);
    Drain();
    display.PushFocusLoss();
    const std::vector<Event> lost = Drain();
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].type, EventType::FocusOut);
    EXPECT_EQ(lost[0].surface, a);
    EXPECT_EQ(display.FocusedSurface(), 0u);
    const SurfaceId popup = Add(SurfaceKind::Popup, {60, 0, 70, 10}, kBlue);
    display.ShowSurface(popup, false);
    display.RaiseSurface(popup);
    EXPECT_TRUE(Drain().empty());

    Event press;
    press.type = EventType::MouseDown;
    press.x = 10, press.y = 10;
    display.PushEvent(press);
    const std::vector<Event> pressed = Drain();
    ASSERT_EQ(pressed.size(), 2u);
    EXPECT_EQ(pressed[0].type, EventType::FocusIn) << "focused before the press arrives";
    EXPECT_EQ(pressed[0].surface, a);
    EXPECT_EQ(pressed[1].type, EventType::MouseDown);
    EXPECT_EQ(display.FocusedSurface(), a);

    display.PushFocusLoss();
    Drain();
    const SurfaceId b = Add(SurfaceKind::Framed, {10, 10, 50, 50}, kGreen);
    const std::vector<Event> shown = Drain();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].type, EventType::FocusIn);
    EXPECT_EQ(shown[0].surface, b);
}

TEST_F(HeadlessScreen, OnlyTheLatestFocusMoveIsQueued) {
    // Two framed surfaces shown before anyone reads the queue: the first one's FocusIn is stale.
    Add(SurfaceKind::Framed, {0, 0, 50, 50}, kRed);
    const SurfaceId b = Add(SurfaceKind::Framed, {10, 10, 50, 50}, kGreen);
    const std::vector<Event> events = Drain();
    // Queuing both moves in full would give three events: FocusIn for the first surface, FocusOut
    // for it, then FocusIn for b. Two are left, and the last must name b so that a late reader
    // ends with the right focus.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].type, EventType::FocusIn);
    EXPECT_EQ(events[1].surface, b);
}

TEST_F(HeadlessScreen, MinimisedSurfacesLeaveTheScreenAndTheKeyboard) {
    const Rect aRect{0, 0, 50, 50}, bRect{10, 10, 60, 60};
    const SurfaceId a = Add(SurfaceKind::Framed, aRect, kRed);
    const SurfaceId b = Add(SurfaceKind::Framed, bRect, kGreen);
    Drain();
    display.MinimizeSurface(b);
    EXPECT_TRUE(display.IsMinimized(b));
    // Minimised and visible are separate states: minimising does not hide the surface in the sense
    // of ShowSurface, though it leaves the composed screen.
    EXPECT_TRUE(display.IsVisible(b));
    EXPECT_TRUE(plush::test::SameSurface(display.ComposeScreen(), Painted(100, 80, {{aRect, kRed}})));
    // The point (55, 55) lies in b alone, so with b minimised the hit test finds the desktop.
    EXPECT_EQ(display.SurfaceAt(55, 55), 0u);
    EXPECT_EQ(display.FocusedSurface(), a);
    display.RestoreSurface(b);
    EXPECT_TRUE(plush::test::SameSurface(display.ComposeScreen(),
                                         Painted(100, 80, {{aRect, kRed}, {bRect, kGreen}})));
    // Restoring brings b back above a, and the focus follows.
    EXPECT_EQ(display.FocusedSurface(), b);
    Drain();

    // The user's minimise is reported; ours is not.
    display.PushMinimize(b);
    display.PushRestore(b);
    std::vector<EventType> types;
    // Focus changes may be queued along with the two reports, so the loop keeps just the minimise
    // and restore events of b.
    for (const Event& e : Drain())
        if (e.surface == b && (e.type == EventType::Minimized || e.type == EventType::Restored))
            types.push_back(e.type);
    EXPECT_EQ(types, (std::vector<EventType>{EventType::Minimized, EventType::Restored}));
    display.MinimizeSurface(99); // unknown: nothing
    EXPECT_FALSE(display.IsMinimized(99));
}

TEST_F(HeadlessScreen, KeepsTheLastCursorShape) {
    EXPECT_EQ(display.Cursor(), CursorShape::Arrow);
    display.SetCursor(CursorShape::IBeam);
    // The second call replaces the first, and no event or pointer movement is needed for the shape
    // to take effect.
    display.SetCursor(CursorShape::SizeWE);
    EXPECT_EQ(display.Cursor(), CursorShape::SizeWE);
}

TEST_F(HeadlessScreen, TimeMovesOnlyWhenToldOrWhenWaiting) {
    EXPECT_EQ(display.NowMs(), 0u);
    display.AdvanceTime(5);
    EXPECT_EQ(display.NowMs(), 5u);
    Event e;
    // With nothing queued, a wait does not sleep: it moves the virtual clock on by the timeout and
    // returns false, so 5 + 100 gives 105.
    EXPECT_FALSE(display.WaitEvent(e, 100));
    EXPECT_EQ(display.NowMs(), 105u);
    EXPECT_FALSE(display.WaitEvent(e, -1)); // nothing can ever arrive: no hang, no time passes
    EXPECT_FALSE(display.WaitEvent(e, 0));
    EXPECT_EQ(display.NowMs(), 105u);

    Event quit;
    quit.type = EventType::Quit;
    display.PushEvent(quit);
    // An event already in the queue ends the wait before any time passes, so the clock stays at
    // 105 and not 1105. The event carries that virtual time.
    ASSERT_TRUE(display.WaitEvent(e, 1000)); // a waiting event comes at once
    EXPECT_EQ(e.type, EventType::Quit);
    EXPECT_EQ(e.timeMs, 105u);
    EXPECT_EQ(display.NowMs(), 105u);
}

TEST_F(HeadlessScreen, ClipboardTitleAndIconAreKept) {
    // The text has a character outside ASCII, so a store that narrows or converts the bytes would
    // fail the comparison.
    display.SetClipboardText("héllo");
    EXPECT_EQ(display.ClipboardText(), "héllo");
    const SurfaceId id = Add(SurfaceKind::Framed, {0, 0, 5, 5}, kRed);
    display.SetTitle(id, "Form1");
    EXPECT_EQ(display.Title(id), "Form1");
    display.SetIcon(Solid(2, 2, kBlue));
    EXPECT_TRUE(plush::test::SameSurface(display.Icon(), Solid(2, 2, kBlue)));
}

// Reading the file back means the comparisons cover the PNG encoding as well as the choice of
// pixels.
raster::Surface ReadPng(const std::string& path) {
    const std::vector<std::uint8_t> bytes = raster::ReadFileBytes(path);
    return raster::DecodePng(bytes);
}

TEST_F(HeadlessScreen, ScreenshotsReadBackEqual) {
    Add(SurfaceKind::Framed, {10, 10, 60, 50}, kRed);
    // The client rectangle {4, 20, 46, 46} is relative to the window and measures 42 x 26. The
    // loops below paint exactly this area green on a grey frame, so a shot cropped one pixel off
    // would pick up grey.
    const SurfaceId b = display.CreateSurface(Desc(SurfaceKind::Framed, {30, 20, 80, 70}, {4, 20, 46, 46}));
    raster::Surface frameAndClient = Solid(50, 50, kGrey);
    for (int y = 20; y < 46; ++y)
        for (int x = 4; x < 46; ++x)
            frameAndClient.Set(x, y, kGreen);
    const Rect all{0, 0, 50, 50};
    display.Present(b, frameAndClient, {&all, 1});
    display.ShowSurface(b, true);

    const std::string screenPath = plush::test::OutputPath("headless-screen.png");
    display.WriteScreenshot(screenPath);
    // The screen shot holds the full composition, with the first surface and the desktop around b.
    EXPECT_TRUE(plush::test::SameSurface(ReadPng(screenPath), display.ComposeScreen()));

    const std::string windowPath = plush::test::OutputPath("headless-window.png");
    display.WriteSurfaceShot(b, ShotArea::Window, windowPath);
    // The window shot holds the surface's own 50 x 50 pixels, frame included, and nothing of what
    // lies around it.
    EXPECT_TRUE(plush::test::SameSurface(ReadPng(windowPath), frameAndClient));

    const std::string clientPath = plush::test::OutputPath("headless-client.png");
    display.WriteSurfaceShot(b, ShotArea::Client, clientPath);
    EXPECT_TRUE(plush::test::SameSurface(ReadPng(clientPath), Solid(42, 26, kGreen)));
}

TEST_F(HeadlessScreen, ScreenshotFailuresNameTheCause) {
    // The directory is expected not to exist, so the file cannot be created and the writer has to
    // report it.
    const std::string path =
        (std::filesystem::temp_directory_path() / "no-such-dir-plush" / "x.png").string();
    try {
        display.WriteScreenshot(path);
        // Reached only if no exception was thrown, so a silent failure to write also fails the
        // test.
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        // Just the path is looked for, because the rest of the message is left open here.
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    try {
        // No surface 9 exists in this new display. The message is compared in full, so its
        // wording, with the path and the id, is part of what the test fixes.
        display.WriteSurfaceShot(9, ShotArea::Client, "x.png");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "cannot write screenshot x.png: no surface 9");
    }
}

} // namespace
} // namespace plush::display
