// Test support for the colour combo: the control with its protected steps in reach,
// made on the fixture's form with the demo's skins and a 17 x 20 item skin.
#pragma once

#include <string>
#include <vector>

#include "components/PlushCComboBox.h"
#include "tests/components/PlushControlSupport.h"

namespace plush::components::test {

class TExposedColor : public TPlushCComboBox {
  public:
    using TPlushCComboBox::ColorCallBack;
    using TPlushCComboBox::DeleteColor;
    using TPlushCComboBox::DeleteRange;
    using TPlushCComboBox::DrawPlushItem;
    using TPlushCComboBox::GetIconWidth;
    using TPlushCComboBox::GetListHeight;
    using TPlushCComboBox::Loaded;
    using TPlushCComboBox::MeasurePlushItem;
    using TPlushCComboBox::PaintIcon;
    using TPlushCComboBox::PickCustomColor;
    using TPlushCComboBox::TPlushCComboBox;
};

class PlushColorTest : public PlushControlTest {
  protected:
    // On the form, 145 x 27 below the last one made, the demo's margins and skins.
    TExposedColor* MakeColor(EComboStyle style = ccsDropDown);
    std::vector<std::string> Names(TPlushCComboBox* c);

    int m_colorCount = 0;
};

// Opaque item skin pixels that name their column and row.
void FillRowSkin(TBitmap& bitmap, int width, int height);

// Every style flag, as the demo stores them.
inline const TColorBoxStyleSet kAllStyles{cbStandardColors, cbExtendedColors, cbSystemColors, cbIncludeNone,
                                          cbIncludeDefault, cbCustomColor,    cbPrettyNames};

} // namespace plush::components::test
