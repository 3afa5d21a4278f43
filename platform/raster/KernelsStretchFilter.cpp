// The smoothing stretch: separable, bilinear (centre-aligned) when an axis grows,
// an area average over each destination pixel's footprint when it shrinks.
// Taps outside the source rectangle repeat its edge; taps outside the source
// bitmap drop out and the rest are renormalised, so a pixel with no tap inside
// the source is left unchanged, as the other modes leave it.
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/raster/KernelsInternal.h"
#include "platform/raster/KernelsScratch.h"

namespace plush::raster::detail {

namespace {

// Per destination position dstBegin + j: taps offsets[j] … offsets[j+1]−1. The vectors' memory
// comes from and goes back to the thread's scratch pool.
struct FilterTaps {
    FilterTaps()
        : offsets(ScratchPool<int>::Take()), positions(ScratchPool<int>::Take()),
          weights(ScratchPool<float>::Take()) {
        // The leading zero gives position 0 its lower bound, so n positions need n + 1 offsets and
        // a fresh object has Size() 0.
        offsets.push_back(0);
    }
    // Moving hands over the vectors' memory, so only the new owner has any to return to the pool;
    // copying is off.
    FilterTaps(FilterTaps&&) = default;
    FilterTaps(const FilterTaps&) = delete;
    FilterTaps& operator=(const FilterTaps&) = delete;
    FilterTaps& operator=(FilterTaps&&) = delete;
    ~FilterTaps() {
        // Given back in reverse order of the Takes: offsets and positions share the int pool,
        // which is last in, first out, so each tends to get its own former memory again.
        ScratchPool<float>::Give(weights);
        ScratchPool<int>::Give(positions);
        ScratchPool<int>::Give(offsets);
    }

    int dstBegin = 0;
    std::vector<int> offsets;
    std::vector<int> positions;
    std::vector<float> weights;

    int Size() const { return static_cast<int>(offsets.size()) - 1; }
    bool IsEmpty() const { return Size() <= 0; }
};

// k counts source pixels from the start of the extent in its own direction, so mirroring plays no
// part until FilterAxis turns k into a position. Weights are not yet normalised.
struct Tap {
    std::int64_t k;
    double weight;
};

// Taps of destination index i in source index units, before cutting to the bitmap.
void TapsFor(std::int64_t i, std::int64_t d, std::int64_t s, std::int64_t kMin, std::int64_t kMax,
             std::vector<Tap>& taps) {
    taps.clear();
    const double scale = static_cast<double>(s) / static_cast<double>(d);
    if (d >= s) {
        // Pixel centres are matched. With s = 2 and d = 4, i = 0 gives centre -0.25, base -1 and
        // fraction 0.75; both taps clamp to k = 0 and their weights add up to 1, which repeats the
        // edge.
        const double centre = (static_cast<double>(i) + 0.5) * scale - 0.5;
        const double base = std::floor(centre);
        const double fraction = centre - base;
        const std::int64_t k0 = std::clamp<std::int64_t>(static_cast<std::int64_t>(base), 0, s - 1);
        const std::int64_t k1 = std::clamp<std::int64_t>(static_cast<std::int64_t>(base) + 1, 0, s - 1);
        taps.push_back({k0, 1.0 - fraction});
        taps.push_back({k1, fraction});
    } else {
        // The footprint is [from, to) and each weight is the length of its overlap with pixel k.
        // With s = 3 and d = 2, i = 0 covers 0 to 1.5: k = 0 weighs 1 and k = 1 weighs 0.5,
        // normalised later to 2/3 and 1/3.
        const double from = static_cast<double>(i) * scale;
        const double to = static_cast<double>(i + 1) * scale;
        const std::int64_t kFirst = std::max(static_cast<std::int64_t>(std::floor(from)), kMin);
        const std::int64_t kLast = std::min(static_cast<std::int64_t>(std::ceil(to)) - 1, kMax);
        for (std::int64_t k = kFirst; k <= kLast; ++k) {
            const double w =
                std::min(to, static_cast<double>(k + 1)) - std::max(from, static_cast<double>(k));
            taps.push_back({k, w});
        }
    }
    // Dropping zero weights means that a non-empty list has a positive total, so the caller can
    // divide by it. At equal sizes the fraction is 0 and one tap remains.
    std::erase_if(taps, [&](const Tap& t) { return t.k < kMin || t.k > kMax || t.weight <= 0.0; });
}

FilterTaps FilterAxis(const AxisGeometry& axis) {
    FilterTaps result;
    if (axis.dstExtent == 0 || axis.srcExtent == 0 || axis.srcSize <= 0 || axis.dstLow >= axis.dstHigh)
        return result;
    const std::int64_t d = std::abs(axis.dstExtent);
    const std::int64_t s = std::abs(axis.srcExtent);
    // A negative extent runs leftwards from its start, which it includes: start 9 with d = 4
    // covers 6 to 9.
    const std::int64_t rectLow = axis.dstExtent > 0 ? axis.dstStart : axis.dstStart - d + 1;
    const std::int64_t low = std::max<std::int64_t>(rectLow, axis.dstLow);
    const std::int64_t high = std::min<std::int64_t>(rectLow + d, axis.dstHigh);
    const std::int64_t srcLast = axis.srcSize - 1;
    // The k whose source position lies in 0 to srcLast. Mirrored, the position is srcStart - k, so
    // the bitmap's far edge sets the lower bound and srcStart the upper one.
    const std::int64_t kMin =
        std::max<std::int64_t>(0, axis.srcExtent > 0 ? -axis.srcStart : axis.srcStart - srcLast);
    const std::int64_t kMax = std::min(s - 1, axis.srcExtent > 0 ? srcLast - axis.srcStart : axis.srcStart);
    if (low >= high || kMin > kMax) return result;

    std::vector<Tap> taps = ScratchPool<Tap>::Take();
    bool started = false;
    for (std::int64_t x = low; x < high; ++x) {
        const std::int64_t i = axis.dstExtent > 0 ? x - axis.dstStart : axis.dstStart - x;
        TapsFor(i, d, s, kMin, kMax, taps);
        // Leading positions without taps are skipped by moving dstBegin. Later ones must still get
        // an offset, an empty range, or index j would no longer mean dstBegin + j.
        if (!started) {
            if (taps.empty()) continue;
            started = true;
            result.dstBegin = static_cast<int>(x);
        }
        double total = 0.0;
        for (const Tap& t : taps)
            total += t.weight;
        for (const Tap& t : taps) {
            const std::int64_t position = axis.srcExtent > 0 ? axis.srcStart + t.k : axis.srcStart - t.k;
            result.positions.push_back(static_cast<int>(position));
            result.weights.push_back(static_cast<float>(t.weight / total));
        }
        result.offsets.push_back(static_cast<int>(result.positions.size()));
    }
    // Trailing positions without taps draw nothing.
    while (result.Size() > 0 && result.offsets[result.Size()] == result.offsets[result.Size() - 1])
        result.offsets.pop_back();
    ScratchPool<Tap>::Give(taps);
    return result;
}

std::uint8_t ToByte(float v) {
    const float rounded = std::floor(v + 0.5f);
    return static_cast<std::uint8_t>(std::clamp(rounded, 0.0f, 255.0f));
}

} // namespace

void StretchFiltered(Surface& dst, const Extent& dstExt, const Surface& src, const Extent& srcExt,
                     const Rect& clip) {
    const Rect area = ClipToSurface(dst, clip);
    if (area.IsEmpty() || src.IsEmpty()) return;
    const FilterTaps xs =
        FilterAxis({dstExt.x, dstExt.width, srcExt.x, srcExt.width, area.left, area.right, src.Width()});
    const FilterTaps ys =
        FilterAxis({dstExt.y, dstExt.height, srcExt.y, srcExt.height, area.top, area.bottom, src.Height()});
    if (xs.IsEmpty() || ys.IsEmpty()) return;

    const auto [lowIt, highIt] = std::minmax_element(xs.positions.begin(), xs.positions.end());
    const int colLow = *lowIt;
    const std::size_t width = static_cast<std::size_t>(*highIt - colLow) + 1;
    ScratchVector<float> line(width * 4);
    for (int j = 0; j < ys.Size(); ++j) {
        if (ys.offsets[j] == ys.offsets[j + 1]) continue;
        std::fill_n(line.data(), width * 4, 0.0f);
        for (int t = ys.offsets[j]; t < ys.offsets[j + 1]; ++t) {
            const Pixel* s = src.Row(ys.positions[t]) + colLow;
            const float w = ys.weights[t];
            for (std::size_t c = 0; c < width; ++c)
                for (int ch = 0; ch < 4; ++ch)
                    line[c * 4 + ch] += w * static_cast<float>((s[c] >> (8 * ch)) & 0xFF);
        }
        Pixel* d = dst.Row(ys.dstBegin + j) + xs.dstBegin;
        for (int k = 0; k < xs.Size(); ++k) {
            if (xs.offsets[k] == xs.offsets[k + 1]) continue;
            float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            for (int t = xs.offsets[k]; t < xs.offsets[k + 1]; ++t) {
                const float* p = &line[static_cast<std::size_t>(xs.positions[t] - colLow) * 4];
                for (int ch = 0; ch < 4; ++ch)
                    sum[ch] += xs.weights[t] * p[ch];
            }
            d[k] = MakePixel(ToByte(sum[0]), ToByte(sum[1]), ToByte(sum[2]), ToByte(sum[3]));
        }
    }
}

} // namespace plush::raster::detail
