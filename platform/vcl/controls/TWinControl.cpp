// TWinControl: children, bounds, painting requests and the window's life.
#include "platform/vcl/controls/TWinControl.h"

#include <algorithm>

#include "platform/user/User.h"
#include "platform/vcl/controls/ControlConsts.h"
#include "platform/vcl/controls/ControlMessages.h"
#include "platform/vcl/controls/TCustomForm.h"
#include "platform/vcl/core/Consts.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/SysUtils.h"

PLUSH_DEFINE_CLASS(TWinControl, TControl)

TWinControl::TWinControl(TComponent* AOwner)
    : TControl(AOwner), FObjectInstance(MakeObjectInstance(this, &TWinControl::MainWndProc)),
      FBrush(std::make_unique<TBrush>()) {
    FBrush->SetColor(Color());
}

TWinControl::~TWinControl() {
    Destroying();
    ForgetMouseControl(this);
    if (TCustomForm* form = GetParentForm(this); form && form != this) form->ControlGone(this);
    if (FHandle) DestroyWindowHandle();
    // A control destroys the controls it is the parent of, as the window system
    // destroyed their windows with its own.
    while (!FControls.empty()) {
        TControl* child = FControls.back();
        RemoveControl(child);
        delete child;
    }
    // Left while this is still a windowed control, so the parent also drops it from its tab order.
    if (FParent) FParent->RemoveControl(this);
    FreeObjectInstance(FObjectInstance);
}

TControl* TWinControl::Controls(int Index) const {
    if (Index < 0 || Index >= ControlCount()) throw EListError(SListIndexError, Index);
    return FControls[static_cast<size_t>(Index)];
}

bool TWinControl::ContainsControl(TControl* Control) const {
    for (TControl* c = Control; c; c = c->Parent())
        if (c == this) return true;
    return false;
}

void TWinControl::InsertControl(TControl* AControl) {
    if (!AControl || AControl->FParent == this) return;
    FControls.push_back(AControl);
    AControl->FParent = this;
    auto* win = dynamic_cast<TWinControl*>(AControl);
    if (win) InsertTab(win);
    AControl->TakeParentFont();
    AControl->TakeParentColor();
    if (AControl->FParentShowHint) AControl->FShowHint = ShowHint();
    AControl->ParentChanged();
    if (!win) {
        AControl->Invalidate();
        return;
    }
    if (!win->HandleAllocated() || !FHandle) {
        // A control read from a form waits: its window is made once it is loaded.
        if (FHandle && !win->ComponentState().Contains(csLoading)) win->HandleNeeded();
        return;
    }
    ::SetParent(win->FHandle, FHandle);
    SetWindowPos(win->FHandle, nullptr, win->FLeft, win->FTop, win->FWidth, win->FHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinControl::RemoveControl(TControl* AControl) {
    auto it = std::find(FControls.begin(), FControls.end(), AControl);
    if (it == FControls.end()) return;
    RemoveTab(AControl);
    if (auto* win = dynamic_cast<TWinControl*>(AControl)) {
        // Its window cannot stay in ours: it is made again when the control finds a parent.
        if (!ComponentState().Contains(csDestroying)) win->DestroyHandle();
    } else {
        AControl->Invalidate();
    }
    FControls.erase(it);
    AControl->FParent = nullptr;
    if (AControl->FAlign != alNone) Realign();
}

void TWinControl::NotifyControls(UINT Msg) {
    const std::vector<TControl*> children = FControls;
    for (TControl* c : children)
        c->Perform(Msg, 0, 0);
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    ConstrainSize(AWidth, AHeight);
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
    const bool sized = AWidth != FWidth || AHeight != FHeight;
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    if (FHandle) {
        SetWindowPos(FHandle, nullptr, FLeft, FTop, FWidth, FHeight, SWP_NOZORDER | SWP_NOACTIVATE);
        UpdateBounds();
    }
    BoundsChangedByOwner();
    if (sized) Realign();
}

void TWinControl::UpdateBounds() {
    if (!FHandle) return;
    RECT r{};
    GetWindowRect(FHandle, &r);
    if (GetWindowLongA(FHandle, GWL_STYLE) & WS_CHILD) {
        HWND parent = GetParent(FHandle);
        POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
        if (parent) MapWindowPoints(nullptr, parent, corners, 2);
        r = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    }
    const bool moved =
        r.left != FLeft || r.top != FTop || r.right - r.left != FWidth || r.bottom - r.top != FHeight;
    FLeft = r.left;
    FTop = r.top;
    FWidth = r.right - r.left;
    FHeight = r.bottom - r.top;
    // The window system chose another place (a combo's fixed height): the anchors measure
    // from it, and an aligned control's parent makes room for it.
    if (moved) BoundsChangedByOwner();
}

TRect TWinControl::ClientRect() {
    if (!FHandle) return TControl::ClientRect();
    RECT r{};
    GetClientRect(FHandle, &r);
    return r;
}

void TWinControl::Invalidate() {
    if (FHandle) InvalidateRect(FHandle, nullptr, !ControlStyle().Contains(csOpaque));
}

void TWinControl::Update() {
    if (FHandle) UpdateWindow(FHandle);
}

void TWinControl::Loaded() {
    TControl::Loaded();
    FixupTabList();
    if (FParent && FParent->FHandle && IsWindowVisible(FParent->FHandle) && Visible()) HandleNeeded();
}
