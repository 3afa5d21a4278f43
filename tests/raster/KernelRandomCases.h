// Seeded random geometry and pixels for the kernel tables: positions and extents
// mostly near the surfaces, with zero, negative, oversized and far-away values mixed in.
#pragma once

#include <climits>
#include <cstdint>
#include <random>
#include <string>

#include "platform/raster/Kernels.h"

namespace plush::test {

class CaseRandom {
  public:
    explicit CaseRandom(std::uint32_t seed) : m_rng(seed) {}

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    bool OneIn(int n) { return Between(1, n) == 1; }
    // a + b, held inside the int range.
    static int Offset(int a, int b) {
        const long long sum = static_cast<long long>(a) + b;
        return static_cast<int>(sum < INT_MIN ? INT_MIN : (sum > INT_MAX ? INT_MAX : sum));
    }

    int Far() {
        static constexpr int kFar[] = {INT_MIN,    INT_MIN + 1, INT_MIN / 2, -1000000000,
                                       1000000000, INT_MAX / 2, INT_MAX - 1, INT_MAX};
        return kFar[Between(0, 7)];
    }
    // Mostly on the surfaces (about 20×15 pixels), sometimes wide of them, now and then far away.
    int Position() {
        if (OneIn(16)) return Far();
        return OneIn(8) ? Between(-60, 80) : Between(-4, 12);
    }
    int Extent() {
        if (OneIn(16)) return Far();
        if (OneIn(16)) return 0;
        if (OneIn(8)) return Between(-80, 80);
        return OneIn(3) ? -Between(1, 24) : Between(1, 24);
    }
    raster::Rect Clip() {
        if (OneIn(2)) return {INT_MIN, INT_MIN, INT_MAX, INT_MAX};
        if (OneIn(15)) return {Far(), Far(), Far(), Far()};
        const int left = Between(-5, 10);
        const int top = Between(-5, 8);
        return {left, top, left + Between(-2, 30), top + Between(-2, 25)};
    }
    raster::Rect SourceRect() {
        const int left = Position();
        const int top = Position();
        if (OneIn(10)) return {left, top, Far(), Far()};
        if (OneIn(8)) return {left, top, Offset(left, Between(-3, 0)), Offset(top, Between(-3, 25))};
        return {left, top, Offset(left, Between(1, 25)), Offset(top, Between(1, 20))};
    }
    // A negative extent runs towards lower positions, so it mostly starts further in.
    raster::Extent Ext() {
        raster::Extent e{Position(), Position(), Extent(), Extent()};
        if (e.width < 0 && !OneIn(4)) e.x = Between(4, 24);
        if (e.height < 0 && !OneIn(4)) e.y = Between(4, 18);
        return e;
    }
    raster::Extent PositiveExt() {
        raster::Extent e = Ext();
        e.width = e.width == INT_MIN ? INT_MAX : (e.width < 0 ? -e.width : e.width);
        e.height = e.height == INT_MIN ? INT_MAX : (e.height < 0 ? -e.height : e.height);
        return e;
    }
    std::uint32_t Bits() { return static_cast<std::uint32_t>(m_rng()); }
    // Dense bits so that ANDing a group still leaves something to see.
    raster::Pixel DensePixel() { return Bits() | Bits(); }
    raster::Pixel PremultipliedPixel() {
        const int a = OneIn(6) ? 255 : (OneIn(6) ? 0 : Between(0, 255));
        return raster::MakePixel(static_cast<std::uint8_t>(Between(0, a)),
                                 static_cast<std::uint8_t>(Between(0, a)),
                                 static_cast<std::uint8_t>(Between(0, a)), static_cast<std::uint8_t>(a));
    }

    template <typename Make> raster::Surface Surface(int width, int height, Make make) {
        raster::Surface s(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                s.Set(x, y, make());
        return s;
    }

  private:
    std::mt19937 m_rng;
};

inline std::string Describe(const raster::Extent& e) {
    return "{" + std::to_string(e.x) + "," + std::to_string(e.y) + "," + std::to_string(e.width) + "," +
           std::to_string(e.height) + "}";
}
inline std::string Describe(const raster::Rect& r) {
    return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

} // namespace plush::test
