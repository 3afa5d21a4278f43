// The window a form viewer shows in place of a form that does not read: which file,
// which line, and why, until the file reads again.
#pragma once

#include <string>

#include "platform/vcl/controls/Forms.h"

class TFormErrorView : public TForm {
    PLUSH_CLASS(TFormErrorView)

  public:
    // Message is the reader's "FILE:LINE: reason" (or "FILE: reason") for FileName.
    TFormErrorView(TComponent* Owner, const std::string& FileName, const std::string& Message);

    const std::string& FileName() const { return FFileName; }
    int Line() const { return FLine; } // 0 when the error names no line
    const std::string& Reason() const { return FReason; }

  protected:
    void Dispatch(void* Message) override;

  private:
    void Paint();

    std::string FFileName;
    int FLine = 0;
    std::string FReason;
};
