// The class library's core in one include: objects, components, string lists,
// collections, the class registry and form streaming.
#pragma once

#include "platform/vcl/ClassRegistry.h"
#include "platform/vcl/Consts.h"
#include "platform/vcl/Event.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/FormWriter.h"
#include "platform/vcl/IntegerIdents.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/MetaClass.h"
#include "platform/vcl/PropertyInfo.h"
#include "platform/vcl/Set.h"
#include "platform/vcl/StrUtils.h"
#include "platform/vcl/SysUtils.h"
#include "platform/vcl/TCollection.h"
#include "platform/vcl/TCollectionItem.h"
#include "platform/vcl/TComponent.h"
#include "platform/vcl/TObject.h"
#include "platform/vcl/TPersistent.h"
#include "platform/vcl/TStringList.h"
#include "platform/vcl/TStrings.h"
#include "platform/vcl/UpdateGuard.h"
