// Clipping and the per-axis source tables of scaled copies. All arithmetic on
// positions and extents is 64-bit: any int start plus any int extent fits.
#include <algorithm>

#include "platform/raster/KernelsInternal.h"
#include "platform/raster/KernelsScratch.h"

namespace plush::raster::detail {

namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// floor((a + b·i) / c) for i = i0, i0+1, … with one division up front instead of one per step.
// The callers keep |a + b·i| below 2^63: b·i is at most 2·2^31·2^31.
class FloorStepper {
  public:
    FloorStepper(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t i0)
        : m_c(c), m_stepQuotient(b / c), m_stepRemainder(b % c) {
        const std::int64_t n = a + b * i0;
        m_quotient = FloorDiv(n, c);
        m_remainder = n - m_quotient * c;
    }
    std::int64_t Value() const { return m_quotient; }
    void Next() {
        m_quotient += m_stepQuotient;
        m_remainder += m_stepRemainder;
        if (m_remainder >= m_c) {
            m_remainder -= m_c;
            ++m_quotient;
        }
    }

  private:
    std::int64_t m_c;
    std::int64_t m_stepQuotient;
    std::int64_t m_stepRemainder;
    std::int64_t m_quotient = 0;
    std::int64_t m_remainder = 0;
};

// Collects the groups of destination indices iLow … iHigh−1 into slots in position order.
class AxisBuilder {
  public:
    AxisBuilder(const AxisGeometry& axis, std::int64_t iLow, std::int64_t iHigh, std::int64_t kMin,
                std::int64_t kMax)
        : m_axis(axis), m_iLow(iLow), m_iHigh(iHigh), m_kMin(kMin), m_kMax(kMax), m_validLow(iHigh),
          m_validHigh(iLow) {
        const auto n = static_cast<std::size_t>(iHigh - iLow);
        m_map.first = ScratchPool<int>::Take();
        m_map.last = ScratchPool<int>::Take();
        m_map.first.resize(n);
        m_map.last.resize(n);
    }

    // Source indices kLo … kHi meet at destination index i.
    void Store(std::int64_t i, std::int64_t kLo, std::int64_t kHi) {
        kLo = std::max(kLo, m_kMin);
        kHi = std::min(kHi, m_kMax);
        if (kLo > kHi) return;
        m_validLow = std::min(m_validLow, i);
        m_validHigh = std::max(m_validHigh, i + 1);
        m_singles = m_singles && kLo == kHi;
        const std::size_t slot = static_cast<std::size_t>(Forward() ? i - m_iLow : m_iHigh - 1 - i);
        m_map.first[slot] = SourcePosition(kLo);
        m_map.last[slot] = SourcePosition(kHi);
    }

    // The slots that hold a group, in place: the others are only ever at the two ends.
    AxisMap Finish(std::int64_t lowPosition) {
        if (m_validLow >= m_validHigh) return {};
        const std::int64_t slotBegin = Forward() ? m_validLow - m_iLow : m_iHigh - m_validHigh;
        const std::int64_t slotEnd = slotBegin + (m_validHigh - m_validLow);
        for (std::vector<int>* v : {&m_map.first, &m_map.last}) {
            v->resize(static_cast<std::size_t>(slotEnd));
            v->erase(v->begin(), v->begin() + slotBegin);
        }
        m_map.dstBegin = static_cast<int>(lowPosition + slotBegin);
        m_map.singles = m_singles;
        return std::move(m_map);
    }

  private:
    bool Forward() const { return m_axis.dstExtent > 0; }
    int SourcePosition(std::int64_t k) const {
        return static_cast<int>(m_axis.srcExtent > 0 ? m_axis.srcStart + k : m_axis.srcStart - k);
    }

    const AxisGeometry& m_axis;
    std::int64_t m_iLow;
    std::int64_t m_iHigh;
    std::int64_t m_kMin;
    std::int64_t m_kMax;
    AxisMap m_map;
    std::int64_t m_validLow;
    std::int64_t m_validHigh;
    bool m_singles = true;
};

// Enlarging (or the same size): one source index k per destination index i, never falling as i
// rises, so the indices whose k lies outside kMin … kMax are only at the two ends of i's range
// and the table is written in one pass, with no test per position beyond the end's.
AxisMap MapEnlarging(const AxisGeometry& axis, std::int64_t d, std::int64_t s, std::int64_t iLow,
                     std::int64_t iHigh, std::int64_t kMin, std::int64_t kMax, std::int64_t low) {
    FloorStepper k(s - 1, 2 * s, 2 * d, iLow);
    std::int64_t i0 = iLow;
    for (; i0 < iHigh && k.Value() < kMin; ++i0)
        k.Next();
    const std::int64_t srcStep = axis.srcExtent > 0 ? 1 : -1;
    if (axis.dstExtent > 0) {
        // Forward: the table is written as k is stepped, stopping where k passes kMax, with no
        // pass ahead to find that end.
        AxisMap map;
        map.first = ScratchPool<int>::Take();
        map.first.resize(static_cast<std::size_t>(iHigh - i0));
        int* slot = map.first.data();
        std::int64_t i1 = i0;
        for (; i1 < iHigh && k.Value() <= kMax; ++i1, k.Next())
            *slot++ = static_cast<int>(axis.srcStart + srcStep * k.Value());
        if (i0 >= i1) return {};
        map.first.resize(static_cast<std::size_t>(i1 - i0));
        map.last = ScratchPool<int>::Take();
        map.last.assign(map.first.begin(), map.first.end());
        map.dstBegin = static_cast<int>(low + (i0 - iLow));
        map.singles = true;
        return map;
    }
    FloorStepper end = k;
    std::int64_t i1 = i0;
    for (; i1 < iHigh && end.Value() <= kMax; ++i1)
        end.Next();
    if (i0 >= i1) return {};
    const auto n = static_cast<std::size_t>(i1 - i0);
    AxisMap map;
    map.first = ScratchPool<int>::Take();
    map.first.resize(n);
    // Mirrored: slots run in position order, backwards in i.
    int* slot = map.first.data() + n - 1;
    for (std::size_t j = 0; j < n; ++j, k.Next(), --slot)
        *slot = static_cast<int>(axis.srcStart + srcStep * k.Value());
    map.last = ScratchPool<int>::Take();
    map.last.assign(map.first.begin(), map.first.end());
    map.dstBegin = static_cast<int>(low + (iHigh - i1));
    map.singles = true;
    return map;
}

} // namespace

Rect ClipToSurface(const Surface& dst, const Rect& clip) {
    return Intersect(dst.Bounds(), clip);
}

AxisMap::~AxisMap() {
    ScratchPool<int>::Give(first);
    ScratchPool<int>::Give(last);
}

bool AxisMap::IsStraight(const std::vector<int>& pick) {
    for (std::size_t j = 1; j < pick.size(); ++j)
        if (pick[j] != pick[0] + static_cast<int>(j)) return false;
    return true;
}

// Rectangle index i sits at position start + i (positive extent) or start − i (negative).
// Enlarging (D ≥ S), index i shows k = floor(((2i+1)·S − 1) / (2D)); shrinking,
// k goes to i = floor(((2k+1)·D − 1) / (2S)), so the group of i starts at
// k = floor((2S·i + D) / (2D)), the smallest k that reaches i.
AxisMap MapAxis(const AxisGeometry& axis) {
    if (axis.dstExtent == 0 || axis.srcExtent == 0 || axis.srcSize <= 0 || axis.dstLow >= axis.dstHigh)
        return {};
    const std::int64_t d = axis.dstExtent > 0 ? axis.dstExtent : -axis.dstExtent;
    const std::int64_t s = axis.srcExtent > 0 ? axis.srcExtent : -axis.srcExtent;

    const std::int64_t rectLow = axis.dstExtent > 0 ? axis.dstStart : axis.dstStart - d + 1;
    const std::int64_t low = std::max<std::int64_t>(rectLow, axis.dstLow);
    const std::int64_t high = std::min<std::int64_t>(rectLow + d, axis.dstHigh);
    if (low >= high) return {};
    const std::int64_t iLow = axis.dstExtent > 0 ? low - axis.dstStart : axis.dstStart - (high - 1);
    const std::int64_t iHigh = iLow + (high - low);

    const std::int64_t srcLast = axis.srcSize - 1;
    const std::int64_t kMin =
        std::max<std::int64_t>(0, axis.srcExtent > 0 ? -axis.srcStart : axis.srcStart - srcLast);
    const std::int64_t kMax = std::min(s - 1, axis.srcExtent > 0 ? srcLast - axis.srcStart : axis.srcStart);
    if (kMin > kMax) return {};

    if (d >= s) return MapEnlarging(axis, d, s, iLow, iHigh, kMin, kMax, low);
    AxisBuilder builder(axis, iLow, iHigh, kMin, kMax);
    FloorStepper groupStart(d, 2 * s, 2 * d, iLow);
    std::int64_t kLo = groupStart.Value();
    for (std::int64_t i = iLow; i < iHigh; ++i) {
        groupStart.Next();
        const std::int64_t kNext = groupStart.Value();
        builder.Store(i, kLo, kNext - 1);
        kLo = kNext;
    }
    return builder.Finish(low);
}

PlaneMap MapPlane(const Surface& dst, const Extent& dstExt, const Surface& src, const Extent& srcExt,
                  const Rect& clip) {
    const Rect area = ClipToSurface(dst, clip);
    if (area.IsEmpty() || src.IsEmpty()) return {};
    PlaneMap plane;
    plane.x = MapAxis({dstExt.x, dstExt.width, srcExt.x, srcExt.width, area.left, area.right, src.Width()});
    if (plane.x.IsEmpty()) return {};
    plane.y =
        MapAxis({dstExt.y, dstExt.height, srcExt.y, srcExt.height, area.top, area.bottom, src.Height()});
    if (plane.y.IsEmpty()) return {};
    return plane;
}

} // namespace plush::raster::detail
