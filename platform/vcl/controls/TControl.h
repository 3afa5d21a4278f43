// TControl: the base of everything placed on a form: bounds in the parent's client
// area, visibility, enabled state, colour, font, caption, the common events, and
// message handling by number (Perform enters at WndProc, then Dispatch).
#pragma once

#include <memory>
#include <string>

#include "platform/vcl/controls/ControlTypes.h"
#include "platform/vcl/controls/TSizeConstraints.h"
#include "platform/vcl/core/Messages.h"
#include "platform/vcl/core/TComponent.h"
#include "platform/vcl/core/Types.h"
#include "platform/vcl/graphics/TColor.h"
#include "platform/vcl/graphics/TFont.h"

class TWinControl;
class TPopupMenu;

class TControl : public TComponent {
    PLUSH_CLASS(TControl)

  public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    // Synchronous delivery through WndProc; returns the message's Result.
    LRESULT Perform(UINT Msg, WPARAM WParam, LPARAM LParam);
    virtual void WndProc(TMessage& Message);
    void Dispatch(void* Message) override;
    void DefaultHandler(void* Message) override;

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* AParent);
    void SetParentComponent(TComponent* Value) override;
    TComponent* GetParentComponent() const override;
    bool HasParent() const override { return true; }
    // csReadingState holds while this control's own stored values are read.
    void ReadState(TReader& Reader) override;

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    void SetBoundsRect(const TRect& Rect) { SetBounds(Rect.left, Rect.top, Rect.Width(), Rect.Height()); }
    virtual TRect ClientRect();
    int ClientWidth() { return ClientRect().Width(); }
    int ClientHeight() { return ClientRect().Height(); }
    virtual void SetClientWidth(int Value);
    virtual void SetClientHeight(int Value);

    // Scales the control (and a container's controls) by M / D: place, size, size limits, a
    // font of its own, and the lengths of its own a control keeps. M or D not above 0, or M = D,
    // changes nothing.
    void ScaleBy(int M, int D) { ChangeScale(M, D); }
    // The density, in pixels per inch, the control's lengths are at: 96 for a control made in
    // code, the stored PixelsPerInch for one read with a form, the screen's once scaled to it.
    int CurrentPPI() const { return FCurrentPPI; }

    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value) { FFont->Assign(Value); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);

    // The caption of a window-backed control is its window text.
    std::string Text();
    void SetText(const std::string& Value);
    std::string Caption() { return Text(); }
    void SetCaption(const std::string& Value) { SetText(Value); }

    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Value) { FHint = Value; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value);

    // Placement in the parent: alignment along an edge, the anchored edges, and the
    // size limits every bounds change is held to.
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors Value);
    TSizeConstraints* Constraints() const { return FConstraints.get(); }
    void SetConstraints(TSizeConstraints* Value) { FConstraints->Assign(Value); }

    // Stored and handed down to children that follow their parent. FIXME: right-to-left
    // reading order and alignment are not drawn; every control paints left to right.
    TBiDiMode BiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(TBiDiMode Value);
    bool ParentBiDiMode() const { return FParentBiDiMode; }
    void SetParentBiDiMode(bool Value);

    // FIXME: stored only: no drag-and-drop or docking machinery starts a drag or a dock,
    // so the drag and dock events are never raised yet.
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor Value) { FDragCursor = Value; }
    TDragKind DragKind() const { return FDragKind; }
    void SetDragKind(TDragKind Value) { FDragKind = Value; }
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode Value) { FDragMode = Value; }

    // The menu of the control's context requests; cleared when the menu goes away.
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* Value);

    TControlState ControlState() const { return FControlState; }
    void SetControlState(TControlState Value) { FControlState = Value; }
    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }

    virtual void Invalidate();
    virtual void Update();
    virtual void Repaint();
    void Refresh() { Repaint(); }

    TNotifyEvent FOnClick;
    TNotifyEvent FOnDblClick;
    TMouseEvent FOnMouseDown;
    TMouseMoveEvent FOnMouseMove;
    TMouseEvent FOnMouseUp;
    TNotifyEvent FOnMouseEnter;
    TNotifyEvent FOnMouseLeave;
    TContextPopupEvent FOnContextPopup;
    TDragDropEvent FOnDragDrop;
    TDragOverEvent FOnDragOver;
    TEndDockEvent FOnEndDock;
    TEndDragEvent FOnEndDrag;
    TStartDockEvent FOnStartDock;
    TStartDragEvent FOnStartDrag;

  protected:
    // What ScaleBy and a form's density change do, each length rounded as MulDiv rounds; a
    // control with lengths of its own (margins, offsets, row heights) scales them here too.
    virtual void ChangeScale(int M, int D);
    // The place and size: each edge scaled, so controls that touch go on touching.
    virtual void ScaleBounds(int M, int D);
    // A length the code gives at 96 pixels per inch, at the control's density.
    int ScaleValue(int At96) const;

    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    // The parent's font and colour, taken while ParentFont / ParentColor hold.
    void TakeParentFont();
    void TakeParentColor();
    void TakeParentBiDiMode();
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // OnContextPopup; a handler that sets Handled keeps the menu from opening.
    virtual void DoContextPopup(TPoint MousePos, bool& Handled);
    // A context request (WM_CONTEXTMENU) taken by OnContextPopup or the PopupMenu; false when
    // neither took it, and the window's own handling is to have it.
    bool TakeContextMenu(TMessage& Message);
    // The size the constraints allow for the one asked for.
    void ConstrainSize(int& Width, int& Height) const;
    // After the bounds changed by any hand but the parent's placing: the anchored
    // distances are measured again, and an aligned control has its parent lay out again.
    void BoundsChangedByOwner();

    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    std::string FText; // the caption while no window holds it

  private:
    friend class TWinControl;
    friend class TCustomForm; // a form read says what density its controls' lengths are at

    void FontChanged(TObject* Sender);
    void HandleContextMenu(TMessage& Message);
    TPoint ContextMenuClientPoint(LPARAM ScreenPos);
    TPoint ContextMenuScreenPoint(TPoint ClientPos);
    // The place the anchors give within a parent client area of the given size.
    TRect AnchoredBounds(int ParentWidth, int ParentHeight) const;
    // Remembers the bounds and the parent's client size the anchors measure from.
    void CaptureAnchorOrigin();
    void ParentChanged();
    void HandleMouseDown(TMessage& Message, TMouseButton Button, TShiftState Extra);
    void HandleMouseUp(TMessage& Message, TMouseButton Button);
    void HandleMouseMove(TMessage& Message);
    bool HandleTextMessage(TMessage& Message);

    TWinControl* FParent = nullptr;
    bool FEnabled = true;
    bool FVisible = true;
    TColor FColor = clWindow;
    bool FParentColor = false;
    std::unique_ptr<TFont> FFont;
    bool FParentFont = true;
    bool FTakingParentFont = false;
    std::string FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    TControlState FControlState;
    TControlStyle FControlStyle;
    TAlign FAlign = alNone;
    TAnchors FAnchors = kDefaultAnchors;
    std::unique_ptr<TSizeConstraints> FConstraints;
    bool FPlacing = false;    // the parent is aligning or anchoring this control
    TRect FAnchorOrigin;      // the bounds the anchors measure from
    TPoint FAnchorParentSize; // and the parent's client size then
    TBiDiMode FBiDiMode = bdLeftToRight;
    bool FParentBiDiMode = true;
    TCursor FDragCursor = crDrag;
    TDragKind FDragKind = dkDrag;
    TDragMode FDragMode = dmManual;
    TPopupMenu* FPopupMenu = nullptr;
    int FCurrentPPI = 96;
};

// Value × M / D as MulDiv rounds it, held within the coordinates' range.
int ScaleLength(int Value, int M, int D);

// The control the pointer is over, told CM_MOUSEENTER and CM_MOUSELEAVE as it changes.
void SetMouseControl(TControl* Control);
TControl* MouseControl();
// A control that goes away stops being the pointer's control without being told.
void ForgetMouseControl(TControl* Control);
// The window-backed control at a screen point (a native child counts as its control).
TWinControl* FindVCLWindow(POINT Pos);
// Errors that escape a window procedure of the class library go here (the
// application object's handler once there is one).
extern void (*ApplicationHandleException)(TObject* Sender);
