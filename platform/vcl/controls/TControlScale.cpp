// TControl and TWinControl: scaling by a ratio, as a form does when it is read on a screen of
// another density or the density changes under it.
#include <vector>

#include "platform/raster/Surface.h"
#include "platform/vcl/controls/TControl.h"
#include "platform/vcl/controls/TWinControl.h"
#include "platform/win32/ScopedValue.h"

int ScaleLength(int Value, int M, int D) {
    if (D == 0) return Value;
    const long long p = static_cast<long long>(Value) * M;
    const long long half = (D < 0 ? -static_cast<long long>(D) : D) / 2;
    // As MulDiv: halves away from zero; unlike it, a result out of range is held at the edge.
    return plush::raster::SaturateCoordinate((p + (p >= 0 ? half : -half)) / D);
}

namespace {

bool IsScale(int M, int D) {
    return M > 0 && D > 0 && M != D;
}

} // namespace

int TControl::ScaleValue(int At96) const {
    return ScaleLength(At96, FCurrentPPI, 96);
}

void TControl::ChangeScale(int M, int D) {
    if (!IsScale(M, D)) return;
    FCurrentPPI = std::max(1, ScaleLength(FCurrentPPI, M, D));
    // The limits first, or the new size would be held to the old ones; quietly, as the old
    // size held to the new limits would be scaled from a size it never had.
    const TSizeConstraints& c = *FConstraints;
    if (c.MinWidth() || c.MinHeight() || c.MaxWidth() || c.MaxHeight()) {
        plush::ScopedValue<TNotifyEvent> quiet(FConstraints->FOnChange, TNotifyEvent());
        TSizeConstraints scaled;
        scaled.SetMaxWidth(ScaleLength(c.MaxWidth(), M, D));
        scaled.SetMaxHeight(ScaleLength(c.MaxHeight(), M, D));
        scaled.SetMinWidth(ScaleLength(c.MinWidth(), M, D));
        scaled.SetMinHeight(ScaleLength(c.MinHeight(), M, D));
        FConstraints->Assign(&scaled);
    }
    ScaleBounds(M, D);
    // A font followed from the parent has been scaled there and comes down as it changes.
    if (!FParentFont) FFont->SetHeight(ScaleLength(FFont->Height(), M, D));
}

void TControl::ScaleBounds(int M, int D) {
    const int left = ScaleLength(FLeft, M, D), top = ScaleLength(FTop, M, D);
    const int right = ScaleLength(FLeft + FWidth, M, D), bottom = ScaleLength(FTop + FHeight, M, D);
    SetBounds(left, top, right - left, bottom - top);
}

// The children are laid out once, after all of them are scaled: an anchored or aligned one
// placed against a half-scaled parent would move twice.
void TWinControl::ChangeScale(int M, int D) {
    if (!IsScale(M, D)) return;
    {
        plush::ScopedValue realigning(FRealigning, true);
        TControl::ChangeScale(M, D);
        const std::vector<TControl*> children = FControls;
        for (TControl* c : children)
            if (c->FParent == this) c->ChangeScale(M, D);
    }
    Realign();
}
