// The persistent integer pairs of the skinned combo boxes: TMargin (edit margins,
// with a change event) and TListPoint (the list's offset).
#pragma once

#include "platform/vcl/Event.h"
#include "platform/vcl/MetaClass.h"
#include "platform/vcl/TPersistent.h"

class TMargin : public TPersistent {
    PLUSH_CLASS(TMargin)

  public:
    int CX() const { return FCX; }
    int CY() const { return FCY; }
    // Every write reports a change, also one that keeps the value.
    void SetCX(int Value);
    void SetCY(int Value);
    // Both values, reported as one change.
    void SetCXCY(int ACX, int ACY);

    TNotifyEvent FOnChange;

  private:
    void Change();

    int FCX = 0;
    int FCY = 0;
};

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
