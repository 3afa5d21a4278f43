// Class records of the exception family.
#include "platform/vcl/core/SysUtils.h"

#include "platform/vcl/core/MetaClass.h"

// Defines StaticClass for the exception family, each record built on first use and linked to its
// parent's. Exceptions are neither components nor collection items, so MakeClass leaves both
// factories null and the records cannot create instances.
PLUSH_DEFINE_CLASS(Exception, TObject)
PLUSH_DEFINE_CLASS(EAbort, Exception)
PLUSH_DEFINE_CLASS(EConvertError, Exception)
PLUSH_DEFINE_CLASS(EListError, Exception)
PLUSH_DEFINE_CLASS(EStringListError, EListError)
PLUSH_DEFINE_CLASS(EInvalidOperation, Exception)
PLUSH_DEFINE_CLASS(EComponentError, Exception)
PLUSH_DEFINE_CLASS(EInvalidGraphic, Exception)
PLUSH_DEFINE_CLASS(EOutOfResources, Exception)
PLUSH_DEFINE_CLASS(EOutOfMemory, Exception)
PLUSH_DEFINE_CLASS(EFilerError, Exception)
PLUSH_DEFINE_CLASS(EReadError, EFilerError)
PLUSH_DEFINE_CLASS(EWriteError, EFilerError)
PLUSH_DEFINE_CLASS(EClassNotFound, EFilerError)
