// Unit PlushComboBox: TPlushComboBox, the skinned combo box whose rows are the
// strings of its list. The unit's pairs TMargin and TListPoint come with it.
#pragma once

#include "components/CustomPlushComboBox.h"
#include "components/TListPoint.h"
#include "components/TMargin.h"

class TPlushComboBox : public TCustomPlushComboBox {
    PLUSH_CLASS(TPlushComboBox)

  public:
    explicit TPlushComboBox(TComponent* AOwner);

  protected:
    // The row sequence the family shares: background, then the row's string.
    void DrawPlushRow(const TPlushItemDraw& Row) override;
    // Every row is as tall as the item skin.
    void MeasurePlushItem(TMessage& Message) override;
    // Rows shown at once, one to DropDownCount, times the skin's height.
    int GetListHeight() override;
};

namespace Plushcombobox {
// Places TPlushComboBox on the design palette's "Samples" page; for a design tool only.
void Register();
} // namespace Plushcombobox
