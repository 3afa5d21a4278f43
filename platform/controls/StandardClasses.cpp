// Registration of every standard window class.
#include "platform/controls/StandardClasses.h"

#include "platform/controls/button/Button.h"
#include "platform/controls/combo/ComboBox.h"
#include "platform/controls/edit/Edit.h"
#include "platform/controls/listbox/ListBox.h"
#include "platform/controls/scrollbar/ScrollBar.h"
#include "platform/controls/scrollbar/ScrollBarControl.h"

namespace plush::controls {

void RegisterStandardClasses() {
    InstallScrollBarPainter();
    RegisterListBoxClasses();
    RegisterScrollBarClass();
    RegisterEditClass();
    RegisterButtonClass();
    RegisterComboBoxClass();
}

} // namespace plush::controls
