// Selecting objects into device contexts, with the bookkeeping that keeps a
// selected object from being deleted and a bitmap in one DC at a time.
#pragma once

#include "platform/gdi/DeviceContext.h"

namespace plush::gdi {

// Selects a pen, brush, font or bitmap; returns the previous one, or null when
// the object cannot go into this DC.
HGDIOBJ SelectInto(DeviceContext& dc, HDC hdc, HGDIOBJ object);

// Drops every selection a DC holds, before it is deleted.
void ReleaseSelections(DeviceContext& dc);

// Whether an object, of the kind its table entry holds, is selected into some DC now.
bool IsSelected(const GdiObject& object, std::uint8_t kind);

} // namespace plush::gdi
