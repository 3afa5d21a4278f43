// TForm's published properties, with the library's defaults. A form stores its
// client size, not its outer size, which follows from it and the border.
#include "platform/vcl/controls/TForm.h"

#include "platform/vcl/controls/ControlProperties.h"
#include "platform/vcl/core/MetaClass.h"

namespace {

// The tables here let a form description be read and written by name: enum names for the border,
// icons and position, then the property list that ties each name to a getter, a setter and a
// default. Names stand in the order the enum declares its values, so bsSizeable, third in the
// list, is 2; a value added to the enum needs its name at the same place.
const TEnumInfo kBorderStyleInfo{
    "TFormBorderStyle", {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"}};
const TEnumInfo kBorderIconInfo{"TBorderIcon", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}};
const TEnumInfo kPositionInfo{"TPosition",
                              {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
                               "poScreenCenter", "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"}};

constexpr std::int64_t kLargestFormSide = TCustomForm::kLargestSide;
constexpr std::int64_t kLowestDensity = 24;
constexpr std::int64_t kHighestDensity = 960;

TPropInfo FormSize(TPropInfo p) {
    return WithRange(std::move(p), 0, kLargestFormSide);
}

// The property keeps its getter and setter and stays in the list; only the question whether to
// write it is answered with no, for every object.
TPropInfo NotStored(TPropInfo p) {
    p.Stored = [](TObject&) { return false; };
    return p;
}

std::vector<TPropInfo> FormProperties() {
    using namespace plush::vcl;
    return {
        NotStored(
            FormSize(PublishInteger<TControl>("Width", &TControl::Width, &TControl::SetWidth, NoDefault))),
        NotStored(
            FormSize(PublishInteger<TControl>("Height", &TControl::Height, &TControl::SetHeight, NoDefault))),
        PublishSet<TCustomForm>(
            "BorderIcons", kBorderIconInfo, &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons,
            std::optional<TBorderIcons>(TBorderIcons{biSystemMenu, biMinimize, biMaximize})),
        PublishEnum<TCustomForm>("BorderStyle", kBorderStyleInfo, &TCustomForm::BorderStyle,
                                 &TCustomForm::SetBorderStyle, std::optional(bsSizeable)),
        CaptionProperty("Caption"),
        FormSize(PublishInteger<TControl>("ClientHeight", &TControl::ClientHeight, &TControl::SetClientHeight,
                                          NoDefault)),
        FormSize(PublishInteger<TControl>("ClientWidth", &TControl::ClientWidth, &TControl::SetClientWidth,
                                          NoDefault)),
        ColorProperty(clBtnFace),
        FontProperty(),
        ParentFontProperty(false),
        PublishBool<TCustomForm>("OldCreateOrder", &TCustomForm::OldCreateOrder,
                                 &TCustomForm::SetOldCreateOrder, NoDefault),
        PublishEnum<TCustomForm>("Position", kPositionInfo, &TCustomForm::Position, &TCustomForm::SetPosition,
                                 std::optional(poDesigned)),
        PublishBool<TControl>("Visible", &TControl::Visible, &TControl::SetVisible, false),
        // The densities screens have; a form read is scaled from it to the screen's.
        WithRange(PublishInteger<TCustomForm>("PixelsPerInch", &TCustomForm::PixelsPerInch,
                                              &TCustomForm::SetPixelsPerInch, NoDefault),
                  kLowestDensity, kHighestDensity),
        PublishBool<TCustomForm>("Scaled", &TCustomForm::Scaled, &TCustomForm::SetScaled, true),
        PublishInteger<TCustomForm>("TextHeight", &TCustomForm::TextHeight, &TCustomForm::SetTextHeight,
                                    NoDefault),
        PublishEvent<TCustomForm>("OnClose", &TCustomForm::FOnClose),
        PublishEvent<TCustomForm>("OnCreate", &TCustomForm::FOnCreate),
        PublishEvent<TCustomForm>("OnDestroy", &TCustomForm::FOnDestroy),
        PublishEvent<TCustomForm>("OnShow", &TCustomForm::FOnShow),
        ControlEventProperty("OnClick"),
        ControlEventProperty("OnKeyDown"),
        ControlEventProperty("OnKeyPress"),
        ControlEventProperty("OnKeyUp"),
    };
}

} // namespace

// The list is attached to TForm, although its accessors belong to TControl and TCustomForm;
// TCustomForm itself is defined without a property list.
PLUSH_DEFINE_CLASS(TForm, TCustomForm, {.Properties = FormProperties()})
