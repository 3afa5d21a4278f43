// Unit PlushCComboBox: TPlushCComboBox, the skinned combo box of named colours. Its
// list is built from the colour table, filtered by Style, and may be headed by a
// "custom" entry whose colour the user picks in the colour dialog.
#pragma once

#include <cstdint>
#include <string>

#include "components/CustomPlushComboBox.h"
#include "platform/vcl/core/Set.h"
#include "platform/vcl/graphics/TColor.h"

enum TColorBoxStyles : std::uint8_t {
    cbStandardColors, // table rows 0 to 15
    cbExtendedColors, // rows 16 to 19
    cbSystemColors,   // rows 20 to 51, which hold the None and Default entries
    cbIncludeNone,
    cbIncludeDefault,
    cbCustomColor, // a "custom" entry first
    cbPrettyNames, // names without their "cl"
};
using TColorBoxStyleSet = TSet<TColorBoxStyles>;

// What Selected reads when no entry is selected; never put into the list.
inline constexpr TColor kNoColorSelected = static_cast<TColor>(0xFF000000u);

class TPlushCComboBox : public TCustomPlushComboBox {
    PLUSH_CLASS(TPlushCComboBox)

  public:
    // A new control's Style, left out of a stored form.
    static constexpr TColorBoxStyleSet kDefaultStyle{cbStandardColors, cbExtendedColors, cbSystemColors};

    explicit TPlushCComboBox(TComponent* AOwner);

    TColorBoxStyleSet Style() const { return FStyle; }
    void SetStyle(TColorBoxStyleSet Value);
    // Entry i's colour (an index not held raises the list's error) and display string
    // (empty for an index not held).
    TColor GetColor(int Index);
    std::string GetColorName(int Index);
    TColor Colors(int Index) { return GetColor(Index); }
    std::string ColorNames(int Index) { return GetColorName(Index); }
    // The selected entry's colour; without a window, the colour last written.
    TColor GetSelected();
    void SetSelected(const TColor Value);
    TColor Selected() { return GetSelected(); }
    TColor DefaultColorColor() const { return FDefaultColorColor; }
    void SetDefaultColorColor(const TColor Value);
    TColor NoneColorColor() const { return FNoneColorColor; }
    void SetNoneColorColor(const TColor Value);

    // Builds the list from the colour table as Style says; waits for the window if there is none.
    void PopulateList();

  protected:
    void CreateWnd() override;
    // The shared row sequence with the entry's swatch before its name.
    void DrawPlushRow(const TPlushItemDraw& Row) override;
    void MeasurePlushItem(TMessage& Message) override;
    int GetListHeight() override;
    int GetIconWidth() override;
    bool PaintIcon(HDC DC) override;
    // "custom" chosen: the dialog runs after OnClick and before OnSelect.
    void Select() override;
    // The colour dialog on the custom entry's colour; true when the user confirmed.
    virtual bool PickCustomColor();

    void ColorCallBack(std::string Name);
    void DeleteColor(const TColor Color);
    void DeleteRange(const int First, int Last);

  private:
    TColorBoxStyleSet FStyle = kDefaultStyle;
    bool FPopulatePending = false;
    TColor FDefaultColorColor = 0;
    TColor FNoneColorColor = 0;
    TColor FRememberedColor = 0;
};

namespace Plushccombobox {
// Places TPlushCComboBox on the design palette's "Samples" page; for a design tool only.
void Register();
} // namespace Plushccombobox
