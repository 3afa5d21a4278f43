// FIXME: the dialog window itself is being built; until then it cannot be made.
#include "platform/controls/ColorDialog.h"

BOOL ChooseColorA(CHOOSECOLORA* cc) {
    (void)cc;
    return FALSE;
}
