// The offset of a skinned combo box's list: a persistent integer pair.
#pragma once

#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/TPersistent.h"

class TListPoint : public TPersistent {
    PLUSH_CLASS(TListPoint)

  public:
    int X() const { return FX; }
    int Y() const { return FY; }
    void SetX(int Value) { FX = Value; }
    void SetY(int Value) { FY = Value; }

  private:
    int FX = 0;
    int FY = 0;
};
