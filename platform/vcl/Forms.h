// Forms and the application object in one include.
#pragma once

#include "platform/vcl/FormResources.h"
#include "platform/vcl/TApplication.h"
#include "platform/vcl/TCustomForm.h"
#include "platform/vcl/TForm.h"
