// The classes of the standard controls, for the window system and the form reader.
#include "platform/controls/StandardClasses.h"
#include "platform/vcl/controls/StdCtrls.h"
#include "platform/vcl/controls/TForm.h"
#include "platform/vcl/controls/TPopupMenu.h"
#include "platform/vcl/core/ClassRegistry.h"

void RegisterStandardControlClasses() {
    plush::controls::RegisterStandardClasses();
    RegisterClasses({&TForm::StaticClass(), &TComboBox::StaticClass(), &TCheckBox::StaticClass(),
                     &TPopupMenu::StaticClass(), &TMenuItem::StaticClass()});
}
