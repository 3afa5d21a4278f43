// The edit margins of a skinned combo box: a persistent integer pair with a change event.
#pragma once

#include "platform/vcl/core/Event.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/TPersistent.h"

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
