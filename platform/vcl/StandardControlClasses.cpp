// The classes of the standard controls, for the window system and the form reader.
#include "platform/controls/StandardClasses.h"
#include "platform/vcl/ClassRegistry.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/TForm.h"
#include "platform/vcl/TPopupMenu.h"

void RegisterStandardControlClasses() {
    plush::controls::RegisterStandardClasses();
    RegisterClasses({&TForm::StaticClass(), &TComboBox::StaticClass(), &TCheckBox::StaticClass(),
                     &TPopupMenu::StaticClass()});
}
