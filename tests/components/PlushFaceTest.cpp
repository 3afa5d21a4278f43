// The closed face, painted on a memory DC from skins whose every pixel names its
// strip, column and row: the frame each state shows, where every buffer pixel lands
// in both styles, blending over the back colour, the text and icon steps, and that
// no drawing object outlives a paint.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "components/PlushFace.h"
#include "platform/gdi/Gdi.h"
#include "platform/vcl/graphics/TColor.h"
#include "tests/components/FaceSupport.h"

namespace {

using namespace plush::components;
using namespace plush::components::test;
using plush::gdi::LiveObjectCount;
using plush::gdi::test::GdiTest;

// Checks the closed combo face from the choice of skin rows to the finished pixels. SourceRows
// asks only which strip row a state selects. FacePixels runs PaintFace and compares the whole
// window with an expectation built from bands, through BufferPixel and SkinPixel, so a misplaced
// pixel shows up as the wrong column or row. The Face fixture adds what bands do not express:
// blending, text, the icon callback and clean-up. Window canvases start out filled with this
// value, so a pixel that no step painted still holds it.
constexpr Px kUntouched = 0x5A0A0B0C;

// ---- Source rows ---------------------------------------------------------------

struct RowCase {
    std::string name;
    Availability availability;
    EEditState edit;
    EButtonState button;
    ListState list;
    // Heights of the whole strips, not of one frame: the edit strip stacks three frames, the
    // button strip four.
    int editHeight, buttonHeight;
    // Expected first row of the chosen frame, counted from the top of its strip.
    int editRow, buttonRow;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of RowCase;
// failures then show the case's name instead of its raw bytes.
void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

// Needs no GDI fixture, as the strips here are sizes without a DC.
class SourceRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(SourceRows, PicksTheFrameOfTheState) {
    const RowCase& c = GetParam();
    FaceState s;
    s.edit = {nullptr, 20, c.editHeight};
    s.button = {nullptr, 24, c.buttonHeight};
    s.availability = c.availability;
    s.editState = c.edit;
    s.buttonState = c.button;
    s.list = c.list;
    // With 81 rows: normal 0, active 81 / 3 = 27, disabled 2 * 81 / 3 = 54. The doubling comes
    // before the division, so 83 rows give 166 / 3 = 55, and a strip of 2 rows gives 4 / 3 = 1
    // although its frame height is 0. Disabled wins over active, and the list's state plays no
    // part.
    EXPECT_EQ(EditSourceRow(s), c.editRow);
    // With 108 rows the frame is 108 / 4 = 27: normal 0, hot 27, dropped down 54, disabled 81.
    // Here the division comes first, so 110 rows still give 3 * 27 = 81 and not 330 / 4 = 82.
    // Dropped down wins over disabled, and disabled wins over hot.
    EXPECT_EQ(ButtonSourceRow(s), c.buttonRow);
}

constexpr auto On = Availability::Enabled;
constexpr auto Off = Availability::Disabled;
constexpr auto Closed = ListState::Closed;
constexpr auto Down = ListState::DroppedDown;

// Demo strips: edit 81 rows (frames of 27), button 108 rows (frames of 27).
INSTANTIATE_TEST_SUITE_P(
    EveryState, SourceRows,
    ::testing::Values(RowCase{.name = "enabled normal normal closed",
                              .availability = On,
                              .edit = edsNormal,
                              .button = btsNormal,
                              .list = Closed,
                              .editHeight = 81,
                              .buttonHeight = 108,
                              .editRow = 0,
                              .buttonRow = 0},
                      RowCase{.name = "enabled normal hot closed",
                              .availability = On,
                              .edit = edsNormal,
                              .button = btsHot,
                              .list = Closed,
                              .editHeight = 81,
                              .buttonHeight = 108,
                              .editRow = 0,
                              .buttonRow = 27},
                      RowCase{.name = "enabled active normal closed",
                              .availability = On,
                              .edit = edsActive,
                              .button = btsNormal,
                              .list = Closed,
                              .editHeight = 81,
                              .buttonHeight = 108,
                              .editRow = 27,
                              .buttonRow = 0},
                      RowCase{.name = "enabled active hot closed",
                              .availability = On,
                              .edit = edsActive,
                              .button = btsHot,
                              .list = Closed,
                              .editHeight = 81,
                              .buttonHeight = 108,
                              .editRow = 27,
                              .buttonRow = 27},
                      RowCase{.name = "enabled normal normal down",
                              .availability = On,
                              .edit = edsNormal,
                              .button = btsNormal,
                              .list = Down,
                              .editHeight = 81,
                              .buttonHeight = 108,
                              .editRow = 0,
                              .buttonRow = 54},
                      RowCase{.name = "enabled normal hot down",
                              .availability = On,
                              .edit = edsNormal,
                              .button = btsHot,
                              .list = Down,
                              .editHeight = 81,
                              .buttonHeight = 108,
                              .editRow = 0,
                              .buttonRow = 54},
                      RowCase{.name = "enabled active normal down",
                              .availability = On,
                              .edit = edsActive,
                              .button = btsNormal,
                              .list = Down,
                              .editHeight = 81,
                              .buttonHeight = 108,
                              .editRow = 27,
                              .buttonRow = 54},
                      RowCase{.name = "enabled active hot down",
                              .availability = On,
                              .edit = edsActive,
                              .button = btsHot,
                              .list = Down,
                              .editHeight = 81,
                              .buttonHeight = 108,
                              .editRow = 27,
                              .buttonRow = 54},
                      RowCase{.name = "disabled normal normal closed",
                              .availability = Off,
                              .edit = edsNormal,
                              .button = btsNormal,
                              .list = Closed,
                              .editHeight = 81,
                              .buttonHeight = 108,
                              .editRow = 54,
                              .buttonRow = 81},
                      RowCase{.name = "disabled normal hot closed",
                              .availability = Off,
                              .edit = edsNormal,
                              .button = btsHot,
                              .list = Closed,
                              .editHeight = 81,
                              .buttonHeight = 108,
                              .editRow = 54,
                              .buttonRow = 81},
                      RowCase{.name = "disabled active normal closed",
                              .availability = Off,
                              .edit = edsActive,
                              .button = btsNormal,
                              .list = Closed,
                              .editHeight = 81,
                              .buttonHeight = 108,
                              .editRow = 54,
                              .buttonRow = 81},
                      RowCase{.name = "disabled active hot closed",
                              .availability = Off,
                              .edit = edsActive,
                              .button = btsHot,
                              .list = Closed,
                              .editHeight = 81,
                              .buttonHeight = 108,
                              .editRow = 54,
                              .buttonRow = 81},
                      // dropped down is tested before enabled
                      RowCase{.name = "disabled normal normal down",
                              .availability = Off,
                              .edit = edsNormal,
                              .button = btsNormal,
                              .list = Down,
                              .editHeight = 81,
                              .buttonHeight = 108,
                              .editRow = 54,
                              .buttonRow = 54},
                      RowCase{.name = "disabled normal hot down",
                              .availability = Off,
                              .edit = edsNormal,
                              .button = btsHot,
                              .list = Down,
                              .editHeight = 81,
                              .buttonHeight = 108,
                              .editRow = 54,
                              .buttonRow = 54},
                      RowCase{.name = "disabled active normal down",
                              .availability = Off,
                              .edit = edsActive,
                              .button = btsNormal,
                              .list = Down,
                              .editHeight = 81,
                              .buttonHeight = 108,
                              .editRow = 54,
                              .buttonRow = 54},
                      RowCase{.name = "disabled active hot down",
                              .availability = Off,
                              .edit = edsActive,
                              .button = btsHot,
                              .list = Down,
                              .editHeight = 81,
                              .buttonHeight = 108,
                              .editRow = 54,
                              .buttonRow = 54},
                      // 83 rows: frames of 27, but the disabled row is 166 / 3 = 55, not 54
                      RowCase{.name = "83 rows, disabled",
                              .availability = Off,
                              .edit = edsActive,
                              .button = btsNormal,
                              .list = Closed,
                              .editHeight = 83,
                              .buttonHeight = 108,
                              .editRow = 55,
                              .buttonRow = 81},
                      RowCase{.name = "83 rows, active",
                              .availability = On,
                              .edit = edsActive,
                              .button = btsNormal,
                              .list = Closed,
                              .editHeight = 83,
                              .buttonHeight = 108,
                              .editRow = 27,
                              .buttonRow = 0},
                      // 110 button rows: frames of 27, rows 108 and 109 never shown
                      RowCase{.name = "110 button rows, disabled",
                              .availability = Off,
                              .edit = edsNormal,
                              .button = btsNormal,
                              .list = Closed,
                              .editHeight = 81,
                              .buttonHeight = 110,
                              .editRow = 54,
                              .buttonRow = 81},
                      RowCase{.name = "110 button rows, hot",
                              .availability = On,
                              .edit = edsNormal,
                              .button = btsHot,
                              .list = Closed,
                              .editHeight = 81,
                              .buttonHeight = 110,
                              .editRow = 0,
                              .buttonRow = 27},
                      RowCase{.name = "strips too short for a frame",
                              .availability = Off,
                              .edit = edsNormal,
                              .button = btsHot,
                              .list = Down,
                              .editHeight = 2,
                              .buttonHeight = 3,
                              .editRow = 1,
                              .buttonRow = 0}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, and the
        // names in a suite must differ. "83 rows, disabled" becomes "83_rows__disabled", so two
        // cases must not differ in punctuation alone.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// ---- Where the buffer lands -----------------------------------------------------------

// A band of the expected window: destination origin, and the buffer column and row
// each destination column and row shows.
struct Band {
    int x, y;
    // The lengths of the two maps are also the band's width and height in the window: entry i of
    // columns is what the window shows at x + i.
    Map columns, rows;
};

struct FaceCase {
    std::string name;
    EComboStyle style;
    int width, height;
    int buttonHeight; // of the button strip
    EEditState edit;
    EButtonState button;
    std::vector<Band> bands; // painted in this order; every other pixel stays untouched
    // The demo's skins and margins at 1×; the denser sets scale them as the generators and
    // the form's scaling round.
    int editWidth = 20, editHeight = 81, buttonWidth = 24;
    int marginX = 14, marginY = 6;
};

void PrintTo(const FaceCase& c, std::ostream* os) {
    *os << c.name;
}

// GdiTest already brings in the GoogleTest base class, so the parameter comes through
// WithParamInterface; TestWithParam would add that base a second time.
class FacePixels : public GdiTest, public ::testing::WithParamInterface<FaceCase> {};

// What the buffer holds: the edit frame's columns (0–19 at 1×) from editRow, then the
// button's from buttonRow for the button frame's own height, the back colour (alpha 0)
// elsewhere.
Px BufferPixel(int bx, int by, int editWidth, int editRow, int buttonRow, int buttonFrame, Px back) {
    if (bx < editWidth) return SkinPixel(StripKind::Edit, bx, editRow + by);
    if (by < buttonFrame) return SkinPixel(StripKind::Button, bx - editWidth, buttonRow + by);
    return back;
}

TEST_P(FacePixels, EveryBufferPixelLandsWhereTheLayoutSays) {
    const FaceCase& c = GetParam();
    auto edit = MakeStrip(StripKind::Edit, c.editWidth, c.editHeight);
    auto button = MakeStrip(StripKind::Button, c.buttonWidth, c.buttonHeight);
    MemoryCanvas window(c.width, c.height, kUntouched);

    FaceState s;
    s.edit = StripOf(*edit);
    s.button = StripOf(*button);
    s.editState = c.edit;
    s.buttonState = c.button;
    s.comboStyle = c.style;
    s.backColor = 0x00332211; // BGR: the buffer pixel reads 0x00112233
    s.marginX = c.marginX;
    s.marginY = c.marginY;
    s.width = c.width;
    s.height = c.height;
    PaintFace(window.dc(), s);

    const int editRow = c.edit == edsActive ? c.editHeight / 3 : 0;
    const int buttonFrame = c.buttonHeight / 4;
    const int buttonRow = c.button == btsHot ? buttonFrame : 0;
    std::vector<Px> expected(static_cast<std::size_t>(c.width * c.height), kUntouched);
    for (const Band& b : c.bands)
        for (std::size_t j = 0; j < b.rows.size(); ++j)
            for (std::size_t i = 0; i < b.columns.size(); ++i) {
                int x = b.x + static_cast<int>(i), y = b.y + static_cast<int>(j);
                if (x < c.width && y < c.height)
                    expected[y * c.width + x] = BufferPixel(b.columns[i], b.rows[j], c.editWidth, editRow,
                                                            buttonRow, buttonFrame, 0x00112233);
            }

    int wrong = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            if (window.at(x, y) != expected[y * c.width + x] && wrong++ < 5)
                ADD_FAILURE() << "(" << x << "," << y << ") is " << std::hex << window.at(x, y)
                              << ", expected " << expected[y * c.width + x];
    EXPECT_EQ(wrong, 0);
}

// The middle of the worked example: buffer columns 14–19 over 83 columns in runs of
// 14, 14, 14, 13, 14, 14; the editable face's bands: over 107 in 18, 18, 18, 17, 18, 18.
const Map kMiddle83 = Runs({{14, 14}, {15, 14}, {16, 14}, {17, 13}, {18, 14}, {19, 14}});
// The runs must add up to the width of the middle, 5 * 18 + 17 = 107, or the band would stop short
// of the button or run into it.
const Map kMiddle107 = Runs({{14, 18}, {15, 18}, {16, 18}, {17, 17}, {18, 18}, {19, 18}});

// The button starts at width - 24, so at 97 or 121. In the editable style the bottom band starts
// at height - 6, which is 21 or 34, but shows buffer rows 21 to 26 both times. The rows between
// the two bands are expected to stay untouched from column 14 up to the button.
INSTANTIATE_TEST_SUITE_P(
    WorkedExample, FacePixels,
    ::testing::Values(FaceCase{.name = "list_121x27",
                               .style = ccsDropDownList,
                               .width = 121,
                               .height = 27,
                               .buttonHeight = 108,
                               .edit = edsNormal,
                               .button = btsNormal,
                               .bands = {{0, 0, Identity(0, 14), Identity(0, 27)},
                                         {14, 0, kMiddle83, Identity(0, 27)},
                                         {97, 0, Identity(20, 24), Identity(0, 27)}}},
                      FaceCase{.name = "edit_145x27_active_hot",
                               .style = ccsDropDown,
                               .width = 145,
                               .height = 27,
                               .buttonHeight = 108,
                               .edit = edsActive,
                               .button = btsHot,
                               .bands = {{0, 0, Identity(0, 14), Identity(0, 27)},
                                         {14, 0, kMiddle107, Identity(0, 6)},
                                         {14, 21, kMiddle107, Identity(21, 6)},
                                         {121, 0, Identity(20, 24), Identity(0, 27)}}},
                      // Taller than the frame: left band and button cover the top 27 rows only; the
                      // selection-only middle stretches 27 rows over 40, the editable face's bottom
                      // band lands on the last 6 rows.
                      FaceCase{.name = "list_121x40_taller",
                               .style = ccsDropDownList,
                               .width = 121,
                               .height = 40,
                               .buttonHeight = 108,
                               .edit = edsActive,
                               .button = btsNormal,
                               .bands = {{0, 0, Identity(0, 14), Identity(0, 27)},
                                         {14, 0, kMiddle83, Enlarged(0, 27, 40)},
                                         {97, 0, Identity(20, 24), Identity(0, 27)}}},
                      FaceCase{.name = "edit_145x40_taller",
                               .style = ccsDropDown,
                               .width = 145,
                               .height = 40,
                               .buttonHeight = 108,
                               .edit = edsNormal,
                               .button = btsHot,
                               .bands = {{0, 0, Identity(0, 14), Identity(0, 27)},
                                         {14, 0, kMiddle107, Identity(0, 6)},
                                         {14, 34, kMiddle107, Identity(21, 6)},
                                         {121, 0, Identity(20, 24), Identity(0, 27)}}},
                      // A button frame of 20 rows leaves the back colour under it; one of 30 is cut at 27.
                      FaceCase{.name = "edit_145x27_short_button",
                               .style = ccsDropDown,
                               .width = 145,
                               .height = 27,
                               .buttonHeight = 80,
                               .edit = edsNormal,
                               .button = btsHot,
                               .bands = {{0, 0, Identity(0, 14), Identity(0, 27)},
                                         {14, 0, kMiddle107, Identity(0, 6)},
                                         {14, 21, kMiddle107, Identity(21, 6)},
                                         {121, 0, Identity(20, 24), Identity(0, 27)}}},
                      FaceCase{.name = "list_121x27_tall_button",
                               .style = ccsDropDownList,
                               .width = 121,
                               .height = 27,
                               .buttonHeight = 120,
                               .edit = edsNormal,
                               .button = btsHot,
                               .bands = {{0, 0, Identity(0, 14), Identity(0, 27)},
                                         {14, 0, kMiddle83, Identity(0, 27)},
                                         {97, 0, Identity(20, 24), Identity(0, 27)}}}),
    [](const auto& info) { return info.param.name; });

// The denser sets' faces are composed as the 1× ones are: the demo's skins at 1.5×, 2× and
// 3× (frames of 41, 54 and 81 rows; edits 30, 40, 60 wide, buttons 36, 48, 72) with the
// margins (21/9, 28/12, 42/18) and control sizes the form's MulDiv scaling gives.
INSTANTIATE_TEST_SUITE_P(
    DenserSets, FacePixels,
    ::testing::Values(FaceCase{.name = "list_182x41_1_5x",
                               .style = ccsDropDownList,
                               .width = 182,
                               .height = 41,
                               .buttonHeight = 164,
                               .edit = edsNormal,
                               .button = btsNormal,
                               .bands = {{0, 0, Identity(0, 21), Identity(0, 41)},
                                         {21, 0, Enlarged(21, 9, 125), Identity(0, 41)},
                                         {146, 0, Identity(30, 36), Identity(0, 41)}},
                               .editWidth = 30,
                               .editHeight = 123,
                               .buttonWidth = 36,
                               .marginX = 21,
                               .marginY = 9},
                      FaceCase{.name = "list_242x54_2x",
                               .style = ccsDropDownList,
                               .width = 242,
                               .height = 54,
                               .buttonHeight = 216,
                               .edit = edsNormal,
                               .button = btsNormal,
                               .bands = {{0, 0, Identity(0, 28), Identity(0, 54)},
                                         {28, 0, Enlarged(28, 12, 166), Identity(0, 54)},
                                         {194, 0, Identity(40, 48), Identity(0, 54)}},
                               .editWidth = 40,
                               .editHeight = 162,
                               .buttonWidth = 48,
                               .marginX = 28,
                               .marginY = 12},
                      FaceCase{.name = "edit_290x54_active_hot_2x",
                               .style = ccsDropDown,
                               .width = 290,
                               .height = 54,
                               .buttonHeight = 216,
                               .edit = edsActive,
                               .button = btsHot,
                               .bands = {{0, 0, Identity(0, 28), Identity(0, 54)},
                                         {28, 0, Enlarged(28, 12, 214), Identity(0, 12)},
                                         {28, 42, Enlarged(28, 12, 214), Identity(42, 12)},
                                         {242, 0, Identity(40, 48), Identity(0, 54)}},
                               .editWidth = 40,
                               .editHeight = 162,
                               .buttonWidth = 48,
                               .marginX = 28,
                               .marginY = 12},
                      FaceCase{.name = "edit_435x81_active_hot_3x",
                               .style = ccsDropDown,
                               .width = 435,
                               .height = 81,
                               .buttonHeight = 324,
                               .edit = edsActive,
                               .button = btsHot,
                               .bands = {{0, 0, Identity(0, 42), Identity(0, 81)},
                                         {42, 0, Enlarged(42, 18, 321), Identity(0, 18)},
                                         {42, 63, Enlarged(42, 18, 321), Identity(63, 18)},
                                         {363, 0, Identity(60, 72), Identity(0, 81)}},
                               .editWidth = 60,
                               .editHeight = 243,
                               .buttonWidth = 72,
                               .marginX = 42,
                               .marginY = 18}),
    [](const auto& info) { return info.param.name; });

// Holds the computed stretch against the runs written out by hand. The case of a taller
// selection-only face relies on Enlarged for its rows and has no hand-written map, so an error in
// the helper should fail here first.
TEST(FaceSupport, NaiveStretchRuleGivesTheHandWorkedRuns) {
    // The arguments are the first source column, the number of source columns and the number of
    // destination columns.
    EXPECT_EQ(Enlarged(14, 6, 83), kMiddle83);
    EXPECT_EQ(Enlarged(14, 6, 107), kMiddle107);
}

// ---- Blending, text, icon, clean-up ---------------------------------------------

class Face : public GdiTest {
  protected:
    // Each test gets a fresh pair of strips, so a test may overwrite skin pixels. They exist
    // before the test body starts, so a count of live objects taken there already includes them.
    std::unique_ptr<MemoryCanvas> m_edit = MakeStrip(StripKind::Edit, 20, 81);
    std::unique_ptr<MemoryCanvas> m_button = MakeStrip(StripKind::Button, 24, 108);

    // Sets only skins, style, margins and size; a test adds states, colours, text or icon on top.
    // The result borrows the fixture's strips and must not be used after them.
    FaceState State(EComboStyle style, int width, int height) const {
        FaceState s;
        s.edit = StripOf(*m_edit);
        s.button = StripOf(*m_button);
        s.comboStyle = style;
        s.marginX = 14;
        s.marginY = 6;
        s.width = width;
        s.height = height;
        return s;
    }
};

TEST_F(Face, FramesBlendOverASystemColorResolvedToRgb) {
    // clHighlight resolves to RGB(0, 120, 215); the buffer pixel reads 0x000078D7.
    const TColor back = ColorToRGB(clHighlight);
    ASSERT_EQ(back, 0x00D77800);
    m_edit->at(0, 0) = 0x80402010; // premultiplied, half covered
    m_edit->at(1, 0) = 0x00000000; // uncovered
    m_button->at(0, 0) = 0xFF804020;
    m_button->at(1, 0) = 0x40101010;
    MemoryCanvas window(121, 27, kUntouched);
    FaceState s = State(ccsDropDownList, 121, 27);
    s.backColor = static_cast<COLORREF>(back);
    PaintFace(window.dc(), s);

    // out = s + (d·(255 − 128) + 127) / 255 per channel: B 16 + 107, G 32 + 60, R 64 + 0, A 128 + 0.
    EXPECT_EQ(window.at(0, 0), 0x80405C7Bu);
    EXPECT_EQ(window.at(1, 0), 0x000078D7u);
    EXPECT_EQ(window.at(97, 0), 0xFF804020u);
    // 0x40101010 over 0x000078D7: B 16 + 161, G 16 + 90, R 16 + 0, A 64 + 0.
    EXPECT_EQ(window.at(98, 0), 0x40106AB1u);
}

// Paints the same face with and without text and treats each pixel that differs as text. This
// finds the text without knowing its glyph shapes.
TEST_F(Face, SelectionOnlyTextGoesInsideItsRectangleOnly) {
    // A negative height asks for a character height of 13 rather than a cell height.
    HFONT font = CreateFontA(-13, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "DejaVu Sans");
    ASSERT_NE(font, nullptr);
    MemoryCanvas plain(121, 27, kUntouched), written(121, 27, kUntouched);
    FaceState s = State(ccsDropDownList, 121, 27);
    // Moves the text's left edge from 14 to 18. No icon callback is set, so the reserved width
    // alone has to do it.
    s.iconWidth = 4;
    PaintFace(plain.dc(), s);
    // The control selects its font into the text DC (its canvas) before the paint.
    HGDIOBJ ownFont = SelectObject(written.dc(), font);
    // Red is the low byte of a COLORREF but the third byte of a canvas pixel, so the search below
    // looks for 0x00FF0000.
    s.textColor = 0x000000FF; // red
    s.text = "Wide text that will not fit";
    PaintFace(written.dc(), s);

    // The rectangle: left icon 4 + 14, top 6, right 121 − 24, bottom 27 − 6.
    int inside = 0;
    bool red = false;
    for (int y = 0; y < 27; ++y)
        for (int x = 0; x < 121; ++x) {
            if (plain.at(x, y) == written.at(x, y)) continue;
            // Ranges are half open: columns 18 to 96 and rows 6 to 20. The text is too long for
            // these 79 columns, so missing clipping would show over the button.
            EXPECT_TRUE(x >= 18 && x < 97 && y >= 6 && y < 21) << "text outside at (" << x << "," << y << ")";
            ++inside;
            // The mask drops alpha, so only the colour has to match. One pixel in the full text
            // colour is enough, since smoothed edges may hold mixtures.
            red = red || (written.at(x, y) & 0x00FFFFFF) == 0x00FF0000;
        }
    // Guards against an empty success: had no text been drawn, no pixel would differ and the
    // bounds check above would not run at all.
    EXPECT_GT(inside, 30);
    EXPECT_TRUE(red) << "no pixel in the text colour";
    // The painter leaves the DC's font as it found it, and the background mode transparent.
    EXPECT_EQ(GetCurrentObject(written.dc(), OBJ_FONT), font);
    EXPECT_EQ(GetBkMode(written.dc()), TRANSPARENT);
    // The font must leave the DC before it is deleted, as GDI does not allow deleting a font that
    // is still selected.
    SelectObject(written.dc(), ownFont);
    DeleteObject(font);
}

TEST_F(Face, EditableFaceDrawsNoText) {
    MemoryCanvas plain(145, 27, kUntouched), written(145, 27, kUntouched);
    FaceState s = State(ccsDropDown, 145, 27);
    PaintFace(plain.dc(), s);
    s.text = "Text";
    PaintFace(written.dc(), s);
    // This point lies between the top and bottom bands. It needs its own check because the
    // comparison below would also pass if both paints had covered the interior alike.
    EXPECT_TRUE(plain.at(50, 13) == kUntouched && written.at(50, 13) == kUntouched);
    for (int y = 0; y < 27; ++y)
        for (int x = 0; x < 145; ++x)
            ASSERT_EQ(plain.at(x, y), written.at(x, y)) << x << "," << y;
}

// The callback runs in the middle of PaintFace, so reading the window from inside it shows how far
// the paint has come.
TEST_F(Face, IconPaintsAfterTheMiddleAndBeforeTheButton) {
    MemoryCanvas window(121, 27, kUntouched);
    FaceState s = State(ccsDropDownList, 121, 27);
    int calls = 0;
    s.paintIcon = [&](HDC dc) {
        ++calls;
        // The icon is drawn straight on the window's DC, after the buffer's middle has been copied
        // there.
        EXPECT_EQ(dc, window.dc());
        // Column 14 is the first of the middle and shows buffer column 14 unstretched in its first
        // run; skin pixels are opaque, so the back colour does not mix in.
        EXPECT_EQ(window.at(14, 0), SkinPixel(StripKind::Edit, 14, 0)) << "middle not painted yet";
        EXPECT_EQ(window.at(97, 0), kUntouched) << "button painted already";
        HBRUSH brush = CreateSolidBrush(0x00654321);
        RECT all{0, 0, 121, 27};
        // Covers the button's area as well, so the button pixel checked after the paint can only
        // come from a later step.
        FillRect(dc, &all, brush);
        DeleteObject(brush);
    };
    PaintFace(window.dc(), s);
    EXPECT_EQ(calls, 1);
    // The brush colour 0x00654321 has red in its low byte and reads back with the bytes reversed,
    // as 0x00214365.
    EXPECT_EQ(window.at(50, 10), 0x00214365u); // the icon's paint stays over the middle
    EXPECT_EQ(window.at(97, 0), SkinPixel(StripKind::Button, 0, 0));
}

TEST_F(Face, StripsTooShortForAFrameDrawNothingButTheText) {
    // Integer division gives frames of 2 / 3 = 0 and 3 / 4 = 0 rows, so there is nothing to copy
    // in either style. No text is set, so the whole window must stay as it was, without even the
    // back colour.
    auto edit = MakeStrip(StripKind::Edit, 20, 2);
    auto button = MakeStrip(StripKind::Button, 24, 3);
    for (EComboStyle style : {ccsDropDown, ccsDropDownList}) {
        MemoryCanvas window(121, 27, kUntouched);
        FaceState s = State(style, 121, 27);
        s.edit = StripOf(*edit);
        s.button = StripOf(*button);
        PaintFace(window.dc(), s);
        for (int y = 0; y < 27; ++y)
            for (int x = 0; x < 121; ++x)
                ASSERT_EQ(window.at(x, y), kUntouched) << x << "," << y;
    }
}

// The button alone, for each of its looks, a shorter and a taller button strip and a back
// colour that changes between paints: what a whole paint leaves in the button's pixels and
// nothing anywhere else. One scratch serves every paint, as a control keeps one.
TEST_F(Face, ButtonAloneMatchesTheWholeFaceAndTouchesNothingElse) {
    auto shortButton = MakeStrip(StripKind::Button, 24, 60); // frames of 15 rows
    auto tallButton = MakeStrip(StripKind::Button, 24, 160); // frames of 40 rows
    const MemoryCanvas* buttons[] = {m_button.get(), shortButton.get(), tallButton.get()};
    FaceScratch scratch;
    int paint = 0;
    for (const MemoryCanvas* button : buttons)
        for (EButtonState look : {btsNormal, btsHot})
            for (ListState list : {ListState::Closed, ListState::DroppedDown})
                for (Availability availability : {Availability::Enabled, Availability::Disabled}) {
                    SCOPED_TRACE(::testing::Message() << "paint " << paint);
                    FaceState s = State(paint % 2 ? ccsDropDown : ccsDropDownList, 145, 27 + paint % 5);
                    s.button = StripOf(*button);
                    s.buttonState = look;
                    s.list = list;
                    s.availability = availability;
                    s.backColor = 0x00101010u * static_cast<COLORREF>(paint % 7);
                    ++paint;
                    MemoryCanvas whole(145, 32, kUntouched), alone(145, 32, kUntouched);
                    PaintFace(whole.dc(), s);
                    PaintFaceButton(alone.dc(), s, scratch);
                    for (int y = 0; y < 32; ++y)
                        for (int x = 0; x < 145; ++x) {
                            const bool inButton = x >= 145 - 24 && y < 27;
                            ASSERT_EQ(alone.at(x, y), inButton ? whole.at(x, y) : kUntouched)
                                << x << "," << y;
                        }
                }
}

// A scratch kept across paints of changing sizes and colours paints what a fresh one does.
TEST_F(Face, KeptScratchPaintsAsAFreshOne) {
    FaceScratch scratch;
    const std::size_t before = LiveObjectCount();
    for (int i = 0; i < 24; ++i) {
        FaceState s = State(i % 2 ? ccsDropDown : ccsDropDownList, 100 + 9 * (i % 4), 27 + i % 3);
        s.edit.width = 20 - i % 3; // the buffer's width changes with the edit frame's
        s.backColor = 0x00203040u + static_cast<COLORREF>(i / 3);
        s.editState = i % 5 ? edsNormal : edsActive;
        MemoryCanvas fresh(140, 32, kUntouched), kept(140, 32, kUntouched);
        PaintFace(fresh.dc(), s);
        PaintFace(kept.dc(), s, scratch);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 140; ++x)
                ASSERT_EQ(kept.at(x, y), fresh.at(x, y)) << "paint " << i << " at " << x << "," << y;
    }
    // The scratch holds one buffer, one DC and one brush however often the sizes change.
    EXPECT_LE(LiveObjectCount(), before + 3);
}

TEST_F(Face, ManyPaintsLeaveNoObjectAlive) {
    MemoryCanvas window(145, 40, kUntouched);
    // Taken after the window and the strips exist, so only objects left behind by the paints can
    // change the count.
    const std::size_t before = LiveObjectCount();
    for (int i = 0; i < 200; ++i) {
        // Heights run from 27 to 40, the window's full height. As 14 is even, style and height
        // move together: the selection-only style gets the odd heights 27 to 39, the editable one
        // the even heights 28 to 40.
        FaceState s = State(i % 2 ? ccsDropDown : ccsDropDownList, 145, 27 + i % 14);
        // Every third paint is disabled. Three shares no factor with 14, so each pairing of style
        // and height meets both availabilities within 42 rounds.
        s.availability = i % 3 ? Availability::Enabled : Availability::Disabled;
        s.text = "x";
        PaintFace(window.dc(), s);
    }
    EXPECT_EQ(LiveObjectCount(), before);
}

// Throws at a point where the middle is painted and the button is not, while the paint still holds
// its drawing objects.
TEST_F(Face, CleanUpRunsWhenTheIconThrows) {
    MemoryCanvas window(121, 27, kUntouched);
    const std::size_t before = LiveObjectCount();
    FaceState s = State(ccsDropDownList, 121, 27);
    s.paintIcon = [](HDC) { throw std::runtime_error("icon"); };
    // The exception must reach the caller with its own type; the painter may clean up on the way
    // but must not swallow it.
    EXPECT_THROW(PaintFace(window.dc(), s), std::runtime_error);
    // An object released only on the normal way out would still be alive here and raise the count.
    EXPECT_EQ(LiveObjectCount(), before);
    EXPECT_EQ(window.at(97, 0), kUntouched); // the button comes after the icon
}

TEST_F(Face, StripsThatAreNotDcsLeaveTheBackColor) {
    MemoryCanvas window(121, 27, kUntouched);
    FaceState s = State(ccsDropDownList, 121, 27);
    s.edit.dc = reinterpret_cast<HDC>(static_cast<std::intptr_t>(0x12345));
    s.button.dc = nullptr;
    s.backColor = 0x00332211;
    PaintFace(window.dc(), s);
    PaintFace(nullptr, s);
    EXPECT_EQ(window.at(0, 0), 0x00112233u);
    EXPECT_EQ(window.at(50, 20), 0x00112233u);
    EXPECT_EQ(window.at(100, 0), 0x00112233u);
}

} // namespace
