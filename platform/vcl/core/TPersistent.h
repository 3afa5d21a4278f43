// TPersistent: an object whose published values can be copied (Assign) and stored.
#pragma once

#include <string>

#include "platform/vcl/core/TObject.h"

class TPersistent : public TObject {
    PLUSH_CLASS(TPersistent)

  public:
    // Copies Source into this object. A class that cannot take Source hands the work to
    // Source's AssignTo; the base of both raises "Cannot assign a %s to a %s".
    virtual void Assign(TPersistent* Source);
    // The path a designer names this object by: its owner's path, a dot, then its own part.
    virtual std::string GetNamePath();
    virtual TPersistent* GetOwner() { return nullptr; }

  protected:
    virtual void AssignTo(TPersistent* Dest);

  private:
    [[noreturn]] void AssignError(TPersistent* Source);
};
