// Registration of every standard window class.
#include "platform/controls/StandardClasses.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/controls/button/Button.h"
#include "platform/controls/button/ButtonControl.h"
#include "platform/controls/combo/ComboBox.h"
#include "platform/controls/core/ControlStates.h"
#include "platform/controls/edit/Edit.h"
#include "platform/controls/edit/EditControl.h"
#include "platform/controls/listbox/ListBox.h"
#include "platform/controls/scrollbar/ScrollBar.h"
#include "platform/controls/scrollbar/ScrollBarControl.h"

namespace plush::controls {

// Installs the scroll bar painter first, then registers the list box, scroll bar, edit, button and
// combo box classes in turn, each through its own control's function.
void RegisterStandardClasses() {
    InstallScrollBarPainter();
    RegisterListBoxClasses();
    RegisterScrollBarClass();
    RegisterEditClass();
    RegisterButtonClass();
    RegisterComboBoxClass();
}

} // namespace plush::controls

UINT RealGetWindowClassA(HWND hwnd, LPSTR buffer, UINT size) {
    using namespace plush::controls;
    if (!buffer || size == 0 || !IsWindow(hwnd)) return 0;
    std::string_view standard;
    char own[256] = {};
    if (ComboBox::From(hwnd))
        standard = "ComboBox";
    else if (ControlStates<EditControl>::Instance().Find(hwnd))
        standard = kEditClassName;
    else if (ControlStates<ButtonControl>::Instance().Find(hwnd))
        standard = kButtonClassName;
    else if (ListBox::From(hwnd) && GetClassNameA(hwnd, own, sizeof own) &&
             std::strcmp(own, kComboListClass) != 0)
        standard = "ListBox";
    else if (own[0] || GetClassNameA(hwnd, own, sizeof own))
        standard = own;
    std::size_t n = std::min<std::size_t>(standard.size(), size - 1);
    std::memcpy(buffer, standard.data(), n);
    buffer[n] = '\0';
    return static_cast<UINT>(n);
}
