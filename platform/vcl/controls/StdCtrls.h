// The standard controls of the class library in one include.
#pragma once

#include "platform/vcl/controls/TCheckBox.h"
#include "platform/vcl/controls/TComboBox.h"
#include "platform/vcl/controls/TComboBoxStrings.h"
#include "platform/vcl/controls/TCustomComboBox.h"

// Registers the standard window classes and the control and form classes a form
// description may name (TForm, TComboBox, TCheckBox); doing it again is harmless.
void RegisterStandardControlClasses();
