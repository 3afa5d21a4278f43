// TWinControl: laying the children out in the client area, by their anchors and
// their alignment, each time the client area or an aligned child changes.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/vcl/controls/TWinControl.h"
#include "platform/win32/ScopedValue.h"

namespace {

// Controls of one alignment go in the order of their places along that edge (the
// nearest to it first); equal places keep the order the controls were put in.
LONG PlaceKey(const TControl& c, TAlign align) {
    switch (align) {
    case alTop:
        return c.Top();
    case alBottom:
        return -(c.Top() + c.Height());
    case alLeft:
        return c.Left();
    case alRight:
        return -(c.Left() + c.Width());
    default:
        return 0;
    }
}

// The room an edge-aligned control takes from what is left: its own height (top and
// bottom) or width (left and right), and the whole of the rest across.
TRect AlignedBounds(const TControl& c, TAlign align, const TRect& rest) {
    const LONG across = std::max<LONG>(0, rest.Width()), down = std::max<LONG>(0, rest.Height());
    switch (align) {
    case alTop:
        return Bounds(rest.left, rest.top, across, c.Height());
    case alBottom:
        return Bounds(rest.left, rest.bottom - c.Height(), across, c.Height());
    case alLeft:
        return Bounds(rest.left, rest.top, c.Width(), down);
    case alRight:
        return Bounds(rest.right - c.Width(), rest.top, c.Width(), down);
    default:
        return Bounds(rest.left, rest.top, across, down);
    }
}

// What the control took, with the size its constraints let it have.
void TakeRoom(const TControl& c, TAlign align, TRect& rest) {
    switch (align) {
    case alTop:
        rest.top = std::min(rest.bottom, c.Top() + c.Height());
        break;
    case alBottom:
        rest.bottom = std::max(rest.top, static_cast<LONG>(c.Top()));
        break;
    case alLeft:
        rest.left = std::min(rest.right, c.Left() + c.Width());
        break;
    case alRight:
        rest.right = std::max(rest.left, static_cast<LONG>(c.Left()));
        break;
    default:
        break;
    }
}

} // namespace

void TWinControl::Realign() {
    if (FRealigning || ComponentState().Contains(csDestroying)) return;
    plush::ScopedValue realigning(FRealigning, true);
    const TRect client = ClientRect();
    const std::vector<TControl*> children = FControls;
    for (TControl* c : children)
        if (c->FAlign == alNone && c->FAnchors != kDefaultAnchors && c->FParent == this)
            Place(*c, c->AnchoredBounds(client.Width(), client.Height()));
    TRect rest = client;
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient})
        AlignEdge(align, rest);
}

void TWinControl::AlignEdge(TAlign Align, TRect& Rest) {
    std::vector<TControl*> list;
    for (TControl* c : FControls)
        if (c->FAlign == Align && c->Visible()) list.push_back(c);
    const auto key = [this, Align](const TControl* c) { return std::pair(PlaceKey(*c, Align), c != FMoved); };
    std::stable_sort(list.begin(), list.end(), [&key](TControl* a, TControl* b) { return key(a) < key(b); });
    for (TControl* c : list) {
        if (c->FParent != this) continue; // a handler moved it elsewhere meanwhile
        Place(*c, AlignedBounds(*c, Align, Rest));
        TakeRoom(*c, Align, Rest);
    }
}

void TWinControl::Place(TControl& Control, const TRect& Bounds) {
    plush::ScopedValue placing(Control.FPlacing, true);
    Control.SetBoundsRect(Bounds);
}

void TWinControl::AlignAfterMove(TControl* Control) {
    plush::ScopedValue moved(FMoved, Control);
    Realign();
}
