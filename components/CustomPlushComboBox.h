// Unit CustomPlushComboBox: TCustomPlushComboBox, the abstract base of the skinned
// combo boxes. It paints the closed face from an edit and a button strip, drives
// the face's states from pointer and focus notices and places the drop-down list.
#pragma once

#include <memory>

#include "components/PlushComboTypes.h"
#include "components/PlushFace.h"
#include "components/PlushInteraction.h"
#include "components/TListPoint.h"
#include "components/TMargin.h"
#include "platform/vcl/controls/StdCtrls.h"
#include "platform/vcl/graphics/TBitmap.h"
#include "platform/vcl/graphics/TColor.h"

// One owner-draw request as the base reads it from its DRAWITEMSTRUCT: the closed face's
// selection field, or a list row and whether it is highlighted. The other state bits and
// the draw action are not looked at.
struct TPlushItemDraw {
    HDC DC = nullptr;
    RECT Rect{};
    UINT ItemID = 0;       // the row; read as a signed number, -1 when there is none
    bool Selected = false; // ODS_SELECTED
    bool Field = false;    // ODS_COMBOBOXEDIT
    int Index() const { return static_cast<int>(ItemID); }
};

class TCustomPlushComboBox : public TCustomComboBox {
    PLUSH_CLASS(TCustomPlushComboBox)

  public:
    // A new control's values of its published properties; a stored form leaves them out.
    static constexpr int kDefaultItemMargin = 0;
    static constexpr EComboStyle kDefaultComboStyle = ccsDropDown;
    static constexpr TColor kDefaultListColor1 = 0xFFFFFF;
    static constexpr TColor kDefaultListColor2 = 0xEEEEEE;
    static constexpr TColor kDefaultBackColor = clBtnFace;
    static constexpr bool kDefaultEnabled = true;
    static constexpr int kDefaultListWidth = 0;

    explicit TCustomPlushComboBox(TComponent* AOwner);
    // The windows go before the procedure thunks they call.
    ~TCustomPlushComboBox() override;

    void Dispatch(void* Message) override;
    void SetEnabled(bool Value) override;

    TBitmap* ItemBitmap() const { return FItemBitmap.get(); }
    void SetItemBitmap(TBitmap* Value);
    TBitmap* EditBitmap() const { return FEditBitmap.get(); }
    void SetEditBitmap(TBitmap* Value);
    TBitmap* ButtonBitmap() const { return FButtonBitmap.get(); }
    void SetButtonBitmap(TBitmap* Value);
    int ItemMargin() const { return FItemMargin; }
    void SetItemMargin(int Value) { FItemMargin = Value; }
    EComboStyle ComboStyle() const { return FComboStyle; }
    void SetComboStyle(EComboStyle Value);
    TColor ListColor1() const { return FListColor1; }
    void SetListColor1(TColor Value) { FListColor1 = Value; }
    TColor ListColor2() const { return FListColor2; }
    void SetListColor2(TColor Value) { FListColor2 = Value; }
    TColor BackColor() const { return FBackColor; }
    void SetBackColor(TColor Value);
    // The held margin and list point stay the control's own: a write copies the values.
    TMargin* EditMargin() const { return FEditMargin.get(); }
    void SetEditMargin(TMargin* Value);
    bool PlushEnabled() const { return FEnabled; }
    int ListWidth() const { return FListWidth; }
    void SetListWidth(int Value) { FListWidth = Value; }
    TListPoint* ListPoint() const { return FListPoint.get(); }
    void SetListPoint(TListPoint* Value);
    TCustomPlushComboBox* Prototype() const { return FPrototype; }
    void SetPrototype(TCustomPlushComboBox* Value);

    void PaintBorder();
    void PaintCombo();

    int FrameHeight() const { return FFrameHeight; }
    int ButtonWidth() const { return FButtonWidth; }
    EEditState EditState() const { return FInteraction.editState; }
    EButtonState ButtonState() const { return FInteraction.buttonState; }
    // Focus, the face's two states and whether the list waits to be placed, in one record.
    const plush::components::InteractionState& Interaction() const { return FInteraction; }
    HWND ListWindow() const { return FListWindow; }

  protected:
    void Loaded() override;
    // The margins, the list's width and offset scale with the control; the rows an open-able
    // list holds are measured again once the control is loaded.
    void ChangeScale(int M, int D) override;
    // Asks MeasurePlushItem for every row the list holds and gives the list those heights.
    void RemeasureRows();
    // After a density change the skins read from files or resources are read again, so the
    // set drawn for the new density is taken; a prototype's go first. Once per density.
    void ReadSkinsAt(int Dpi);
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void AdjustDropDown() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // CN_DRAWITEM: the request is read once, answered with 1 and handed to the field or
    // the row painter.
    virtual void DrawPlushItem(TMessage& Message);
    // The selection field is the frame's to paint, text and icon included.
    virtual void DrawPlushField(const TPlushItemDraw& Item);
    // One list row: its background, then what the row shows.
    virtual void DrawPlushRow(const TPlushItemDraw& Row) = 0;
    virtual void MeasurePlushItem(TMessage& Message) = 0;
    virtual int GetListHeight() = 0;
    virtual int GetIconWidth();
    virtual bool PaintIcon(HDC DC);
    // Only the button's part of the face: for a change of the button's look alone.
    virtual void PaintButtonPart();

    void ChangeBorder(TObject* Sender);
    void SetEditState(EEditState Value);
    void SetButtonState(EButtonState Value);
    void ComboMouseMove(TMessage& Message);
    void ComboMouseEnter();
    void NewComboWndProc(TMessage& Message);
    void NewEditWndProc(TMessage& Message);

    // Steps every row painter of the family shares: a row that is not highlighted takes the
    // list's alternating colours (odd rows ListColor1); a row's text is drawn transparent in
    // the font's colour, on one line, centred and cut with an ellipsis.
    void FillListRow(HDC DC, const RECT& Rect, UINT ItemID) const;
    void DrawRowText(HDC DC, RECT Rect, int ItemIndex);
    // A highlighted row shows the item skin, cut in three across a row of the skin's height or
    // in nine over rows whose heights differ; any other row its list colour.
    enum class TRowSkinCut { ThreeSlice, NineSlice };
    void PaintRowBackground(HDC DC, const RECT& Rect, UINT ItemID, bool Selected, TRowSkinCut Cut) const;

    // The bitmaps painting and measuring read: the prototype's while there is one.
    TBitmap* EffectiveEditBitmap() const;
    TBitmap* EffectiveButtonBitmap() const;
    TBitmap* EffectiveItemBitmap() const;

    std::unique_ptr<TBitmap> FItemBitmap;
    std::unique_ptr<TBitmap> FEditBitmap;
    std::unique_ptr<TBitmap> FButtonBitmap;
    bool FEnabled = kDefaultEnabled;
    int FItemMargin = kDefaultItemMargin;
    int FFrameHeight = 0;
    int FButtonWidth = 0;
    int FListWidth = kDefaultListWidth;
    EComboStyle FComboStyle = kDefaultComboStyle;
    TColor FListColor1 = kDefaultListColor1;
    TColor FListColor2 = kDefaultListColor2;
    TColor FBackColor = kDefaultBackColor;
    std::unique_ptr<TMargin> FEditMargin;
    plush::components::InteractionState FInteraction; // changed only by Interact and the two setters
    WNDPROC FOldComboProc;
    WNDPROC FNewComboProc;
    WNDPROC FOldEditProc;
    WNDPROC FNewEditProc;
    std::unique_ptr<TListPoint> FListPoint;
    int FSkinDpi = 0; // the density the skins were last read again at; 0: as read
    TCustomPlushComboBox* FPrototype = nullptr;
    HWND FListWindow = nullptr;

  private:
    void HandleLButtonDown(TMessage& Message);
    void HandleItemHeightQuery(TMessage& Message);
    // Runs one row of the interaction table and applies what it says.
    plush::components::Transition Interact(plush::components::InteractionEvent Event, int X = 0);
    void StartLeaveTracking();
    void PlaceList();
    void HandleListSelChange(TMessage& Message);
    // Replaces the procedures of the current window and its edit child and places the child.
    void SubclassWindows();
    LRESULT CallOldComboProc(const TMessage& Message);
    // The face's state as a paint reads it: the skins, the states, the colours and sizes, and
    // with withText, for the selection-only style the text and its font, and the icon.
    plush::components::FaceState FaceNow(bool withText);

    bool FSubclassOnCreate = false; // set by Loaded: every later window is subclassed too
    HWND FComboWindow = nullptr;    // the windows whose procedures were replaced
    HWND FEditWindow = nullptr;
    plush::components::FaceScratch FFaceScratch; // the face's buffer, kept between paints
};
