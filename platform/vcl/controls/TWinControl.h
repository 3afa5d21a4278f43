// TWinControl: a control with a window of its own. The window is made on demand
// (CreateParams → CreateWnd → CreateWindowHandle), its messages run MainWndProc →
// WndProc → Dispatch → DefaultHandler → the window class's own procedure, and
// the parent hands notifications about a child back to it as CN_* messages.
#pragma once

#include <memory>
#include <vector>

#include "platform/vcl/controls/ObjectInstance.h"
#include "platform/vcl/controls/TControl.h"
#include "platform/vcl/graphics/TBrush.h"

class TWinControl : public TControl {
    PLUSH_CLASS(TWinControl)

  public:
    explicit TWinControl(TComponent* AOwner);
    // The window goes before the object instance it calls is retired.
    ~TWinControl() override;

    // Reading Handle makes the window (the parents' first) when there is none.
    HWND Handle();
    bool HandleAllocated() const { return FHandle != nullptr; }
    void HandleNeeded();
    // The window a parentless control is created in (0: a top-level window).
    HWND ParentWindow() const { return FParentWindow; }
    void SetParentWindow(HWND Value) { FParentWindow = Value; }
    // Destroys the window and makes it again, keeping what the control keeps.
    void RecreateWnd();
    // The window's procedure that DefaultHandler forwards to.
    WNDPROC DefWndProc() const { return FDefWndProc; }
    WNDPROC ObjectInstance() const { return FObjectInstance; }

    void MainWndProc(TMessage& Message);
    void WndProc(TMessage& Message) override;
    void Dispatch(void* Message) override;
    void DefaultHandler(void* Message) override;

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int Index) const; // raises EListError for an index not held
    void InsertControl(TControl* AControl);
    void RemoveControl(TControl* AControl);
    bool ContainsControl(TControl* Control) const;

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    // Lays the children out again: anchored ones keep their distances to the anchored
    // edges, aligned ones stack along the edges (top, bottom, left, right) and the
    // alClient ones fill what is left.
    void Realign();
    TRect ClientRect() override;
    void Invalidate() override;
    void Update() override;
    TBrush* Brush() const { return FBrush.get(); }

    // FIXME: stored only; there is no input method to switch.
    TImeMode ImeMode() const { return FImeMode; }
    void SetImeMode(TImeMode Value) { FImeMode = Value; }
    const TImeName& ImeName() const { return FImeName; }
    void SetImeName(const TImeName& Value) { FImeName = Value; }

    // Focus and tabbing.
    virtual bool CanFocus();
    bool Focused();
    virtual void SetFocus();
    int TabOrder() const;
    void SetTabOrder(int Value);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value);
    // The tab-stop order of the controls inside this one, nested controls in place.
    void GetTabOrderList(std::vector<TWinControl*>& List);
    TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop);
    void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);

    // The control of a window made by the class library, or null.
    static TWinControl* FindControl(HWND Window);

    TNotifyEvent FOnEnter;
    TNotifyEvent FOnExit;
    TKeyEvent FOnKeyDown;
    TKeyPressEvent FOnKeyPress;
    TKeyEvent FOnKeyUp;

  protected:
    void ChangeScale(int M, int D) override;
    virtual void CreateParams(TCreateParams& Params);
    // Makes the window an instance of a registered window class (a system control).
    void CreateSubClass(TCreateParams& Params, const char* ControlClassName);
    virtual void CreateHandle();
    virtual void CreateWnd();
    virtual void CreateWindowHandle(const TCreateParams& Params);
    virtual void DestroyWnd();
    virtual void DestroyWindowHandle();
    void DestroyHandle();
    // Reads the window's place back after the window system moved or sized it.
    void UpdateBounds();
    void Loaded() override;

    virtual void DoEnter();
    virtual void DoExit();
    virtual void KeyDown(WORD& Key, TShiftState Shift);
    virtual void KeyPress(char& Key);
    virtual void KeyUp(WORD& Key, TShiftState Shift);
    // Hands a notification about ControlHandle to its control as CN_*; false when
    // the window is not a control of the class library.
    bool DoControlMsg(HWND ControlHandle, TMessage& Message);
    // Sends a notice to every child control.
    void NotifyControls(UINT Msg);
    // Makes the windows of the controls inside this one that have none yet.
    void CreateChildHandles();

  private:
    friend LRESULT InitWndProc(HWND, UINT, WPARAM, LPARAM);
    friend class TControl; // a control asks its parent to lay out after it moved

    void RegisterWindowClass(const TCreateParams& Params);
    void HandleFocusIn(TMessage& Message);
    bool HandleKey(TMessage& Message);
    void HandleNcDestroy(TMessage& Message);
    void HandleCtlColor(TMessage& Message);
    void HandleMeasureItem(TMessage& Message);
    void HandleVisibleChanged(TMessage& Message);
    void HandleEraseBackground(TMessage& Message);
    void FixupTabList();
    // Puts a child at the place the layout gives it, without it measuring its anchors again.
    static void Place(TControl& Control, const TRect& Bounds);
    void AlignEdge(TAlign Align, TRect& Rest);
    // Lays out again after Control's own bounds changed: it goes first among the
    // controls of its edge at the place it was moved to.
    void AlignAfterMove(TControl* Control);
    void InsertTab(TWinControl* Control);
    // By the control's TControl part: one being destroyed leaves its parent from its
    // TControl destructor, where it no longer casts to a TWinControl.
    void RemoveTab(TControl* Control);

    HWND FHandle = nullptr;
    HWND FParentWindow = nullptr;
    WNDPROC FObjectInstance;
    WNDPROC FDefWndProc;
    std::unique_ptr<TBrush> FBrush;
    std::vector<TControl*> FControls;
    std::vector<TWinControl*> FTabList;
    int FReadTabOrder = -1; // the stored TabOrder, applied once the parent is loaded
    bool FTabStop = false;
    int FControlId = 0;
    bool FRealigning = false;
    TControl* FMoved = nullptr; // the control whose move caused this layout
    TImeMode FImeMode = imDontCare;
    TImeName FImeName;
};

// The form that holds a control (the top of its parent chain), or null.
class TCustomForm;
TCustomForm* GetParentForm(TControl* Control);
