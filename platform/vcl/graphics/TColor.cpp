// TColor: the colour table with its names, and the conversions.
#include "platform/vcl/graphics/TColor.h"

#include <array>
#include <limits>

#include "platform/gdi/Gdi.h"
#include "platform/vcl/core/Consts.h"
#include "platform/vcl/core/IntegerIdents.h"
#include "platform/vcl/core/StrUtils.h"
#include "platform/vcl/core/SysUtils.h"

namespace {

// Translates colours to names and back by searching one constant table in both directions.
// ColorToString and StringToColor add a numeric form for colours without a name, and
// RegisterColorIdents gives the same two lookups to the form reader and writer. System colours
// have the top bit set, so they are negative as TColor; code that widens or compares values must
// allow for that.
struct ColorName {
    TColor value;
    const char* name;
};

// The standard colours, the extended ones, then the system colours in name order with
// clDefault and clNone in their alphabetical places.
constexpr std::array<ColorName, 52> kColors = {{
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clActiveBorder, "clActiveBorder"},
    {clActiveCaption, "clActiveCaption"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clBackground, "clBackground"},
    {clBtnFace, "clBtnFace"},
    {clBtnHighlight, "clBtnHighlight"},
    {clBtnShadow, "clBtnShadow"},
    {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"},
    {clDefault, "clDefault"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clHotLight, "clHotLight"},
    {clInactiveBorder, "clInactiveBorder"},
    {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clInfoBk, "clInfoBk"},
    {clInfoText, "clInfoText"},
    {clMenu, "clMenu"},
    {clMenuBar, "clMenuBar"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuText, "clMenuText"},
    {clNone, "clNone"},
    {clScrollBar, "clScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clWindowText, "clWindowText"},
}};

} // namespace

TColor ColorToRGB(TColor Color) {
    const auto bits = static_cast<std::uint32_t>(Color);
    // clBtnFace, 0x8000000F, has the top bit set and asks for system colour 15; clNone,
    // 0x1FFFFFFF, does not and is returned as it is.
    if ((bits & 0x80000000u) == 0) return Color;
    return static_cast<TColor>(GetSysColor(static_cast<int>(bits & 0xFF)));
}

// On a miss Ident is left untouched. clSystemColor has the same value as clScrollBar and is not in
// the table, so 0x80000000 is named "clScrollBar".
bool ColorToIdent(TColor Color, std::string& Ident) {
    for (const ColorName& c : kColors)
        if (c.value == Color) {
            Ident = c.name;
            return true;
        }
    return false;
}

bool IdentToColor(std::string_view Ident, TColor& Color) {
    for (const ColorName& c : kColors)
        if (SameText(c.name, Ident)) {
            Color = c.value;
            return true;
        }
    return false;
}

std::string ColorToString(TColor Color) {
    std::string name;
    if (ColorToIdent(Color, name)) return name;
    // The unsigned cast keeps negative values at eight digits: -1 gives "$FFFFFFFF", which
    // StringToColor reads back as -1.
    return "$" + IntToHex(static_cast<std::uint32_t>(Color), 8);
}

TColor StringToColor(std::string_view S) {
    TColor color = 0;
    if (IdentToColor(S, color)) return color;
    // Integer text: a 32-bit value, signed or as its unsigned bit pattern ($8000000F).
    const std::optional<std::int64_t> v = TryStrToInt(S);
    // The range runs from the lowest signed to the highest unsigned 32-bit value, -2147483648 to
    // 4294967295, so both spellings of a system colour pass.
    if (!v || *v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::uint32_t>::max())
        throw EConvertError(SInvalidInteger, std::string(S));
    // "$8000000F" is parsed as 2147483663 and wraps to -2147483633, the value of clBtnFace.
    return static_cast<TColor>(static_cast<std::uint32_t>(*v));
}

// Proc must hold a callable; an empty std::function throws std::bad_function_call at the first
// name.
void GetColorValues(const TGetStrProc& Proc) {
    for (const ColorName& c : kColors)
        Proc(c.name);
}

void RegisterColorIdents() {
    // PublishColor calls this for each colour property, and the static's initializer lets only the
    // first call register. The table is a compile-time constant, so the lookups work however early
    // that call comes.
    static const bool registered = [] {
        RegisterIntegerConsts(
            "TColor",
            [](std::string_view ident, std::int64_t& value) {
                TColor c = 0;
                if (!IdentToColor(ident, c)) return false;
                // Widening keeps the sign, so a system colour is handed over as a negative number.
                value = c;
                return true;
            },
            [](std::int64_t value, std::string& ident) {
                // The range is tested before narrowing; otherwise 0x1000000FF would lose its high
                // bits and be named clRed.
                return value >= std::numeric_limits<std::int32_t>::min() &&
                       value <= std::numeric_limits<std::int32_t>::max() &&
                       ColorToIdent(static_cast<TColor>(value), ident);
            });
        return true;
    }();
    (void)registered;
}
