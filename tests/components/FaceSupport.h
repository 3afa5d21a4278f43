// Test support for the face painter: synthetic skin strips whose pixels name their
// strip, column and row, and the naive nearest-pixel rule of an enlarging stretch.
#pragma once

#include <memory>
#include <vector>

#include "components/PlushFace.h"
#include "tests/gdi/GdiFixture.h"

namespace plush::components::test {

using gdi::test::MemoryCanvas;
using gdi::test::Px;

enum class StripKind : Px { Edit = 0x40, Button = 0x80 };

// Opaque, so blending over the back colour shows the skin pixel itself.
constexpr Px SkinPixel(StripKind kind, int x, int y) {
    return 0xFF000000u | ((static_cast<Px>(kind) + static_cast<Px>(x)) << 16) | (static_cast<Px>(y) << 8) |
           0x5Au;
}

inline std::unique_ptr<MemoryCanvas> MakeStrip(StripKind kind, int width, int height) {
    auto strip = std::make_unique<MemoryCanvas>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            strip->at(x, y) = SkinPixel(kind, x, y);
    return strip;
}

inline SkinStrip StripOf(const MemoryCanvas& c) {
    return {c.dc(), c.width(), c.height()};
}

// Destination pixel i of an S → D enlargement shows source pixel floor(((2i+1)·S − 1) / (2·D)).
inline int EnlargedSource(int i, int s, int d) {
    return ((2 * i + 1) * s - 1) / (2 * d);
}

// Which buffer column (row) each destination column (row) of a band shows.
using Map = std::vector<int>;

inline Map Identity(int first, int count) {
    Map m;
    for (int i = 0; i < count; ++i)
        m.push_back(first + i);
    return m;
}

inline Map Runs(std::initializer_list<std::pair<int, int>> runs) { // {source, count}
    Map m;
    for (auto [index, count] : runs)
        m.insert(m.end(), count, index);
    return m;
}

inline Map Enlarged(int first, int s, int d) {
    Map m;
    for (int i = 0; i < d; ++i)
        m.push_back(first + EnlargedSource(i, s, d));
    return m;
}

} // namespace plush::components::test
