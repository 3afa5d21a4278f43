// The controls of the class library in one include.
#pragma once

#include "platform/vcl/controls/ControlMessages.h"
#include "platform/vcl/controls/ControlProperties.h"
#include "platform/vcl/controls/ControlTypes.h"
#include "platform/vcl/controls/ObjectInstance.h"
#include "platform/vcl/controls/TControl.h"
#include "platform/vcl/controls/TControlCanvas.h"
#include "platform/vcl/controls/TWinControl.h"
