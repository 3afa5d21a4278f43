// TApplication: forms, the message loop and the error box.
#include "platform/vcl/controls/TApplication.h"

#include <exception>
#include <fstream>
#include <new>

#include "platform/controls/dialogs/MessageBox.h"
#include "platform/raster/Surface.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/ControlMessages.h"
#include "platform/vcl/controls/StdCtrls.h"
#include "platform/vcl/core/MetaClass.h"

PLUSH_DEFINE_CLASS(TApplication, TComponent)

namespace {

// The program's name, as the title of its error boxes.
std::string ProgramName() {
    std::ifstream comm("/proc/self/comm");
    std::string name;
    std::getline(comm, name);
    return name.empty() ? std::string("Application") : name;
}

// The class library's own error for memory that could not be had, with the platform's
// words for what was asked for ("not enough memory for a window of 8192 × 8192").
EOutOfMemory OutOfMemory(const std::bad_alloc& e) {
    if (dynamic_cast<const plush::raster::NotEnoughMemory*>(&e)) return EOutOfMemory(std::string(e.what()));
    return EOutOfMemory("Out of memory");
}

} // namespace

TApplication* Application = new TApplication(nullptr);

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner), FTitle(ProgramName()) {
    ApplicationHandleException = [](TObject* Sender) {
        if (!Application) throw;
        Application->HandleException(Sender);
    };
    // Pumps outside Run (a replayed script) handle messages as Run does.
    if (!Application) {
        plush::user::SetMessageProcessor([this](const MSG& Msg) { HandleRetrieved(Msg); });
        plush::user::SetIdleProcessor([this] { DoMouseIdle(); });
    }
}

TApplication::~TApplication() {
    if (Application == this) {
        plush::user::SetMessageProcessor(nullptr);
        plush::user::SetIdleProcessor(nullptr);
    }
    Destroying();
    DestroyComponents();
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
    RegisterStandardControlClasses();
}

void TApplication::CreateForm(TClass InstanceClass, void* Reference) {
    TComponent* instance = nullptr;
    try {
        instance = InstanceClass->CreateComponent(this);
    } catch (const std::bad_alloc& e) {
        // The class library's own error, so the error box says what happened.
        throw OutOfMemory(e);
    }
    if (Reference) *static_cast<TComponent**>(Reference) = instance;
    if (!FMainForm)
        if (auto* form = dynamic_cast<TCustomForm*>(instance)) FMainForm = form;
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FMainForm) FMainForm = nullptr;
}

void TApplication::Run() {
    if (!FMainForm) return;
    try {
        FMainForm->Show();
    } catch (const std::bad_alloc& e) {
        throw OutOfMemory(e);
    }
    while (!FTerminated && FMainForm) {
        try {
            HandleMessage();
        } catch (...) {
            HandleException(this);
        }
    }
}

void TApplication::Terminate() {
    FTerminated = true;
    PostQuitMessage(0);
}

void TApplication::ProcessMessages() {
    MSG msg;
    while (ProcessMessage(msg)) {
    }
}

void TApplication::HandleMessage() {
    MSG msg;
    if (!ProcessMessage(msg)) Idle();
}

bool TApplication::ProcessMessage(MSG& Msg) {
    if (!PeekMessageA(&Msg, nullptr, 0, 0, PM_REMOVE)) return false;
    if (Msg.message == WM_QUIT) {
        FTerminated = true;
        return true;
    }
    HandleRetrieved(Msg);
    return true;
}

void TApplication::HandleRetrieved(const MSG& Msg) {
    if (!IsKeyMsg(Msg)) {
        TranslateMessage(&Msg);
        DispatchMessageA(&Msg);
    }
    if ((Msg.message >= WM_MOUSEFIRST && Msg.message <= WM_MOUSELAST) || Msg.message == WM_MOUSELEAVE)
        DoMouseIdle();
}

// Tab and shift-tab move between the controls of a form, unless the window
// that has the keys wants them itself.
bool TApplication::IsKeyMsg(const MSG& Msg) {
    if (Msg.message != WM_KEYDOWN || Msg.wParam != static_cast<WPARAM>(VK_TAB)) return false;
    if (SendMessageA(Msg.hwnd, WM_GETDLGCODE, Msg.wParam, 0) & DLGC_WANTTAB) return false;
    // The control the window belongs to, within its own top-level window: GetParent of a
    // dialog answers its owner, whose form must not take the dialog's keys.
    TWinControl* control = nullptr;
    for (HWND w = Msg.hwnd; w && !control;
         w = (GetWindowLongA(w, GWL_STYLE) & WS_CHILD) ? GetParent(w) : nullptr)
        control = TWinControl::FindControl(w);
    TCustomForm* form = control ? GetParentForm(control) : nullptr;
    if (!form && control) form = dynamic_cast<TCustomForm*>(control);
    return form && form->DialogKey(VK_TAB, KeyboardShiftState());
}

void TApplication::Idle() {
    DoMouseIdle();
    bool done = true;
    FOnIdle(this, done);
    if (FTerminated || !done) return;
    // Nothing can come any more (a display without a user): the application ends.
    if (!WaitMessage()) FTerminated = true;
}

// The pointer's control changes as the pointer moves, or as windows move under it.
void TApplication::DoMouseIdle() {
    POINT p{};
    GetCursorPos(&p);
    SetMouseControl(FindVCLWindow(p));
}

void TApplication::HandleException(TObject* Sender) {
    if (!std::current_exception()) return;
    // Whatever was raised reaches OnException (or the error box) as an Exception.
    auto handle = [&](Exception& e) {
        if (FOnException)
            FOnException(Sender, &e);
        else
            ShowException(&e);
    };
    try {
        throw;
    } catch (EAbort&) {
    } catch (Exception& e) {
        handle(e);
    } catch (std::bad_alloc& e) {
        EOutOfMemory wrapped = OutOfMemory(e);
        handle(wrapped);
    } catch (std::exception& e) {
        Exception wrapped(e.what());
        handle(wrapped);
    } catch (...) {
        Exception empty("");
        handle(empty);
    }
}

void TApplication::ShowException(Exception* E) {
    const std::string message = E ? E->Message() : std::string();
    HWND owner = FMainForm && FMainForm->HandleAllocated() && IsWindowVisible(FMainForm->Handle())
                     ? FMainForm->Handle()
                     : nullptr;
    MessageBoxA(owner, message.c_str(), FTitle.c_str(), MB_OK | MB_ICONERROR);
}
