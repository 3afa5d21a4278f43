// Wide pens. Geometry is worked in doubled coordinates: a point p sits at 2p, and
// pixel (x, y) has its centre at (2x − e, 2y − e), e = 1 for an even width (the
// pen then reaches one pixel further right and down than left and up). With
// T = w² − 1 a pixel belongs to
//   a disc at P (round caps and joins)    when |Q − P|² < T,
//   a square at P (square zero-length)     when (Qx − Px)² < T and (Qy − Py)² < T,
//   a bevel corner at P                    when |Qx − Px| + |Qy − Py| < w,
//   the band from A to B                   when cross(B − A, Q − A)² < T·|B − A|²
//                                          and 0 ≤ (B − A)·(Q − A) ≤ |B − A|²,
//                                          the limits widened by √(T·|B − A|²) for square caps.
// A 3-pixel disc is a plus of 5 pixels, a 7-pixel one has 37. Every test is an
// exact integer inequality, and each shape meets a scan line in one run, so a
// row costs a few divisions per shape however far the shape reaches.
#include "platform/gdi/Stroke.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace plush::gdi {

namespace {

using i64 = std::int64_t;
using i128 = __int128;

constexpr i64 kFar = i64{1} << 62; // "no limit" on a row: far beyond any surface

enum class Kind { Disc, Square, Bevel, Band };

struct Shape {
    Kind kind = Kind::Disc;
    i64 ax = 0, ay = 0; // doubled coordinates
    i64 bx = 0, by = 0; // bands only
    bool squareEnds = false;
    i128 limit = 0; // bands: the largest K with K² < T·|B − A|²
};

// The largest k with k² ≤ n (n ≥ 0).
i128 Isqrt(i128 n) {
    if (n <= 0) return 0;
    i128 k = static_cast<i128>(std::sqrt(static_cast<long double>(n)));
    while (k > 0 && k * k > n)
        --k;
    while ((k + 1) * (k + 1) <= n)
        ++k;
    return k;
}

i128 FloorDiv(i128 a, i128 b) {
    if (b < 0) a = -a, b = -b;
    i128 q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

i128 CeilDiv(i128 a, i128 b) {
    return -FloorDiv(-a, b);
}

struct Run {
    i64 lo = 0; // inclusive
    i64 hi = -1;
    bool IsEmpty() const { return hi < lo; }
};

// The integers u with c1 ≤ alpha·u ≤ c2.
Run Solve(i128 alpha, i128 c1, i128 c2) {
    if (alpha == 0) return c1 <= 0 && 0 <= c2 ? Run{-kFar, kFar} : Run{};
    if (alpha < 0) alpha = -alpha, std::swap(c1, c2), c1 = -c1, c2 = -c2;
    i128 lo = CeilDiv(c1, alpha), hi = FloorDiv(c2, alpha);
    lo = std::max<i128>(lo, -kFar);
    hi = std::min<i128>(hi, kFar);
    return {static_cast<i64>(lo), static_cast<i64>(hi)};
}

Run Meet(Run a, Run b) {
    return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)};
}

class Stroker {
  public:
    Stroker(const DrawTarget& d, const StrokePen& pen)
        : m_d(d), m_pen(pen), m_w(pen.width), m_e(pen.width % 2 == 0 ? 1 : 0),
          m_t(static_cast<i64>(pen.width) * pen.width - 1) {}

    void Point(Kind kind, SurfacePoint p) {
        if (m_count == m_shapes.size()) return;
        m_shapes[m_count++] = Shape{kind, 2ll * p.x, 2ll * p.y, 0, 0, false, 0};
        Grow(p);
    }

    void Band(SurfacePoint a, SurfacePoint b, bool squareEnds) {
        if (m_count == m_shapes.size() || (a.x == b.x && a.y == b.y)) return;
        Shape s{Kind::Band, 2ll * a.x, 2ll * a.y, 2ll * b.x, 2ll * b.y, squareEnds, 0};
        const i128 dx = s.bx - s.ax, dy = s.by - s.ay;
        s.limit = Isqrt(static_cast<i128>(m_t) * (dx * dx + dy * dy) - 1);
        m_shapes[m_count++] = s;
        Grow(a);
        Grow(b);
    }

    // Paints the union of the shapes, row by row, inside the clip.
    void Paint() {
        if (m_count == 0) return;
        // A square cap reaches w/2·√2 at most, so w in every direction bounds everything.
        const i64 reach = m_w + 1;
        const raster::Rect& clipBox = m_d.clip->Bounds();
        const i64 top = std::max<i64>(m_minY - reach, clipBox.top);
        const i64 bottom = std::min<i64>(m_maxY + reach + 1, clipBox.bottom);
        const i64 left = std::max<i64>(m_minX - reach, clipBox.left);
        const i64 right = std::min<i64>(m_maxX + reach + 1, clipBox.right);
        if (top >= bottom || left >= right) return;
        const raster::Rect box{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                               static_cast<int>(bottom)};
        const std::vector<raster::Rect>& clips = m_d.clip->Rects();
        const raster::Rect surfaceBox = m_d.surface->Bounds();
        std::size_t band = 0;
        for (int y = box.top; y < box.bottom; ++y) {
            while (band < clips.size() && clips[band].bottom <= y)
                ++band;
            if (band == clips.size()) break;
            if (clips[band].top > y) {
                y = clips[band].top - 1; // no clip rectangle on these rows
                continue;
            }
            std::array<Run, 8> runs;
            std::size_t n = 0;
            const i64 qy = 2ll * y - m_e;
            for (std::size_t i = 0; i < m_count; ++i) {
                Run r = RowOf(m_shapes[i], qy);
                if (!r.IsEmpty()) runs[n++] = r;
            }
            for (std::size_t i = 1; i < n; ++i) // a handful of runs: insertion sort by start
                for (std::size_t j = i; j > 0 && runs[j].lo < runs[j - 1].lo; --j)
                    std::swap(runs[j], runs[j - 1]);
            std::size_t merged = 0;
            for (std::size_t i = 0; i < n; ++i) {
                if (merged > 0 && runs[i].lo <= runs[merged - 1].hi + 1)
                    runs[merged - 1].hi = std::max(runs[merged - 1].hi, runs[i].hi);
                else
                    runs[merged++] = runs[i];
            }
            for (std::size_t k = band; k < clips.size() && clips[k].top <= y; ++k) {
                for (std::size_t i = 0; i < merged; ++i) {
                    const i64 x0 = std::max<i64>({runs[i].lo, clips[k].left, surfaceBox.left});
                    const i64 x1 = std::min<i64>({runs[i].hi + 1, clips[k].right, surfaceBox.right});
                    if (x0 < x1)
                        raster::RasterOp(*m_d.surface, {static_cast<int>(x0), y, static_cast<int>(x1), y + 1},
                                         m_pen.op, surfaceBox);
                }
            }
        }
        m_d.ReportDamage(box);
    }

  private:
    void Grow(SurfacePoint p) {
        m_minX = std::min<i64>(m_minX, p.x), m_maxX = std::max<i64>(m_maxX, p.x);
        m_minY = std::min<i64>(m_minY, p.y), m_maxY = std::max<i64>(m_maxY, p.y);
    }

    // The pixel columns of one shape on the row whose centres have doubled y = qy.
    Run RowOf(const Shape& s, i64 qy) const {
        Run q; // doubled x of pixel centres, inclusive
        const i64 v = qy - s.ay;
        switch (s.kind) {
        case Kind::Disc: {
            const i128 rest = static_cast<i128>(m_t) - static_cast<i128>(v) * v;
            if (rest <= 0) return {};
            const i64 k = static_cast<i64>(Isqrt(rest - 1));
            q = {s.ax - k, s.ax + k};
            break;
        }
        case Kind::Square: {
            if (static_cast<i128>(v) * v >= m_t) return {};
            const i64 k = static_cast<i64>(Isqrt(m_t - 1));
            q = {s.ax - k, s.ax + k};
            break;
        }
        case Kind::Bevel: {
            const i64 k = m_w - 1 - (v < 0 ? -v : v);
            if (k < 0) return {};
            q = {s.ax - k, s.ax + k};
            break;
        }
        case Kind::Band: {
            const i128 dx = s.bx - s.ax, dy = s.by - s.ay, length2 = dx * dx + dy * dy;
            // |dx·v − dy·u| ≤ K and lo ≤ dx·u + dy·v ≤ hi, with u = Qx − Ax.
            const Run across = Solve(dy, dx * v - s.limit, dx * v + s.limit);
            const i128 lo = s.squareEnds ? -s.limit : 0, hi = s.squareEnds ? length2 + s.limit : length2;
            const Run along = Solve(dx, lo - dy * v, hi - dy * v);
            const Run u = Meet(across, along);
            if (u.IsEmpty()) return {};
            q = {u.lo + s.ax, u.hi + s.ax};
            break;
        }
        }
        // 2x − e within [q.lo, q.hi].
        return {static_cast<i64>(CeilDiv(q.lo + m_e, 2)), static_cast<i64>(FloorDiv(q.hi + m_e, 2))};
    }

    const DrawTarget& m_d;
    const StrokePen& m_pen;
    const i64 m_w;
    const i64 m_e;
    const i64 m_t;
    std::array<Shape, 8> m_shapes{};
    std::size_t m_count = 0;
    i64 m_minX = kFar, m_maxX = -kFar, m_minY = kFar, m_maxY = -kFar;
};

Kind JoinShape(DWORD join) {
    return join == PS_JOIN_MITER ? Kind::Square : join == PS_JOIN_BEVEL ? Kind::Bevel : Kind::Disc;
}

} // namespace

void StrokeLine(const DrawTarget& d, SurfacePoint a, SurfacePoint b, const StrokePen& pen) {
    Stroker s(d, pen);
    const bool point = a.x == b.x && a.y == b.y;
    if (pen.cap == PS_ENDCAP_ROUND) {
        s.Point(Kind::Disc, a);
        s.Point(Kind::Disc, b);
    } else if (point && pen.cap == PS_ENDCAP_SQUARE) {
        s.Point(Kind::Square, a);
    }
    s.Band(a, b, pen.cap == PS_ENDCAP_SQUARE);
    s.Paint();
}

void StrokeRing(const DrawTarget& d, const raster::Rect& ring, const StrokePen& pen) {
    Stroker s(d, pen);
    const SurfacePoint corners[] = {{ring.left, ring.top},
                                    {ring.right - 1, ring.top},
                                    {ring.right - 1, ring.bottom - 1},
                                    {ring.left, ring.bottom - 1}};
    for (int i = 0; i < 4; ++i) {
        s.Point(JoinShape(pen.join), corners[i]);
        s.Band(corners[i], corners[(i + 1) % 4], false);
    }
    s.Paint();
}

} // namespace plush::gdi
