// TGraphicsObject: the lazily made GDI object and the change protocol.
#include "platform/vcl/graphics/TGraphicsObject.h"

#include <utility>

#include "platform/gdi/Gdi.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/SysUtils.h"

PLUSH_DEFINE_CLASS(TGraphicsObject, TPersistent)

TGraphicsObject::~TGraphicsObject() {
    if (FHandle) DeleteObject(FHandle);
}

HGDIOBJ TGraphicsObject::GetHandle() {
    if (!FHandle) {
        FHandle = CreateHandle();
        if (!FHandle) throw EOutOfResources("Out of system resources");
    }
    return FHandle;
}

void TGraphicsObject::Changed(THandleEffect Effect) {
    HGDIOBJ old = nullptr;
    if (Effect == THandleEffect::Remake) std::swap(old, FHandle);
    FOnChange(this);
    // FIXME: an object still selected into a DC that no canvas manages cannot be deleted
    // (the platform refuses); it then stays alive until the process ends.
    if (old) DeleteObject(old);
}
