// Test support for the drawing calls: a fixture that proves every scenario
// leaves no GDI object behind, and a memory DC with a DIB section to draw on.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/SurfaceDC.h"

namespace plush::gdi::test {

class GdiTest : public ::testing::Test {
  protected:
    void SetUp() override { m_liveAtStart = LiveObjectCount(); }
    void TearDown() override { EXPECT_EQ(LiveObjectCount(), m_liveAtStart) << "GDI objects left behind"; }

  private:
    std::size_t m_liveAtStart = 0;
};

// Pixels as 0xAARRGGBB values.
using Px = std::uint32_t;

// A memory DC holding a top-down 32-bit DIB section, filled with one value.
class MemoryCanvas {
  public:
    MemoryCanvas(int width, int height, Px fill = 0) : m_width(width), m_height(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_bits = static_cast<Px*>(bits);
        m_dc = CreateCompatibleDC(nullptr);
        m_old = SelectObject(m_dc, m_bitmap);
        Fill(fill);
    }
    ~MemoryCanvas() {
        SelectObject(m_dc, m_old);
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
    }
    MemoryCanvas(const MemoryCanvas&) = delete;
    MemoryCanvas& operator=(const MemoryCanvas&) = delete;

    HDC dc() const { return m_dc; }
    HBITMAP bitmap() const { return m_bitmap; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    Px& at(int x, int y) { return m_bits[y * m_width + x]; }
    Px at(int x, int y) const { return m_bits[y * m_width + x]; }
    void Fill(Px value) {
        for (int i = 0; i < m_width * m_height; ++i)
            m_bits[i] = value;
    }

  private:
    int m_width;
    int m_height;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    HDC m_dc = nullptr;
    Px* m_bits = nullptr;
};

} // namespace plush::gdi::test
