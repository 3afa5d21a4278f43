// TControl: alignment, anchors and size limits, the reading direction handed down
// from the parent, and the control's popup menu.
#include <algorithm>

#include "platform/vcl/controls/TControl.h"
#include "platform/vcl/controls/TPopupMenu.h"
#include "platform/vcl/controls/TWinControl.h"

void TControl::SetAlign(TAlign Value) {
    if (FAlign == Value) return;
    const TAlign old = FAlign;
    FAlign = Value;
    if (Value == alNone) CaptureAnchorOrigin();
    if (FParent && (old != alNone || Value != alNone)) FParent->Realign();
}

void TControl::SetAnchors(TAnchors Value) {
    FAnchors = Value;
    CaptureAnchorOrigin();
}

void TControl::ConstrainSize(int& Width, int& Height) const {
    Width = FConstraints->ConstrainWidth(Width);
    Height = FConstraints->ConstrainHeight(Height);
}

void TControl::BoundsChangedByOwner() {
    if (FPlacing) return;
    CaptureAnchorOrigin();
    if (FAlign != alNone && FParent) FParent->AlignAfterMove(this);
}

void TControl::CaptureAnchorOrigin() {
    if (!FParent) return;
    const TRect client = FParent->ClientRect();
    FAnchorOrigin = BoundsRect();
    FAnchorParentSize = TPoint(client.Width(), client.Height());
}

namespace {

// Along one axis: both edges anchored stretch, the far edge alone moves, neither
// keeps the control's centre where it was relative to the parent's centre.
void AnchorAxis(bool nearEdge, bool farEdge, int delta, LONG& start, LONG& size) {
    if (nearEdge && farEdge)
        size = std::max<LONG>(0, size + delta);
    else if (farEdge)
        start += delta;
    else if (!nearEdge)
        start += delta / 2;
}

} // namespace

TRect TControl::AnchoredBounds(int ParentWidth, int ParentHeight) const {
    LONG left = FAnchorOrigin.left, top = FAnchorOrigin.top;
    LONG width = FAnchorOrigin.Width(), height = FAnchorOrigin.Height();
    AnchorAxis(FAnchors.Contains(akLeft), FAnchors.Contains(akRight), ParentWidth - FAnchorParentSize.x, left,
               width);
    AnchorAxis(FAnchors.Contains(akTop), FAnchors.Contains(akBottom), ParentHeight - FAnchorParentSize.y, top,
               height);
    return Bounds(left, top, width, height);
}

// A control put into a parent measures its anchors there and takes the parent's
// reading direction; an aligned one makes the parent lay out again.
void TControl::ParentChanged() {
    TakeParentBiDiMode();
    CaptureAnchorOrigin();
    if (FAlign != alNone && FParent) FParent->Realign();
}

namespace {

void HandBiDiModeDown(TControl& control) {
    auto* win = dynamic_cast<TWinControl*>(&control);
    if (!win) return;
    for (int i = 0; i < win->ControlCount(); ++i) {
        TControl* child = win->Controls(i);
        if (child->ParentBiDiMode()) child->SetParentBiDiMode(true);
    }
}

} // namespace

void TControl::SetBiDiMode(TBiDiMode Value) {
    FParentBiDiMode = false;
    if (FBiDiMode == Value) return;
    FBiDiMode = Value;
    HandBiDiModeDown(*this);
}

void TControl::SetParentBiDiMode(bool Value) {
    FParentBiDiMode = Value;
    if (Value) TakeParentBiDiMode();
}

void TControl::TakeParentBiDiMode() {
    if (!FParent || !FParentBiDiMode || FBiDiMode == FParent->BiDiMode()) return;
    FBiDiMode = FParent->BiDiMode();
    HandBiDiModeDown(*this);
}

void TControl::SetPopupMenu(TPopupMenu* Value) {
    if (FPopupMenu == Value) return;
    if (FPopupMenu) FPopupMenu->RemoveFreeNotification(this);
    FPopupMenu = Value;
    if (Value) Value->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FPopupMenu) FPopupMenu = nullptr;
}
