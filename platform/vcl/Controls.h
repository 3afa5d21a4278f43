// The controls of the class library in one include.
#pragma once

#include "platform/vcl/ControlMessages.h"
#include "platform/vcl/ControlProperties.h"
#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/ObjectInstance.h"
#include "platform/vcl/TControl.h"
#include "platform/vcl/TControlCanvas.h"
#include "platform/vcl/TWinControl.h"
