// TPersistent: the copy protocol and its error.
#include "platform/vcl/core/TPersistent.h"

#include "platform/vcl/core/Consts.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/SysUtils.h"

// Copies by double dispatch: Assign turns to the source's AssignTo, and if neither class overrides
// its part, the chain ends in an EConvertError naming both classes.
PLUSH_DEFINE_CLASS(TPersistent, TObject)

void TPersistent::Assign(TPersistent* Source) {
    if (Source)
        Source->AssignTo(this);
    else
        AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* Dest) {
    // Raised on Dest, so that its class is named as the target and this one as the source.
    Dest->AssignError(this);
}

void TPersistent::AssignError(TPersistent* Source) {
    const std::string sourceName = Source ? Source->ClassName() : std::string("nil");
    throw EConvertError(SAssignError, sourceName, ClassName());
}

std::string TPersistent::GetNamePath() {
    std::string path = ClassName();
    if (TPersistent* owner = GetOwner()) {
        std::string ownerPath = owner->GetNamePath();
        // An owner with an empty path adds no leading dot.
        if (!ownerPath.empty()) path = ownerPath + "." + path;
    }
    return path;
}
