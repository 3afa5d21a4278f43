// TWinControl: focus, tab stops and the tab order among a parent's controls.
#include <algorithm>

#include "platform/user/User.h"
#include "platform/vcl/controls/ControlConsts.h"
#include "platform/vcl/controls/TCustomForm.h"
#include "platform/vcl/controls/TWinControl.h"
#include "platform/vcl/core/SysUtils.h"

// Decides which control gets the focus and in what order tabbing visits them. Each parent keeps
// its direct windowed children in FTabList, and a control's tab order is its index there.
// FindNextControl flattens these lists depth first and walks them in a circle, and SelectNext
// focuses what it finds. Stored orders read with a form wait in FReadTabOrder until FixupTabList
// sorts the list by them.
TCustomForm* GetParentForm(TControl* Control) {
    TControl* top = Control;
    while (top && top->Parent())
        top = top->Parent();
    return dynamic_cast<TCustomForm*>(top);
}

bool TWinControl::CanFocus() {
    for (TControl* c = this; c; c = c->Parent())
        if (!c->Enabled() || !c->Visible()) return false;
    return true;
}

bool TWinControl::Focused() {
    if (!FHandle) return false;
    HWND focus = GetFocus();
    // Focus in a window nested inside this one counts too.
    return focus == FHandle || (focus && IsChild(FHandle, focus));
}

void TWinControl::SetFocus() {
    if (!CanFocus()) throw EInvalidOperation(SCannotFocus);
    // The form learns of the new control before the window focus moves; Handle() then makes the
    // window if there is none.
    if (TCustomForm* form = GetParentForm(this); form && form != this) form->SetFocusedControl(this);
    ::SetFocus(Handle());
}

int TWinControl::TabOrder() const {
    if (!FParent) return -1;
    const auto& list = FParent->FTabList;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// A stored tab order waits for the whole form, where the parent puts every child in place.
void TWinControl::SetTabOrder(int Value) {
    if (ControlState().Contains(csReadingState)) {
        FReadTabOrder = Value;
        return;
    }
    if (!FParent) return;
    auto& list = FParent->FTabList;
    const int current = TabOrder();
    if (current < 0) return;
    // The list includes this control, so the last index is size - 1: among three controls, 7
    // becomes 2. Moving A to 2 in A, B, C erases it first, then gives B, C, A.
    Value = std::clamp(Value, 0, static_cast<int>(list.size()) - 1);
    if (Value == current) return;
    list.erase(list.begin() + current);
    list.insert(list.begin() + Value, this);
}

void TWinControl::SetTabStop(bool Value) {
    if (FTabStop == Value) return;
    FTabStop = Value;
    if (FHandle) {
        LONG_PTR style = GetWindowLongA(FHandle, GWL_STYLE);
        SetWindowLongA(FHandle, GWL_STYLE, Value ? (style | WS_TABSTOP) : (style & ~LONG_PTR(WS_TABSTOP)));
    }
}

void TWinControl::InsertTab(TWinControl* Control) {
    FTabList.push_back(Control);
}

void TWinControl::RemoveTab(TControl* Control) {
    std::erase_if(FTabList, [Control](TWinControl* w) { return static_cast<TControl*>(w) == Control; });
}

void TWinControl::FixupTabList() {
    std::vector<std::pair<long, TWinControl*>> keyed;
    for (size_t i = 0; i < FTabList.size(); ++i) {
        TWinControl* c = FTabList[i];
        // Controls without a stored order go after those with a small one, in their present order:
        // stored values 2, none, 0 put the third control first, then the first, then the second.
        const long key = c->FReadTabOrder >= 0 ? c->FReadTabOrder : 0x10000 + static_cast<long>(i);
        keyed.emplace_back(key, c);
        // Used up here, so a later call keeps the order reached by then.
        c->FReadTabOrder = -1;
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i)
        FTabList[i] = keyed[i].second;
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List) {
    for (TWinControl* c : FTabList) {
        List.push_back(c);
        c->GetTabOrderList(List);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    const int n = static_cast<int>(list.size());
    if (n == 0) return nullptr;
    auto it = std::find(list.begin(), list.end(), CurControl);
    // An unknown or null CurControl starts just outside the list, so the first step lands on index
    // 0 going forward or n - 1 going back.
    int start = it == list.end() ? (GoForward ? -1 : n) : static_cast<int>(it - list.begin());
    for (int step = 1; step <= n; ++step) {
        // Adding n keeps the index from going negative: back from 0 among 4 gives -1, then 3.
        const int i = ((start + (GoForward ? step : -step)) % n + n) % n;
        TWinControl* c = list[static_cast<size_t>(i)];
        if (c == CurControl) continue;
        if (c->CanFocus() && (!CheckTabStop || c->TabStop())) return c;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
    if (TWinControl* next = FindNextControl(CurControl, GoForward, CheckTabStop)) next->SetFocus();
}
