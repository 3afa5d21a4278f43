// TComboBox: the combo box a form description names; it publishes the host's properties.
#pragma once

#include "platform/vcl/controls/TCustomComboBox.h"

class TComboBox : public TCustomComboBox {
    PLUSH_CLASS(TComboBox)

  public:
    explicit TComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {}
};
