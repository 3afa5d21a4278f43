// TColor: the class library's colour value, its named constants and the
// conversions between colours, names, text and the platform's RGB values.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/vcl/core/PropertyInfo.h"

// 0x00BBGGRR is an RGB value (red in the low byte); 0x80000000 | index is the
// platform's system colour of that index; clNone and clDefault are markers.
using TColor = std::int32_t;

namespace plush::vcl::detail {
constexpr TColor Color(std::uint32_t v) {
    return static_cast<TColor>(v);
}
} // namespace plush::vcl::detail

inline constexpr TColor clBlack = plush::vcl::detail::Color(0x00000000);
inline constexpr TColor clMaroon = plush::vcl::detail::Color(0x00000080);
inline constexpr TColor clGreen = plush::vcl::detail::Color(0x00008000);
inline constexpr TColor clOlive = plush::vcl::detail::Color(0x00008080);
inline constexpr TColor clNavy = plush::vcl::detail::Color(0x00800000);
inline constexpr TColor clPurple = plush::vcl::detail::Color(0x00800080);
inline constexpr TColor clTeal = plush::vcl::detail::Color(0x00808000);
inline constexpr TColor clGray = plush::vcl::detail::Color(0x00808080);
inline constexpr TColor clSilver = plush::vcl::detail::Color(0x00C0C0C0);
inline constexpr TColor clRed = plush::vcl::detail::Color(0x000000FF);
inline constexpr TColor clLime = plush::vcl::detail::Color(0x0000FF00);
inline constexpr TColor clYellow = plush::vcl::detail::Color(0x0000FFFF);
inline constexpr TColor clBlue = plush::vcl::detail::Color(0x00FF0000);
inline constexpr TColor clFuchsia = plush::vcl::detail::Color(0x00FF00FF);
inline constexpr TColor clAqua = plush::vcl::detail::Color(0x00FFFF00);
inline constexpr TColor clWhite = plush::vcl::detail::Color(0x00FFFFFF);
inline constexpr TColor clMoneyGreen = plush::vcl::detail::Color(0x00C0DCC0);
inline constexpr TColor clSkyBlue = plush::vcl::detail::Color(0x00F0CAA6);
inline constexpr TColor clCream = plush::vcl::detail::Color(0x00F0FBFF);
inline constexpr TColor clMedGray = plush::vcl::detail::Color(0x00A4A0A0);

inline constexpr TColor clSystemColor = plush::vcl::detail::Color(0x80000000);
inline constexpr TColor clScrollBar = plush::vcl::detail::Color(0x80000000);
inline constexpr TColor clBackground = plush::vcl::detail::Color(0x80000001);
inline constexpr TColor clActiveCaption = plush::vcl::detail::Color(0x80000002);
inline constexpr TColor clInactiveCaption = plush::vcl::detail::Color(0x80000003);
inline constexpr TColor clMenu = plush::vcl::detail::Color(0x80000004);
inline constexpr TColor clWindow = plush::vcl::detail::Color(0x80000005);
inline constexpr TColor clWindowFrame = plush::vcl::detail::Color(0x80000006);
inline constexpr TColor clMenuText = plush::vcl::detail::Color(0x80000007);
inline constexpr TColor clWindowText = plush::vcl::detail::Color(0x80000008);
inline constexpr TColor clCaptionText = plush::vcl::detail::Color(0x80000009);
inline constexpr TColor clActiveBorder = plush::vcl::detail::Color(0x8000000A);
inline constexpr TColor clInactiveBorder = plush::vcl::detail::Color(0x8000000B);
inline constexpr TColor clAppWorkSpace = plush::vcl::detail::Color(0x8000000C);
inline constexpr TColor clHighlight = plush::vcl::detail::Color(0x8000000D);
inline constexpr TColor clHighlightText = plush::vcl::detail::Color(0x8000000E);
inline constexpr TColor clBtnFace = plush::vcl::detail::Color(0x8000000F);
inline constexpr TColor clBtnShadow = plush::vcl::detail::Color(0x80000010);
inline constexpr TColor clGrayText = plush::vcl::detail::Color(0x80000011);
inline constexpr TColor clBtnText = plush::vcl::detail::Color(0x80000012);
inline constexpr TColor clInactiveCaptionText = plush::vcl::detail::Color(0x80000013);
inline constexpr TColor clBtnHighlight = plush::vcl::detail::Color(0x80000014);
inline constexpr TColor cl3DDkShadow = plush::vcl::detail::Color(0x80000015);
inline constexpr TColor cl3DLight = plush::vcl::detail::Color(0x80000016);
inline constexpr TColor clInfoText = plush::vcl::detail::Color(0x80000017);
inline constexpr TColor clInfoBk = plush::vcl::detail::Color(0x80000018);
inline constexpr TColor clHotLight = plush::vcl::detail::Color(0x8000001A);
inline constexpr TColor clGradientActiveCaption = plush::vcl::detail::Color(0x8000001B);
inline constexpr TColor clGradientInactiveCaption = plush::vcl::detail::Color(0x8000001C);
inline constexpr TColor clMenuHighlight = plush::vcl::detail::Color(0x8000001D);
inline constexpr TColor clMenuBar = plush::vcl::detail::Color(0x8000001E);

inline constexpr TColor clNone = plush::vcl::detail::Color(0x1FFFFFFF);
inline constexpr TColor clDefault = plush::vcl::detail::Color(0x20000000);

// A system colour becomes the platform's current colour of its index (Color & 0xFF);
// every other value, clNone and clDefault included, comes back unchanged.
TColor ColorToRGB(TColor Color);

// Names are those of the colour table (clBlack … clWindowText), case ignored on input.
bool ColorToIdent(TColor Color, std::string& Ident);
bool IdentToColor(std::string_view Ident, TColor& Color);
// A colour name, else the value as "$" and eight hexadecimal digits ("$00C0FFEE").
std::string ColorToString(TColor Color);
// A colour name or an integer (decimal, or hexadecimal after '$' or "0x"); other text
// raises EConvertError "'%s' is not a valid integer value".
TColor StringToColor(std::string_view S);

using TGetStrProc = std::function<void(const std::string& S)>;
// Calls Proc with each name of the colour table, in table order (52 names).
void GetColorValues(const TGetStrProc& Proc);

// Makes the colour names known to the form reader and writer under "TColor";
// PublishColor does it, so any class with a colour property has them.
void RegisterColorIdents();

// A published TColor property whose values are stored by name where the colour has one.
template <class T, class G, class S>
TPropInfo PublishColor(std::string name, G get, S set, std::optional<TColor> def) {
    RegisterColorIdents();
    std::optional<std::int64_t> d;
    if (def) d = *def;
    return PublishIdentInteger<T>(std::move(name), "TColor", get, set, d);
}
