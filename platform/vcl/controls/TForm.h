// TForm: the form class that forms of a program derive from; it publishes the
// form's stored settings.
#pragma once

#include "platform/vcl/controls/TCustomForm.h"

class TForm : public TCustomForm {
    PLUSH_CLASS(TForm)

  public:
    explicit TForm(TComponent* AOwner) : TCustomForm(AOwner) {}
};
