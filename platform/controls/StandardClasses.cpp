// Registration of every standard window class.
#include "platform/controls/StandardClasses.h"

#include "platform/controls/Button.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/ScrollBarControl.h"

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
