// TApplication: the program's application object. It makes the forms (the first
// becomes the main form), runs the message loop until the main form closes, and
// shows the errors that escape message handling in an error box.
#pragma once

#include <string>

#include "platform/vcl/controls/TCustomForm.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/win32/Window.h"

using TExceptionEvent = TEvent<TObject*, Exception*>;
// Done = false asks to be called again before the application waits for input.
using TIdleEvent = TEvent<TObject*, bool&>;

class TApplication : public TComponent {
    PLUSH_CLASS(TApplication)

  public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    // The library's initialisation: the standard window classes and the classes
    // form descriptions may name.
    void Initialize();
    // Makes a form of InstanceClass owned by the application and points Reference
    // to it; the first form made becomes the main form. Reference stays as it was
    // when the construction fails.
    void CreateForm(TClass InstanceClass, void* Reference);
    template <class T> void CreateForm(TClass InstanceClass, T** Reference) {
        CreateForm(InstanceClass, static_cast<void*>(Reference));
    }
    // Shows the main form and handles messages until the application terminates.
    void Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Handles the messages waiting now, then returns.
    void ProcessMessages();
    // Handles one message, or waits for input when there is none.
    void HandleMessage();

    // For an error raised while a message was handled: OnException, else ShowException.
    void HandleException(TObject* Sender);
    // A modal error box with the message, captioned with Title.
    void ShowException(Exception* E);

    TCustomForm* MainForm() const { return FMainForm; }
    // Puts another form in the main form's place (a viewer that rebuilds its window); the
    // previous main form is left as it is, for the caller to destroy.
    void SetMainForm(TCustomForm* Form) { FMainForm = Form; }
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value) { FTitle = Value; }

    TExceptionEvent FOnException;
    TIdleEvent FOnIdle; // when the queue is empty, before waiting for input

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    bool ProcessMessage(MSG& Msg);
    bool IsKeyMsg(const MSG& Msg);
    void HandleRetrieved(const MSG& Msg);
    void Idle();
    void DoMouseIdle();

    TCustomForm* FMainForm = nullptr;
    std::string FTitle;
    bool FTerminated = false;
    bool FNoMoreInput = false;
};

// The one application object; it lives as long as the program.
extern TApplication* Application;
