// Test support for the skinned combo core: a concrete control that records what
// reaches its dispatcher and counts its face paints, synthetic skin bitmaps, and a
// fixture with a fresh window manager on a headless display and a form.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "components/CustomPlushComboBox.h"
#include "platform/vcl/controls/Forms.h"
#include "tests/components/FaceSupport.h"
#include "tests/support/HeadlessFormTest.h"

namespace plush::components::test {

class TTestPlush : public TCustomPlushComboBox {
  public:
    using TCustomPlushComboBox::FOldComboProc;
    using TCustomPlushComboBox::FOldEditProc;
    using TCustomPlushComboBox::Loaded;
    using TCustomPlushComboBox::RecreateWnd;
    using TCustomPlushComboBox::TCustomPlushComboBox;

    void Dispatch(void* Message) override;
    int Count(UINT msg) const;

    std::vector<TMessage> Seen;       // every message that reached Dispatch, in order
    std::vector<TPlushItemDraw> Rows; // every request the row painter was handed
    int ListHeight = 60;
    int IconWidth = 0;
    int FacePaints = 0;   // PaintIcon runs once in every face paint
    int ButtonPaints = 0; // paints of the button's part alone
    // The edit and button states each paint showed, whole face or button alone, in order.
    std::vector<std::pair<EEditState, EButtonState>> Faces;

  protected:
    void DrawPlushRow(const TPlushItemDraw& Row) override { Rows.push_back(Row); }
    void MeasurePlushItem(TMessage& Message) override;
    int GetListHeight() override { return ListHeight; }
    int GetIconWidth() override { return IconWidth; }
    bool PaintIcon(HDC) override {
        ++FacePaints;
        Faces.emplace_back(EditState(), ButtonState());
        return false;
    }
    void PaintButtonPart() override {
        ++ButtonPaints;
        Faces.emplace_back(EditState(), ButtonState());
        TCustomPlushComboBox::PaintButtonPart();
    }
};

// A 32-bit premultiplied strip whose pixels name the strip, column and row.
void FillStrip(TBitmap& bitmap, StripKind kind, int width, int height);

class PlushControlTest : public plush::test::HeadlessFormTest {
  protected:
    void SetUp() override;

    // A control on the form, below the last one made, 145 wide, with the demo's skins unless told.
    TTestPlush* Make(EComboStyle style = ccsDropDown, int width = 145);
    // Loads a control the way the form reader finishes: Loaded, then the queue run.
    void Load(TTestPlush* control);

    TBitmap m_edit, m_button;

  private:
    int m_made = 0;
};

// A window's pixel as the platform reads it back (COLORREF, 0x00BBGGRR).
COLORREF WindowPixel(HWND window, int x, int y);
// The same for a skin pixel, which is opaque.
COLORREF AsColorRef(Px pixel);

} // namespace plush::components::test
