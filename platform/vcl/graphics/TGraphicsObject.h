// TGraphicsObject: the base of TFont, TBrush and TPen. It owns the GDI object
// made from its attributes, makes it on first use and makes it again after a change.
#pragma once

#include "platform/vcl/core/Event.h"
#include "platform/vcl/core/TPersistent.h"
#include "platform/win32/Types.h"

class TGraphicsObject : public TPersistent {
    PLUSH_CLASS(TGraphicsObject)

  public:
    TGraphicsObject() = default;
    ~TGraphicsObject() override;

    bool HandleAllocated() const { return FHandle != nullptr; }

    // Raised after every change. A canvas that has the old object selected lets go
    // of it here; the old object is deleted once the handlers have run.
    TNotifyEvent FOnChange;

  protected:
    enum class THandleEffect { Keep, Remake };

    HGDIOBJ GetHandle();
    virtual HGDIOBJ CreateHandle() = 0;
    void Changed(THandleEffect Effect);

  private:
    HGDIOBJ FHandle = nullptr;
};
