// The record behind one window handle: its class, procedure, styles, place in
// the tree, geometry, text and painting state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/raster/Region.h"
#include "platform/user/ScrollBars.h"
#include "platform/user/TopLevelSurface.h"
#include "platform/user/WindowClass.h"
#include "platform/win32/Window.h"

namespace plush::user {

enum class WindowLife { Creating, Alive, Destroying };

struct WindowObject {
    HWND handle = nullptr;
    std::shared_ptr<const WindowClass> windowClass;
    WNDPROC proc;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr;      // the window a child lives in; null for top-level windows
    HWND owner = nullptr;       // for top-level windows
    std::vector<HWND> children; // z-order, topmost first
    LONG_PTR id = 0;
    LONG_PTR userData = 0;
    HINSTANCE instance = nullptr;
    std::string text;
    std::vector<std::uint8_t> extra;
    WindowLife life = WindowLife::Creating;

    // The window rectangle in its parent's client coordinates (screen
    // coordinates for top-level windows) and the client rectangle relative to
    // the window's top-left corner.
    RECT rect{};
    RECT client{};

    // Painting: the update region in client coordinates, whether it asks for
    // an erase, whether the frame waits for WM_NCPAINT.
    raster::Region update;
    bool erasePending = false;
    bool eraseRefused = false; // WM_ERASEBKGND answered 0: BeginPaint reports fErase
    bool framePending = false;
    bool internalPaint = false;
    bool redraw = true; // WM_SETREDRAW

    ScrollState scroll[2];        // SB_HORZ, SB_VERT
    UINT disabledArrows[2]{0, 0}; // EnableScrollBar's ESB_DISABLE_* bits per bar

    // Set for top-level windows.
    std::unique_ptr<TopLevelSurface> surface;
    bool hiddenWithOwner = false; // hidden while its owner is minimised, shown again on restore
    POINT minTrack{};             // WM_GETMINMAXINFO's size limits of the whole window
    POINT maxTrack{};

    bool IsChild() const { return (style & WS_CHILD) != 0; }
    bool IsVisibleFlag() const { return (style & WS_VISIBLE) != 0; }
    bool IsDisabledFlag() const { return (style & WS_DISABLED) != 0; }
    int Width() const { return rect.right - rect.left; }
    int Height() const { return rect.bottom - rect.top; }
    int ClientWidth() const { return client.right - client.left; }
    int ClientHeight() const { return client.bottom - client.top; }
};

} // namespace plush::user
