// The class library's dialogs in one include.
#pragma once

#include "platform/vcl/controls/TColorDialog.h"
