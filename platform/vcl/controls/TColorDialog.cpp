// TColorDialog: the custom colours between their text lines and the platform's
// sixteen values, and the call that runs the dialog.
#include "platform/vcl/controls/TColorDialog.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/user/User.h"
#include "platform/vcl/controls/TCustomForm.h"
#include "platform/vcl/core/Format.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/StrUtils.h"

namespace {

constexpr int kCustomColorCount = 16;
constexpr COLORREF kUnsetCustomColor = 0x00FFFFFF; // an empty box of the dialog is white

using CustomColorValues = std::array<COLORREF, kCustomColorCount>;

std::string CustomColorName(int index) {
    return std::string("Color") + static_cast<char>('A' + index);
}

TColorDialog::TChooseColorCall& ChooseColorCall() {
    static TColorDialog::TChooseColorCall call;
    return call;
}

// Eight hexadecimal digits at most; the top byte of a COLORREF is not part of the colour.
COLORREF ParseCustomColor(const std::string& text) {
    if (text.empty()) return kUnsetCustomColor;
    const std::optional<std::int64_t> v = TryStrToInt("$" + text);
    if (!v || *v < 0 || *v > 0xFFFFFFFF) return kUnsetCustomColor;
    return static_cast<COLORREF>(*v) & 0x00FFFFFF;
}

CustomColorValues ReadCustomColors(TStrings& lines) {
    CustomColorValues values{};
    for (int i = 0; i < kCustomColorCount; ++i)
        values[static_cast<size_t>(i)] = ParseCustomColor(Trim(lines.Values(CustomColorName(i))));
    return values;
}

void WriteCustomColors(TStrings& lines, const CustomColorValues& values) {
    for (int i = 0; i < kCustomColorCount; ++i)
        lines.SetValues(CustomColorName(i), Format("%.8x", values[static_cast<size_t>(i)]));
}

std::vector<TPropInfo> ColorDialogProperties() {
    return {
        PublishColor<TColorDialog>("Color", &TColorDialog::Color, &TColorDialog::SetColor, clBlack),
        PublishStrings<TColorDialog>("CustomColors",
                                     [](TColorDialog& d) -> TPersistent* { return d.CustomColors(); }),
    };
}

} // namespace

PLUSH_DEFINE_CLASS(TColorDialog, TComponent, {.Properties = ColorDialogProperties()})

TColorDialog::TColorDialog(TComponent* AOwner)
    : TComponent(AOwner), FCustomColors(std::make_unique<TStringList>()) {}

TColorDialog::~TColorDialog() = default;

TColorDialog::TChooseColorCall TColorDialog::ReplaceChooseColor(TChooseColorCall Call) {
    return std::exchange(ChooseColorCall(), std::move(Call));
}

// The form the owning control sits on; a dialog owned by no control opens over the active window.
HWND TColorDialog::OwnerWindow() const {
    if (auto* control = dynamic_cast<TControl*>(Owner()))
        if (TCustomForm* form = GetParentForm(control); form && form->HandleAllocated())
            return form->Handle();
    return GetActiveWindow();
}

bool TColorDialog::Execute() {
    CustomColorValues custom = ReadCustomColors(*FCustomColors);
    CHOOSECOLORA cc{};
    cc.hwndOwner = OwnerWindow();
    cc.rgbResult = static_cast<COLORREF>(ColorToRGB(FColor));
    cc.lpCustColors = custom.data();
    cc.Flags = CC_RGBINIT | CC_FULLOPEN;
    const TChooseColorCall& call = ChooseColorCall();
    const BOOL confirmed = call ? call(&cc) : ChooseColorA(&cc);
    if (!confirmed) return false;
    FColor = static_cast<TColor>(cc.rgbResult);
    WriteCustomColors(*FCustomColors, custom);
    return true;
}
