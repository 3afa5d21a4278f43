// The class library's core in one include: objects, components, string lists,
// collections, the class registry and form streaming.
#pragma once

#include "platform/vcl/core/ClassRegistry.h"
#include "platform/vcl/core/Consts.h"
#include "platform/vcl/core/Event.h"
#include "platform/vcl/core/IntegerIdents.h"
#include "platform/vcl/core/Messages.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/PropertyInfo.h"
#include "platform/vcl/core/Set.h"
#include "platform/vcl/core/StrUtils.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/vcl/core/TCollection.h"
#include "platform/vcl/core/TCollectionItem.h"
#include "platform/vcl/core/TComponent.h"
#include "platform/vcl/core/TObject.h"
#include "platform/vcl/core/TPersistent.h"
#include "platform/vcl/core/TStringList.h"
#include "platform/vcl/core/TStrings.h"
#include "platform/vcl/core/UpdateGuard.h"
#include "platform/vcl/streaming/FormReader.h"
#include "platform/vcl/streaming/FormWriter.h"
