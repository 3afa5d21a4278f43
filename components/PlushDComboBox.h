// Unit PlushDComboBox: TPlushDComboBox, the skinned combo box that lists the
// machine's drives with the shell's names and icons, small or large.
#pragma once

#include <cstdint>

#include "components/CustomPlushComboBox.h"

enum EIconStyle : std::uint8_t { isSmall, isLarge };

class TPlushDComboBox : public TCustomPlushComboBox {
    PLUSH_CLASS(TPlushDComboBox)

  public:
    static constexpr EIconStyle kDefaultIconStyle = isSmall; // a new control's, left out of a stored form

    explicit TPlushDComboBox(TComponent* AOwner);

    void Dispatch(void* Message) override;

    EIconStyle IconStyle() const { return FIconStyle; }
    // Re-reads the icon size and resizes the rows the list already holds.
    void SetIconStyle(EIconStyle Value);

    int ShellIconWidth() const { return FShellIconWidth; }
    int ShellIconHeight() const { return FShellIconHeight; }

  protected:
    void Loaded() override;
    // The icon sizes of the new density are read again, the rows resized to them.
    void ChangeScale(int M, int D) override;
    // The shared row sequence, with the drive's icon left of its name.
    void DrawPlushRow(const TPlushItemDraw& Row) override;
    void MeasurePlushItem(TMessage& Message) override;
    int GetListHeight() override;
    int GetIconWidth() override;
    bool PaintIcon(HDC DC) override;
    void Select() override;
    // Rows listed while the style was another take the style's height as the list opens.
    void DropDown() override;

    // Reads the system image list's icon size for the current style.
    void GetIconHeight();
    // One entry per drive, in drive order, the drive number as its object value.
    void LoadDrives();
    void DrawDriveIcon(void* DC, int X, int Y, int Index, UINT Flags);
    // A volume came or went: the rows are built again, the chosen drive kept chosen; when it
    // went, the system drive is chosen and OnChange fires.
    void DrivesChanged();

    EIconStyle FIconStyle = kDefaultIconStyle;
    int FShellIconWidth = 0;
    int FShellIconHeight = 0;

  private:
    // The icon's height and its inset above and below, or the item skin's height while no
    // icon size is known.
    int RowHeight() const;
    int DriveNumber(int Index);
    int RowOfDrive(int Number);
};

namespace Plushdcombobox {
// Places TPlushDComboBox on the design palette's "Samples" page; for a design tool only.
void Register();
} // namespace Plushdcombobox
