// A virtual screen in memory: surfaces composed in z-order over a desktop colour,
// virtual time, injected input and PNG screenshots. Nothing here touches a real display.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Display.h"
#include "platform/display/FifoQueue.h"

namespace plush::display {

// The colour of screen not covered by any surface, opaque.
inline constexpr raster::Pixel kDesktopColor = raster::MakePixel(177, 99, 0, 255); // RGB(0, 99, 177)

class HeadlessDisplay : public Display, public ScriptedInput {
  public:
    // A plain screen's pixels; a denser one has as many more as its density says.
    static constexpr int kPlainWidth = 1024, kPlainHeight = 768;

    explicit HeadlessDisplay(int screenWidth = kPlainWidth, int screenHeight = kPlainHeight);
    // A screen of `dpi` (kDefaultDpi when not above 0) as a monitor of that density is made:
    // the plain screen's size times dpi / kDefaultDpi, rounded, so the same windows fit on it.
    static std::unique_ptr<HeadlessDisplay> AtDpi(int dpi);

    bool HasPerson() const override { return false; }
    ScriptedInput* Scripting() override { return this; }

    SurfaceId CreateSurface(const SurfaceDesc& desc) override;
    void DestroySurface(SurfaceId id) override;
    void SetSurfaceRect(SurfaceId id, const raster::Rect& windowRect,
                        const raster::Rect& clientRect) override;
    void ShowSurface(SurfaceId id, bool visible) override;
    void RaiseSurface(SurfaceId id) override;
    void SetTitle(SurfaceId id, const std::string& title) override;
    void SetIcon(const raster::Surface& icon) override;
    void MinimizeSurface(SurfaceId id) override;
    void RestoreSurface(SurfaceId id) override;
    void SetCursor(CursorShape shape) override { m_cursor = shape; }
    void Present(SurfaceId id, const raster::Surface& pixels, std::span<const raster::Rect> dirty) override;

    bool PollEvent(Event& event) override;
    // An empty queue never fills by itself: the clock jumps by the timeout and false comes back
    // at once (with no limit, false without moving the clock), so timers run in virtual time.
    bool WaitEvent(Event& event, int timeoutMs) override;
    std::uint64_t NowMs() override { return m_nowMs; }

    raster::Rect ScreenRect() const override { return m_screen; }
    raster::Rect WorkArea() const override { return m_screen; }

    void CaptureMouse(SurfaceId id) override;
    void ReleaseMouse() override;
    // The composed screen's pixel: the topmost surface there, or the desktop colour.
    std::optional<raster::Pixel> ScreenPixel(int x, int y) const override;

    std::string ClipboardText() override { return m_clipboard; }
    void SetClipboardText(const std::string& text) override { m_clipboard = text; }

    void AdvanceTime(std::uint64_t ms) override { m_nowMs += ms; }
    void ChangeDpi(int dpi) override;

    // Pointer events get the surface under (x, y), or the capturing one; keys and text the
    // focused surface (the topmost visible framed one) unless the event names one. CaptureLost
    // ends the capture, as another program taking the pointer would, and names its surface.
    void PushEvent(Event event) override;

    raster::Surface ComposeScreen() const;
    // The surface's last presented pixels, whole window; empty for an unknown surface.
    raster::Surface SurfacePixels(SurfaceId id) const;
    void WriteScreenshot(const std::string& path) const override;
    void WriteSurfaceShot(SurfaceId id, ShotArea area, const std::string& path) const override;

    // What tests and scripts look at.
    bool IsVisible(SurfaceId id) const;
    bool IsMinimized(SurfaceId id) const;
    CursorShape Cursor() const { return m_cursor; }
    // What a user's click on a frame's minimise button or on the task bar entry does.
    void PushMinimize(SurfaceId id);
    void PushRestore(SurfaceId id);
    // What another program taking the keyboard does (a click on its window or on the desktop):
    // the focused surface gets FocusOut and none of ours has the focus until a press on a framed
    // surface, or a surface shown or raised, gives it back.
    void PushFocusLoss();
    std::string Title(SurfaceId id) const;
    SurfaceDesc Desc(SurfaceId id) const;
    SurfaceId SurfaceAt(int x, int y) const; // topmost visible surface, 0 for the desktop
    SurfaceId FocusedSurface() const { return m_focus; }
    SurfaceId CapturedSurface() const { return m_capture; }
    const raster::Surface& Icon() const { return m_icon; }
    // Surfaces bottom to top as they are composed (popups above framed ones), visible or not.
    std::vector<SurfaceId> ZOrder() const;

  private:
    struct SurfaceState {
        SurfaceDesc desc;
        bool visible = false;
        bool minimized = false; // visible but not on the screen
        raster::Surface pixels; // the whole window, as last presented
    };

    const SurfaceState* Find(SurfaceId id) const;
    SurfaceState* Find(SurfaceId id);
    void UpdateFocus();
    void QueueSurfaceEvent(EventType type, SurfaceId id);

    raster::Rect m_screen;
    std::map<SurfaceId, SurfaceState> m_surfaces;
    std::vector<SurfaceId> m_stack; // creation order, raised ones moved to the end
    FifoQueue<Event> m_queue;
    std::uint64_t m_nowMs = 0;
    SurfaceId m_nextId = 1;
    SurfaceId m_capture = 0;
    SurfaceId m_focus = 0;
    bool m_focusElsewhere = false; // another program has the keyboard (PushFocusLoss)
    std::string m_clipboard;
    raster::Surface m_icon;
    CursorShape m_cursor = CursorShape::Arrow;
};

} // namespace plush::display
