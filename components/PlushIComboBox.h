// Unit PlushIComboBox: TPlushIComboBox, the skinned combo box whose rows carry a
// picture and a height of their own, described by its collection PlushItems. The
// unit's TCPlushItem and TCPlushItems come with it.
#pragma once

#include <memory>

#include "components/CPlushItem.h"
#include "components/CPlushItems.h"
#include "components/CustomPlushComboBox.h"
#include "platform/vcl/graphics/TCanvas.h"

class TPlushIComboBox : public TCustomPlushComboBox {
    PLUSH_CLASS(TPlushIComboBox)

  public:
    explicit TPlushIComboBox(TComponent* AOwner);
    ~TPlushIComboBox() override;

    TCPlushItems* PlushItems() const { return FPlushItems.get(); }
    // Copies the given collection's items into the held one.
    void SetPlushItems(TCPlushItems* Value);

  protected:
    // The family's row sequence with the highlight nine-sliced over the row's own
    // height and the row's picture before its text.
    void DrawPlushRow(const TPlushItemDraw& Row) override;
    // A request without a row paints nothing, not even the frame.
    void DrawPlushField(const TPlushItemDraw& Item) override;
    // A row of the collection is its item's height; any other row the skin's.
    void MeasurePlushItem(TMessage& Message) override;
    // The heights of the first rows shown, one to DropDownCount of them.
    int GetListHeight() override;
    // Strings a change could not put into a window that did not exist are put in now.
    void CreateWnd() override;
    // Every item's height scales with the control, the list rebuilt once.
    void ChangeScale(int M, int D) override;

  private:
    // The height of row Index: its item's, or the item skin's past the collection.
    int RowHeight(unsigned Index) const;

    std::unique_ptr<TCPlushItems> FPlushItems;
    // Attached to a row's DC only while that row is painted.
    std::unique_ptr<TCanvas> FPictureCanvas;
};

namespace Plushicombobox {
// Places TPlushIComboBox on the design palette's "Samples" page; for a design tool only.
void Register();
} // namespace Plushicombobox
