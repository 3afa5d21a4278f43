// Scoped guards for the drawing calls that come in pairs: an object selected
// into a DC and put back, a DC's state saved and restored, an object or memory
// DC made for one paint and deleted. Each guard only makes the closing call;
// the code around it keeps the order of its steps.
#pragma once

#include "platform/gdi/Gdi.h"

namespace plush {

// SelectObject(dc, object) now, the previous object selected back at the end.
class [[nodiscard]] ScopedSelectObject {
  public:
    ScopedSelectObject(HDC dc, HGDIOBJ object)
        : m_dc(dc), m_old(object ? SelectObject(dc, object) : nullptr) {}
    ~ScopedSelectObject() {
        if (m_old) SelectObject(m_dc, m_old);
    }
    ScopedSelectObject(const ScopedSelectObject&) = delete;
    ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;
    HGDIOBJ Previous() const { return m_old; }

  private:
    HDC m_dc;
    HGDIOBJ m_old;
};

// SaveDC now, RestoreDC to that state at the end.
class [[nodiscard]] ScopedSaveDC {
  public:
    explicit ScopedSaveDC(HDC dc) : m_dc(dc), m_saved(SaveDC(dc)) {}
    ~ScopedSaveDC() {
        if (m_saved) RestoreDC(m_dc, m_saved);
    }
    ScopedSaveDC(const ScopedSaveDC&) = delete;
    ScopedSaveDC& operator=(const ScopedSaveDC&) = delete;

  private:
    HDC m_dc;
    int m_saved;
};

// A GDI object owned for a scope and deleted at its end (deselect it first).
template <class Handle> class [[nodiscard]] ScopedGdiObject {
  public:
    explicit ScopedGdiObject(Handle object) : m_object(object) {}
    ~ScopedGdiObject() {
        if (m_object) DeleteObject(m_object);
    }
    ScopedGdiObject(const ScopedGdiObject&) = delete;
    ScopedGdiObject& operator=(const ScopedGdiObject&) = delete;
    Handle Get() const { return m_object; }
    operator Handle() const { return m_object; }

  private:
    Handle m_object;
};

// A memory DC made with CreateCompatibleDC and deleted at the end.
class [[nodiscard]] ScopedMemoryDC {
  public:
    explicit ScopedMemoryDC(HDC compatibleWith) : m_dc(CreateCompatibleDC(compatibleWith)) {}
    ~ScopedMemoryDC() {
        if (m_dc) DeleteDC(m_dc);
    }
    ScopedMemoryDC(const ScopedMemoryDC&) = delete;
    ScopedMemoryDC& operator=(const ScopedMemoryDC&) = delete;
    HDC Get() const { return m_dc; }
    operator HDC() const { return m_dc; }

  private:
    HDC m_dc;
};

} // namespace plush
