// Forms and the application object in one include.
#pragma once

#include "platform/vcl/controls/TApplication.h"
#include "platform/vcl/controls/TCustomForm.h"
#include "platform/vcl/controls/TForm.h"
#include "platform/vcl/streaming/FormResources.h"
