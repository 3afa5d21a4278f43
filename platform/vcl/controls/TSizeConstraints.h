// TSizeConstraints: the smallest and largest width and height a control may take
// (0: no limit). A control applies them to every size it is given.
#pragma once

#include "platform/vcl/core/Event.h"
#include "platform/vcl/core/TPersistent.h"

class TSizeConstraints : public TPersistent {
    PLUSH_CLASS(TSizeConstraints)

  public:
    TSizeConstraints() = default;

    void Assign(TPersistent* Source) override;

    int MinWidth() const { return FMinWidth; }
    int MinHeight() const { return FMinHeight; }
    int MaxWidth() const { return FMaxWidth; }
    int MaxHeight() const { return FMaxHeight; }
    // A limit below 0 counts as 0. A minimum above the maximum raises the maximum with it,
    // a maximum below the minimum lowers the minimum, so the pair always holds.
    void SetMinWidth(int Value);
    void SetMinHeight(int Value);
    void SetMaxWidth(int Value);
    void SetMaxHeight(int Value);

    // The size the limits allow for the one asked for.
    int ConstrainWidth(int Width) const { return Constrain(Width, FMinWidth, FMaxWidth); }
    int ConstrainHeight(int Height) const { return Constrain(Height, FMinHeight, FMaxHeight); }

    TNotifyEvent FOnChange; // after any limit changed

  private:
    static int Constrain(int Value, int Min, int Max);
    void Changed();

    int FMinWidth = 0;
    int FMinHeight = 0;
    int FMaxWidth = 0;
    int FMaxHeight = 0;
};
