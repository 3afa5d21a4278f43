// ChooseColorA: runs one colour dialog and hands its answer back.
#include "platform/controls/dialogs/ColorDialog.h"

#include <algorithm>

#include "platform/controls/dialogs/ColorDialogWindow.h"

BOOL ChooseColorA(CHOOSECOLORA* cc) {
    if (!cc || cc->lStructSize != sizeof(CHOOSECOLORA)) return FALSE;
    plush::controls::ColorDialogWindow dialog(*cc);
    if (!dialog.Run(cc->hwndOwner)) return FALSE;
    cc->rgbResult = dialog.Color();
    if (cc->lpCustColors)
        std::copy(dialog.CustomColors().begin(), dialog.CustomColors().end(), cc->lpCustColors);
    return TRUE;
}
