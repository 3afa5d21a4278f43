// GoogleTest assertions on surfaces that name the first differing pixel.
#pragma once

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include "platform/raster/Surface.h"

namespace plush::test {

// Compares two surfaces and words the outcome as a GoogleTest result, with pixels printed as eight
// hex digits so that each byte can be read off.
inline std::string PixelHex(raster::Pixel p) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", p);
    return text;
}

inline ::testing::AssertionResult SameSurface(const raster::Surface& actual,
                                              const raster::Surface& expected) {
    // The loops below use the size of one surface to index both, so a mismatch has to end here.
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height())
        return ::testing::AssertionFailure() << "size " << actual.Width() << "x" << actual.Height()
                                             << ", expected " << expected.Width() << "x" << expected.Height();
    int wrong = 0;
    std::string first;
    for (int y = 0; y < actual.Height(); ++y) {
        for (int x = 0; x < actual.Width(); ++x) {
            if (actual.At(x, y) == expected.At(x, y)) continue;
            // Only the first difference is described, but the scan goes on to count the rest. Rows
            // are the outer loop, so the first is the topmost, then the leftmost.
            if (wrong++ == 0)
                first = "(" + std::to_string(x) + "," + std::to_string(y) + ") is " +
                        PixelHex(actual.At(x, y)) + ", expected " + PixelHex(expected.At(x, y));
        }
    }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong << " pixels differ; first " << first;
}

} // namespace plush::test
