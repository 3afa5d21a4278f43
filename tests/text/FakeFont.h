// A Font with hand-picked advances for layout tests: every code point is 6
// pixels wide except ' ' (3), '.' (2) and 'W' (10); the cell is 13 pixels,
// ascent 10; drawing records the runs it was asked for.
#pragma once

#include <vector>

#include "platform/text/Font.h"
#include "platform/text/Utf8.h"

namespace plush::text::test {

class FakeFont final : public Font {
  public:
    struct DrawnRun {
        int x;
        int top;
        std::string text;
    };

    FakeFont() {
        // The cell adds up: ascent 10 + descent 3 = 13. The average width is set by hand and is
        // not the default advance of 6; the maximum matches 'W'.
        m_metrics.height = 13;
        m_metrics.ascent = 10;
        m_metrics.descent = 3;
        m_metrics.aveCharWidth = 5;
        m_metrics.maxCharWidth = 10;
        m_metrics.underlineOffset = 1;
        m_metrics.underlineThickness = 1;
    }

    static int AdvanceOf(char32_t c) {
        switch (c) {
        case U' ':
            return 3;
        case U'.':
            return 2;
        case U'W':
            return 10;
        default:
            return 6;
        }
    }

    const FontRequest& Request() const override { return m_request; }
    const FontMetrics& Metrics() const override { return m_metrics; }
    const std::string& FamilyName() const override { return m_name; }
    const std::string& FilePath() const override { return m_name; }
    int MeasureWidth(std::string_view utf8) const override {
        const std::vector<int> widths = PrefixWidths(utf8);
        return widths.empty() ? 0 : widths.back();
    }
    std::vector<int> PrefixWidths(std::string_view utf8) const override {
        std::vector<int> widths;
        int pen = 0;
        for (std::size_t pos = 0; pos < utf8.size();) {
            pen += AdvanceOf(DecodeUtf8(utf8, pos));
            widths.push_back(pen);
        }
        return widths;
    }
    // Ink one column in from each side of the advance.
    CharBox MeasureChar(char32_t c) const override { return {AdvanceOf(c), 1, AdvanceOf(c) - 2}; }
    void Draw(raster::Surface&, int x, int top, std::string_view utf8, raster::Pixel,
              const raster::Rect&) const override {
        drawn.push_back({x, top, std::string(utf8)});
    }

    void SetExternalLeading(int pixels) { m_metrics.externalLeading = pixels; }

    // Mutable because Draw is const in the Font interface yet has to record its calls.
    mutable std::vector<DrawnRun> drawn;

  private:
    FontRequest m_request;
    FontMetrics m_metrics;
    std::string m_name = "fake";
};

} // namespace plush::text::test
