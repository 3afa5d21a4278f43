// TComboBox's published properties: the combo boxes' shared list with the host's style,
// item height, sorting, owner-draw events and strings.
#include "platform/vcl/controls/TComboBox.h"

#include "platform/vcl/controls/ComboBoxProperties.h"
#include "platform/vcl/core/MetaClass.h"

PLUSH_DEFINE_CLASS(TComboBox, TCustomComboBox,
                   {.Properties = plush::vcl::ComboBoxProperties({cpStyle, cpItemHeight, cpSorted,
                                                                  cpOwnerDrawEvents, cpItems})})
