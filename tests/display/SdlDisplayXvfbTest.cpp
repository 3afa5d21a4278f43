// Real SDL windows on a private Xvfb server: placement, presented pixels, clicks with screen
// coordinates, a popup over a framed window, capture and pointer leave. Fails, naming the package, without
// Xvfb, xdotool, import or xprop.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/display/VirtualKeys.h"
#include "platform/display/sdl/ComposeCache.h"
#include "platform/display/sdl/SdlDisplay.h"
#include "platform/raster/Codecs.h"
#include "tests/support/BackgroundProgram.h"
#include "tests/support/TestOutput.h"
#include "tests/support/XvfbServer.h"

namespace plush::display {
namespace {

using plush::test::ScopedEnv;
using raster::MakePixel;
using raster::Pixel;
using raster::Rect;

// MakePixel takes blue, green, red, alpha in that order, so red is the third argument.
constexpr Pixel kRed = MakePixel(0, 0, 255, 255);
constexpr Pixel kGreen = MakePixel(0, 255, 0, 255);
constexpr Pixel kBlue = MakePixel(255, 0, 0, 255);
// Fills the frame around the client area in the framed test pictures. It should stay off the
// screen, since the SDL window covers just the client area.
constexpr Pixel kGrey = MakePixel(128, 128, 128, 255);

// Sets an environment variable for one scope and puts the old value back.
// Ends the whole run if a test hangs in the X server, rather than hanging the suite.
class Watchdog {
  public:
    // Starts the countdown at once on a second thread, because the test's own thread may be the
    // one that is stuck.
    Watchdog(pid_t server, std::chrono::seconds limit)
        : m_thread([this, server, limit] {
              std::unique_lock lock(m_mutex);
              // The predicate covers both a wake-up without cause and a flag set before the wait
              // began; true means the test ended in time.
              if (m_cv.wait_for(lock, limit, [this] { return m_done; })) return;
              std::fprintf(stderr, "SDL test did not finish in %lld s; stopping Xvfb\n",
                           static_cast<long long>(limit.count()));
              // The server is killed by hand because _Exit below runs no destructors, so nothing
              // else would stop it.
              kill(server, SIGKILL);
              // A normal exit would run static destructors and exit handlers while the other
              // thread still hangs, and could hang with it.
              std::_Exit(1);
          }) {}
    // The flag is set under the lock so that the thread cannot miss it between testing the
    // predicate and going to sleep. The join is required: destroying a std::thread that is still
    // joinable ends the program.
    ~Watchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_cv.notify_one();
        m_thread.join();
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    // Declared last because members are built in order of declaration: the thread uses the mutex,
    // the condition and the flag as soon as it starts.
    std::thread m_thread;
};

raster::Surface Solid(int width, int height, Pixel p) {
    raster::Surface s(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            s.Set(x, y, p);
    return s;
}

bool SameColor(Pixel a, Pixel b) {
    return (a & 0xFFFFFF) == (b & 0xFFFFFF);
}

// Gives each test its own server and display, so windows, focus and clipboard do not carry over
// from one test to the next.
class SdlOnXvfb : public ::testing::Test {
  protected:
    // A failed assertion here skips the test body, but TearDown still runs and copes with members
    // that were never set.
    void SetUp() override {
        std::string error;
        m_xvfb = plush::test::XvfbSession::Start(1024, 768, error);
        ASSERT_TRUE(m_xvfb) << error;
        // Started before the display is opened, so a hang while connecting is cut off too. The 60
        // seconds cover the whole test.
        m_watchdog.emplace(m_xvfb->Server().Pid(), std::chrono::seconds(60));
        m_display = SdlDisplay::Open(error);
        ASSERT_TRUE(m_display) << error;
    }

    void TearDown() override {
        m_display.reset(); // before the server goes: SDL must not lose its connection
        m_xvfb.reset();
        // Goes last, so that closing the display and the server is still under the time limit.
        m_watchdog.reset();
    }

    // Creates and shows a surface, then presents all of its pixels. Events that arrive meanwhile
    // are thrown away, so a test starts without the ones that showing the window caused. The rects
    // follow SurfaceDesc: the window in screen coordinates, the client area relative to the
    // window.
    SurfaceId Show(SurfaceKind kind, Rect windowRect, Rect clientRect, const raster::Surface& pixels) {
        SurfaceDesc desc;
        desc.kind = kind;
        // The titles differ so that xdotool can find the framed window by name while a popup is
        // open.
        desc.title = kind == SurfaceKind::Framed ? "plush-xvfb-framed" : "plush-xvfb-popup";
        desc.windowRect = windowRect;
        desc.clientRect = clientRect;
        const SurfaceId id = m_display->CreateSurface(desc);
        // 0 is the id for no surface.
        EXPECT_NE(id, 0u);
        m_display->ShowSurface(id, true);
        // Gives the server time to map the window before the pixels are sent.
        Pump(std::chrono::milliseconds(200));
        // Needs a name of its own because Present receives a pointer to it and a count of one.
        const Rect all = pixels.Bounds();
        m_display->Present(id, pixels, {&all, 1});
        Pump(std::chrono::milliseconds(100)); // let the server map and draw it under load
        return id;
    }

    // Handles events for a while, as a message loop would, and keeps them.
    std::vector<Event> Pump(std::chrono::milliseconds duration) {
        std::vector<Event> events;
        const auto end = std::chrono::steady_clock::now() + duration;
        Event e;
        while (std::chrono::steady_clock::now() < end) {
            // The short timeout lets the loop look at the clock when nothing arrives, so it
            // overruns the duration by about 20 ms at most.
            if (m_display->WaitEvent(e, 20)) events.push_back(e);
        }
        return events;
    }

    // Events until one matches (within a few seconds); null when none came.
    std::optional<Event> WaitFor(const std::function<bool(const Event&)>& match) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        Event e;
        while (std::chrono::steady_clock::now() < end) {
            // Events that do not match are lost. Tests must therefore wait in the order of
            // arrival: waiting for a release first would swallow the press before it.
            if (m_display->WaitEvent(e, 50) && match(e)) return e;
        }
        return std::nullopt;
    }

    static std::function<bool(const Event&)> Is(EventType type) {
        // The type is captured by value, since the returned function outlives this call.
        return [type](const Event& e) { return e.type == type; };
    }

    void Xdotool(const std::string& args) {
        int status = 0;
        plush::test::RunCommand("xdotool " + args, status);
        EXPECT_EQ(status, 0) << "xdotool " << args;
    }

    // Captures the root window, so a pixel's position in the picture is its position on the
    // screen. The PNG32 prefix makes the tool write RGBA whatever colours are on screen.
    raster::Surface ScreenPixels() {
        const std::string path = plush::test::ScratchPath("xvfb-screen.png");
        int status = 0;
        plush::test::RunCommand("import -window root PNG32:" + path, status);
        EXPECT_EQ(status, 0) << "import failed";
        raster::Surface pixels = raster::DecodePng(raster::ReadFileBytes(path));
        std::remove(path.c_str());
        return pixels;
    }

    std::unique_ptr<plush::test::XvfbSession> m_xvfb;
    std::optional<Watchdog> m_watchdog;
    std::unique_ptr<SdlDisplay> m_display;
};

// A framed window of 208 x 130 at (100, 100) whose client area is (4, 26)-(204, 126): the
// SDL window is the client area, at (104, 126) on the screen, 200 x 100.
constexpr Rect kFramedRect{100, 100, 308, 230};
// Right and bottom are exclusive: the last client column is 203, which is 303 on the screen.
constexpr Rect kFramedClient{4, 26, 204, 126};

// Covers the full window, frame included, as Present takes window coordinates. Red inside grey
// makes a shift by a single pixel visible.
raster::Surface FramedPixels() {
    raster::Surface pixels = Solid(kFramedRect.Width(), kFramedRect.Height(), kGrey);
    for (int y = kFramedClient.top; y < kFramedClient.bottom; ++y)
        for (int x = kFramedClient.left; x < kFramedClient.right; ++x)
            pixels.Set(x, y, kRed);
    return pixels;
}

TEST_F(SdlOnXvfb, FramedSurfaceShowsItsClientAreaInPlaceAndPresentsDirtyRects) {
    const SurfaceId id = Show(SurfaceKind::Framed, kFramedRect, kFramedClient, FramedPixels());
    raster::Surface screen = ScreenPixels();
    EXPECT_TRUE(SameColor(screen.At(104, 126), kRed));
    EXPECT_TRUE(SameColor(screen.At(303, 225), kRed));
    EXPECT_FALSE(SameColor(screen.At(103, 126), kRed));
    EXPECT_FALSE(SameColor(screen.At(104, 125), kRed));
    EXPECT_FALSE(SameColor(screen.At(304, 225), kRed));
    EXPECT_FALSE(SameColor(screen.At(303, 226), kRed));

    // Only the dirty rect reaches the screen, although every pixel changed.
    const Rect dirty{14, 36, 24, 46}; // window coordinates: screen (114, 136)-(124, 146)
    m_display->Present(id, Solid(kFramedRect.Width(), kFramedRect.Height(), kGreen), {&dirty, 1});
    Pump(std::chrono::milliseconds(100));
    screen = ScreenPixels();
    EXPECT_TRUE(SameColor(screen.At(114, 136), kGreen));
    EXPECT_TRUE(SameColor(screen.At(123, 145), kGreen));
    EXPECT_TRUE(SameColor(screen.At(113, 136), kRed));
    EXPECT_TRUE(SameColor(screen.At(124, 145), kRed));
    EXPECT_TRUE(SameColor(screen.At(123, 146), kRed));
}

TEST_F(SdlOnXvfb, ClicksArriveInScreenCoordinates) {
    const SurfaceId id = Show(SurfaceKind::Framed, kFramedRect, kFramedClient, FramedPixels());
    // The point is (46, 44) inside the client area. Expecting 150 and 170 back shows that window
    // positions are converted to screen coordinates.
    Xdotool("mousemove 150 170 click 1");
    const std::optional<Event> down = WaitFor(Is(EventType::MouseDown));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->surface, id);
    EXPECT_EQ(down->x, 150);
    EXPECT_EQ(down->y, 170);
    EXPECT_EQ(down->button, MouseButton::Left);
    EXPECT_EQ(down->clicks, 1);
    const std::optional<Event> up = WaitFor(Is(EventType::MouseUp));
    ASSERT_TRUE(up);
    EXPECT_EQ(up->surface, id);
    EXPECT_EQ(up->x, 150);
    EXPECT_EQ(up->y, 170);

    // X button 3 is the right one. The two presses come 80 ms apart, close enough to count as a
    // double click.
    Xdotool("mousemove 160 180 click --repeat 2 --delay 80 3");
    // The first press arrives with a count of 1 and is passed over.
    const auto secondPress = [](const Event& e) { return e.type == EventType::MouseDown && e.clicks == 2; };
    const std::optional<Event> dbl = WaitFor(secondPress);
    ASSERT_TRUE(dbl);
    EXPECT_EQ(dbl->button, MouseButton::Right);
    EXPECT_EQ(dbl->x, 160);
    EXPECT_EQ(dbl->y, 180);

    Xdotool("mousemove 170 190 click 5"); // X button 5: one notch towards the user
    const std::optional<Event> wheel = WaitFor(Is(EventType::Wheel));
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->surface, id);
    EXPECT_EQ(wheel->wheelNotches, -1);
    EXPECT_EQ(wheel->x, 170);
    EXPECT_EQ(wheel->y, 190);
}

TEST_F(SdlOnXvfb, PopupShowsAboveTheFramedSurfaceAndCaptureRoutesItsClicks) {
    const SurfaceId framed = Show(SurfaceKind::Framed, kFramedRect, kFramedClient, FramedPixels());
    const Rect popupRect{150, 160, 230, 260}; // reaches below the framed window's client area
    const SurfaceId popup = Show(SurfaceKind::Popup, popupRect, {0, 0, 80, 100}, Solid(80, 100, kBlue));
    const raster::Surface screen = ScreenPixels();
    EXPECT_TRUE(SameColor(screen.At(150, 160), kBlue));
    EXPECT_TRUE(SameColor(screen.At(229, 259), kBlue));
    EXPECT_TRUE(SameColor(screen.At(200, 200), kBlue));
    EXPECT_TRUE(SameColor(screen.At(149, 160), kRed));
    EXPECT_TRUE(SameColor(screen.At(230, 200), kRed));
    EXPECT_FALSE(SameColor(screen.At(229, 260), kBlue));

    Xdotool("mousemove 200 240 click 1");
    std::optional<Event> down = WaitFor(Is(EventType::MouseDown));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->surface, popup);
    EXPECT_EQ(down->x, 200);
    EXPECT_EQ(down->y, 240);
    ASSERT_TRUE(WaitFor(Is(EventType::MouseUp)));

    m_display->CaptureMouse(framed);
    Xdotool("mousemove 210 250 click 1");
    down = WaitFor(Is(EventType::MouseDown));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->surface, framed);
    EXPECT_EQ(down->x, 210);
    EXPECT_EQ(down->y, 250);
    ASSERT_TRUE(WaitFor(Is(EventType::MouseUp)));
    m_display->ReleaseMouse();

    // Leaving every surface is a move to no surface.
    Xdotool("mousemove 600 600");
    const auto leftAll = [](const Event& e) { return e.type == EventType::MouseMove && e.surface == 0; };
    const std::optional<Event> left = WaitFor(leftAll);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->x, 600);
    EXPECT_EQ(left->y, 600);
}

TEST_F(SdlOnXvfb, KeysAndTextReachTheFocusedSurface) {
    const SurfaceId id = Show(SurfaceKind::Framed, kFramedRect, kFramedClient, FramedPixels());
    Xdotool("mousemove 150 170");
    // Sets the X input focus directly and waits until it is in place; keys sent earlier could go
    // elsewhere.
    Xdotool("search --name plush-xvfb-framed windowfocus --sync");
    // Lets the display handle the focus change before the first key arrives.
    Pump(std::chrono::milliseconds(100));
    Xdotool("key Down");
    const std::optional<Event> key = WaitFor(Is(EventType::KeyDown));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->virtualKey, VK_DOWN);
    EXPECT_EQ(key->surface, id);
    Xdotool("type q");
    // Typing also produces key events, and the release of Down may still be queued; the wait skips
    // them.
    const std::optional<Event> text = WaitFor(Is(EventType::Text));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "q");
    EXPECT_EQ(text->surface, id);
}

TEST_F(SdlOnXvfb, OurMovesAreQuietAndTheSystemsAreReported) {
    const SurfaceId id = Show(SurfaceKind::Framed, kFramedRect, kFramedClient, FramedPixels());
    const Rect movedRect{200, 150, 408, 280};
    m_display->SetSurfaceRect(id, movedRect, kFramedClient);
    const Rect all = FramedPixels().Bounds();
    m_display->Present(id, FramedPixels(), {&all, 1});
    for (const Event& e : Pump(std::chrono::milliseconds(300)))
        EXPECT_NE(e.type, EventType::Moved);
    const raster::Surface screen = ScreenPixels();
    EXPECT_TRUE(SameColor(screen.At(204, 176), kRed));
    EXPECT_FALSE(SameColor(screen.At(203, 176), kRed));

    int status = 0;
    const std::string window = plush::test::RunCommand("xdotool search --name plush-xvfb-framed", status);
    ASSERT_EQ(status, 0);
    Xdotool("windowmove " + window.substr(0, window.find('\n')) + " 300 320");
    const std::optional<Event> moved = WaitFor(Is(EventType::Moved));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->surface, id);
    EXPECT_EQ(moved->rect, (Rect{296, 294, 504, 424})); // the client area is at (300, 320)
}

// The size hints the system's window manager keeps to: a fixed frame may not change size at
// all (so it cannot be maximised either), a sizing one stays within the window's limits.
TEST_F(SdlOnXvfb, SizeHintsFixOrBoundTheClientArea) {
    // Asks the server for the hints instead of trusting what was passed to SDL, since a window
    // manager reads them there.
    const auto hintsOf = [&](const char* title) {
        int status = 0;
        const std::string found =
            plush::test::RunCommand(std::string("xdotool search --name ") + title, status);
        EXPECT_EQ(status, 0);
        return plush::test::RunCommand("xprop -id " + found.substr(0, found.find('\n')) + " WM_NORMAL_HINTS",
                                       status);
    };
    SurfaceDesc fixed;
    fixed.title = "plush-xvfb-fixed";
    fixed.windowRect = kFramedRect;
    fixed.clientRect = kFramedClient;
    m_display->ShowSurface(m_display->CreateSurface(fixed), true);
    // Copies the rects, so the limits and the resizable flag make the difference in the hints.
    SurfaceDesc sizing = fixed;
    sizing.title = "plush-xvfb-sizing";
    sizing.resizable = true;
    sizing.minClientWidth = 150, sizing.minClientHeight = 80;
    sizing.maxClientWidth = 400, sizing.maxClientHeight = 300;
    m_display->ShowSurface(m_display->CreateSurface(sizing), true);
    Pump(std::chrono::milliseconds(200));

    const std::string fixedHints = hintsOf("plush-xvfb-fixed");
    // Minimum and maximum both equal the client size, 204 - 4 = 200 by 126 - 26 = 100, which
    // leaves no room to resize.
    EXPECT_NE(fixedHints.find("minimum size: 200 by 100"), std::string::npos) << fixedHints;
    EXPECT_NE(fixedHints.find("maximum size: 200 by 100"), std::string::npos) << fixedHints;
    const std::string sizingHints = hintsOf("plush-xvfb-sizing");
    EXPECT_NE(sizingHints.find("minimum size: 150 by 80"), std::string::npos) << sizingHints;
    EXPECT_NE(sizingHints.find("maximum size: 400 by 300"), std::string::npos) << sizingHints;
}

// IBeam comes twice in a row to cover setting the current shape again, and None is followed by a
// visible shape. The shapes themselves are not compared; the test shows that the display still
// works afterwards.
TEST_F(SdlOnXvfb, CursorShapesCanBeSetAndRepeated) {
    Show(SurfaceKind::Framed, kFramedRect, kFramedClient, FramedPixels());
    for (CursorShape shape : {CursorShape::IBeam, CursorShape::IBeam, CursorShape::Hand, CursorShape::None,
                              CursorShape::Arrow, CursorShape::SizeWE, CursorShape::Help})
        m_display->SetCursor(shape);
    Pump(std::chrono::milliseconds(50)); // the connection is still good
    m_display->SetClipboardText("still there");
    EXPECT_EQ(m_display->ClipboardText(), "still there");
}

TEST_F(SdlOnXvfb, ClipboardTextRoundTrips) {
    Show(SurfaceKind::Framed, kFramedRect, kFramedClient, FramedPixels());
    // The backslash, dash and umlaut would reveal escaping or a loss of UTF-8 on the way.
    m_display->SetClipboardText("C:\\ — Zürich");
    EXPECT_EQ(m_display->ClipboardText(), "C:\\ — Zürich");
}

TEST_F(SdlOnXvfb, TitleAndIconReachTheFramedWindow) {
    const SurfaceId id = Show(SurfaceKind::Framed, kFramedRect, kFramedClient, FramedPixels());
    raster::Surface icon = Solid(2, 3, kBlue);
    // The one pixel that differs makes row order, channel order and alpha visible in the property.
    // Premultiplied alpha would turn its red of 255 into about 128.
    icon.Set(0, 0, MakePixel(0, 0, 255, 128)); // straight alpha: half-transparent red
    m_display->SetIcon(icon);
    m_display->SetTitle(id, "plush-renamed");
    Pump(std::chrono::milliseconds(100));
    int status = 0;
    // Finding the window by its new name is itself the check that the title arrived.
    std::string window = plush::test::RunCommand("xdotool search --name plush-renamed", status);
    ASSERT_EQ(status, 0) << "no window with the new title";
    window = window.substr(0, window.find('\n'));
    // The format 32c prints the values as unsigned decimals. The single quotes keep the shell from
    // expanding $0.
    const std::string property =
        plush::test::RunCommand("xprop -id " + window + " -f _NET_WM_ICON 32c '=$0+' _NET_WM_ICON", status);
    // Width, height, then the pixels row by row as 0xAARRGGBB: 0x80FF0000, then opaque blue.
    const std::string blue = "4278190335";
    // Eight numbers: two for the size and 2 * 3 = 6 pixels. 0x80FF0000 is 2164195328 and
    // 0xFF0000FF is 4278190335.
    EXPECT_EQ(property, "_NET_WM_ICON(CARDINAL)=2, 3, 2164195328, " + blue + ", " + blue + ", " + blue +
                            ", " + blue + ", " + blue);
}

TEST_F(SdlOnXvfb, PopupsNeverTakeTheKeyboard) {
    const SurfaceId framed = Show(SurfaceKind::Framed, kFramedRect, kFramedClient, FramedPixels());
    Xdotool("mousemove 150 170");
    Xdotool("search --name plush-xvfb-framed windowfocus --sync");
    // Takes the framed window's own FocusIn out of the queue, which would otherwise fail the check
    // below.
    Pump(std::chrono::milliseconds(100));
    SurfaceDesc desc;
    desc.kind = SurfaceKind::Popup;
    desc.windowRect = {150, 160, 230, 260};
    desc.clientRect = {0, 0, 80, 100};
    const SurfaceId popup = m_display->CreateSurface(desc);
    m_display->ShowSurface(popup, true);
    // Events from showing and from hiding the popup are gathered together, since focus could move
    // at either moment.
    std::vector<Event> events = Pump(std::chrono::milliseconds(300));
    m_display->ShowSurface(popup, false);
    for (const Event& e : Pump(std::chrono::milliseconds(300)))
        events.push_back(e);
    for (const Event& e : events) {
        EXPECT_NE(e.type, EventType::FocusIn);
        EXPECT_NE(e.type, EventType::FocusOut);
    }
    // The key is sent after the popup was hidden and shows that the framed window still holds the
    // keyboard.
    Xdotool("key Up");
    const std::optional<Event> key = WaitFor(Is(EventType::KeyDown));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->surface, framed);
    EXPECT_EQ(key->virtualKey, VK_UP);
}

// The root window's colour, set with xsetroot; fails naming the package without it.
void SetRootColor(const char* colour) {
    ASSERT_TRUE(plush::test::HaveProgram("xsetroot"))
        << "xsetroot is not installed (Debian package x11-xserver-utils); scripts/deps.sh installs it";
    int status = 0;
    plush::test::RunCommand(std::string("xsetroot -solid '") + colour + "'", status);
    ASSERT_EQ(status, 0);
}

std::function<bool(const Event&)> PressAt(int x, int y) {
    return [x, y](const Event& e) { return e.type == EventType::MouseDown && e.x == x && e.y == y; };
}

// While captured, presses over the bare desktop come to the capture, also when the capture was
// taken with the pointer outside every window (a list opened from the keyboard) and after the
// pointer crossed our own windows; released, they go to nobody. The screen's pixels are read
// where the picker needs them.
TEST_F(SdlOnXvfb, CaptureReachesTheWholeScreenUntilReleased) {
    SetRootColor("#3c7a1e");
    const SurfaceId framed = Show(SurfaceKind::Framed, kFramedRect, kFramedClient, FramedPixels());
    Xdotool("mousemove 600 600 click 1");
    for (const Event& e : Pump(std::chrono::milliseconds(300)))
        EXPECT_NE(e.type, EventType::MouseDown) << "a press on the desktop, nothing captured";

    m_display->CaptureMouse(framed);
    Xdotool("mousemove 700 650 click 1");
    std::optional<Event> down = WaitFor(PressAt(700, 650));
    ASSERT_TRUE(down) << "a press on the desktop while captured";
    EXPECT_EQ(down->surface, framed);
    const std::optional<Event> up = WaitFor(Is(EventType::MouseUp));
    ASSERT_TRUE(up);
    EXPECT_EQ(up->surface, framed);
    EXPECT_EQ(up->x, 700);

    Xdotool("mousemove 150 170 click 1"); // over our window, then out again
    down = WaitFor(PressAt(150, 170));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->surface, framed);
    Xdotool("mousemove 800 700 click 3");
    down = WaitFor(PressAt(800, 700));
    ASSERT_TRUE(down) << "the capture still reaches the desktop after crossing our window";
    EXPECT_EQ(down->button, MouseButton::Right);

    EXPECT_EQ(m_display->ScreenPixel(800, 700), MakePixel(0x1e, 0x7a, 0x3c, 255));
    EXPECT_EQ(m_display->ScreenPixel(150, 170), kRed);
    EXPECT_EQ(m_display->ScreenPixel(-1, 10), std::nullopt);
    EXPECT_EQ(m_display->ScreenPixel(10, 768), std::nullopt);

    m_display->ReleaseMouse();
    Xdotool("mousemove 650 600 click 1");
    for (const Event& e : Pump(std::chrono::milliseconds(300)))
        EXPECT_NE(e.type, EventType::MouseDown) << "released: the desktop's presses are not ours";
}

// Without a window manager SDL moves the focus to a popup it shows, which is ours: the capture
// holds. Another program's window taking the focus ends it, and its grab with it.
TEST_F(SdlOnXvfb, AnotherProgramTakingTheFocusEndsTheCapture) {
    const SurfaceId framed = Show(SurfaceKind::Framed, kFramedRect, kFramedClient, FramedPixels());
    Xdotool("mousemove 150 170");
    Xdotool("search --name plush-xvfb-framed windowfocus --sync");
    m_display->CaptureMouse(framed);
    Show(SurfaceKind::Popup, {400, 100, 480, 200}, {0, 0, 80, 100}, Solid(80, 100, kBlue));
    Xdotool("mousemove 600 500 click 1");
    ASSERT_TRUE(WaitFor(PressAt(600, 500))) << "the capture outlived our own popup taking the focus";

    std::string error;
    auto other = plush::test::BackgroundProgram::Start({"xmessage", "-geometry", "+600+400", "other"}, error);
    ASSERT_TRUE(other) << error << " (Debian package x11-utils)";
    const std::string window = plush::test::WaitForWindowNamed("xmessage");
    ASSERT_FALSE(window.empty());
    Xdotool("windowfocus --sync " + window);
    const std::optional<Event> lost = WaitFor(Is(EventType::CaptureLost));
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->surface, framed);
    Xdotool("mousemove 900 700 click 1");
    for (const Event& e : Pump(std::chrono::milliseconds(300))) {
        EXPECT_NE(e.type, EventType::MouseDown) << "the grab went with the capture";
        EXPECT_NE(e.type, EventType::CaptureLost) << "lost once";
    }
}

// What the window manager is told of a frame: its buttons and functions (_MOTIF_WM_HINTS:
// flags, functions, decorations), a dialog's type and the window it belongs to.
TEST_F(SdlOnXvfb, FramesTellTheWindowManagerWhatTheyCanDo) {
    const auto windowNamed = [&](const char* title) {
        int status = 0;
        const std::string found =
            plush::test::RunCommand(std::string("xdotool search --name ") + title, status);
        EXPECT_EQ(status, 0) << title;
        return found.substr(0, found.find('\n'));
    };
    const auto property = [&](const std::string& window, const char* name) {
        int status = 0;
        return plush::test::RunCommand("xprop -id " + window + " " + name, status);
    };
    SurfaceDesc main;
    main.title = "plush-xvfb-main";
    main.windowRect = kFramedRect;
    main.clientRect = kFramedClient;
    const SurfaceId owner = m_display->CreateSurface(main);
    m_display->ShowSurface(owner, true);
    SurfaceDesc sizing = main;
    sizing.title = "plush-xvfb-sizing";
    sizing.resizable = sizing.maximizable = true;
    m_display->ShowSurface(m_display->CreateSurface(sizing), true);
    SurfaceDesc dialog = main;
    dialog.title = "plush-xvfb-dialog";
    dialog.minimizable = false;
    dialog.dialog = true;
    dialog.owner = owner;
    m_display->ShowSurface(m_display->CreateSurface(dialog), true);
    Pump(std::chrono::milliseconds(200));

    const std::string mainWindow = windowNamed("plush-xvfb-main");
    const std::string dialogWindow = windowNamed("plush-xvfb-dialog");
    // Move, minimise, close; border, title, menu, minimise: no maximise, no sizing.
    EXPECT_EQ(property(mainWindow, "_MOTIF_WM_HINTS"),
              "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x2c, 0x3a, 0x0, 0x0\n");
    EXPECT_EQ(property(windowNamed("plush-xvfb-sizing"), "_MOTIF_WM_HINTS"),
              "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x3e, 0x7e, 0x0, 0x0\n");
    EXPECT_EQ(property(mainWindow, "_NET_WM_WINDOW_TYPE"),
              "_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL\n");
    // Move, close; border, title, menu.
    EXPECT_EQ(property(dialogWindow, "_MOTIF_WM_HINTS"),
              "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x24, 0x1a, 0x0, 0x0\n");
    EXPECT_EQ(property(dialogWindow, "_NET_WM_WINDOW_TYPE"),
              "_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG\n");
    char ownerId[32];
    std::snprintf(ownerId, sizeof ownerId, "0x%lx", std::stoul(mainWindow));
    EXPECT_EQ(property(dialogWindow, "WM_TRANSIENT_FOR"),
              std::string("WM_TRANSIENT_FOR(WINDOW): window id # ") + ownerId + "\n");
}

// Needs no server and so does not use the fixture. Both variables have to be absent, as either one
// would give the display something to try.
TEST(SdlDisplayOpen, SaysWhyWithoutADisplay) {
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    std::string error;
    EXPECT_EQ(SdlDisplay::Open(error), nullptr);
    EXPECT_EQ(error, "no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

TEST(SdlDisplayOpen, SaysWhyWhenTheServerIsNotThere) {
    ScopedEnv display("DISPLAY", ":239");
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    // Pins SDL to X11, so that it cannot fall back to another driver and open successfully.
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    std::string error;
    EXPECT_EQ(SdlDisplay::Open(error), nullptr);
    // rfind with position 0 tests for a prefix. The reason after it is left open, as its wording
    // is not fixed here.
    EXPECT_EQ(error.rfind("cannot open the display: ", 0), 0u) << error;
}

// The compose table's compiled copy goes to a folder of the user's cache, made private, unless
// the user named one; composed input (a dead key, then a letter) still arrives as one letter.
class SdlOnXvfbWithComposeCache : public SdlOnXvfb {
  protected:
    const std::string m_cache = FreshFolder("compose-cache-home");
    ScopedEnv m_cacheHome{"XDG_CACHE_HOME", m_cache.c_str()};
    ScopedEnv m_named{"XCOMPOSECACHE", nullptr};

    static std::string FreshFolder(const char* name) {
        std::string folder = plush::test::ScratchPath(name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }
};

TEST_F(SdlOnXvfbWithComposeCache, TheCompiledComposeTableHasAPrivateFolderAndDeadKeysStillCompose) {
    const std::string folder = m_cache + "/plush/compose";
    const char* named = std::getenv("XCOMPOSECACHE");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(std::string(named), folder);
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // libX11 writes the copy for every user but root.
    if (geteuid() != 0) {
        EXPECT_FALSE(std::filesystem::is_empty(folder));
    }

    const SurfaceId id = Show(SurfaceKind::Framed, kFramedRect, kFramedClient, FramedPixels());
    Xdotool("mousemove 150 170");
    Xdotool("search --name plush-xvfb-framed windowfocus --sync");
    Pump(std::chrono::milliseconds(100));
    // A key of its own for the dead key, mapped before the window reads the keyboard map.
    int status = 0;
    plush::test::RunCommand("xmodmap -e 'keycode 200 = dead_acute'", status);
    ASSERT_EQ(status, 0) << "xmodmap (x11-xserver-utils)";
    Pump(std::chrono::milliseconds(200));
    Xdotool("key dead_acute e");
    const std::optional<Event> text = WaitFor(Is(EventType::Text));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "\xC3\xA9"); // e with acute
    EXPECT_EQ(text->surface, id);
}

TEST(ComposeCacheFolder, FollowsTheCacheHomeThenTheHomeFolder) {
    struct Case {
        const char* xdgCacheHome;
        const char* home;
        std::string folder;
    };
    for (const Case& c :
         {Case{"/c", "/h", "/c/plush/compose"}, Case{nullptr, "/h", "/h/.cache/plush/compose"},
          Case{"", "/h", "/h/.cache/plush/compose"}, Case{"relative", "/h", "/h/.cache/plush/compose"},
          Case{nullptr, nullptr, ""}, Case{"relative", "also/relative", ""}})
        EXPECT_EQ(ComposeCacheFolder(c.xdgCacheHome, c.home), c.folder)
            << (c.xdgCacheHome ? c.xdgCacheHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST(ComposeCacheFolder, AFolderTheUserNamedIsLeftAlone) {
    ScopedEnv named("XCOMPOSECACHE", "/somewhere/of/mine");
    EXPECT_EQ(PrepareComposeCache(), "");
    EXPECT_STREQ(std::getenv("XCOMPOSECACHE"), "/somewhere/of/mine");
}

} // namespace
} // namespace plush::display
