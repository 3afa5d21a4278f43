// TApplication: making forms, the main form, the error box and a message loop
// that keeps running through errors and ends with the main form.
#include "ControlTestSupport.h"

#include <new>
#include <stdexcept>

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/user/User.h"
#include "platform/vcl/core/Classes.h"

namespace plush::test {
namespace {

class TLoopForm : public TForm {
    PLUSH_CLASS(TLoopForm)

  public:
    explicit TLoopForm(TComponent* Owner) : TForm(Owner) {
        if (failNext) {
            failNext = false;
            throw EInvalidOperation("cannot make the form");
        }
    }
    void Dispatch(void* Message) override {
        const UINT msg = static_cast<TMessage*>(Message)->Msg;
        if (msg == WM_USER + 7) throw EConvertError("bad message %d", 7);
        if (msg == WM_USER + 8) throw std::runtime_error("not of the library");
        if (msg == WM_USER + 9) throw std::bad_alloc();
        if (msg == WM_USER + 10) throw 10;
        TForm::Dispatch(Message);
    }
    static inline bool failNext = false;
};

PLUSH_DEFINE_CLASS(TLoopForm, TForm)

// Each test runs its own application object in the place of the program's.
class ApplicationTest : public ControlTest {
  protected:
    void SetUp() override {
        ControlTest::SetUp();
        m_saved = Application;
        m_app = new TApplication(nullptr);
        m_app->SetTitle("Test Title");
        Application = m_app;
    }
    void TearDown() override {
        // The global is restored before the delete, so that it never points to a destroyed
        // application.
        Application = m_saved;
        // The application owns the forms made by CreateForm and frees them here, which is why most
        // tests do not delete theirs.
        delete m_app;
        ControlTest::TearDown();
    }
    TApplication& App() { return *m_app; }

  private:
    TApplication* m_saved = nullptr;
    TApplication* m_app = nullptr;
};

TEST_F(ApplicationTest, FirstFormMadeIsTheMainForm) {
    TLoopForm* first = nullptr;
    TLoopForm* second = nullptr;
    App().CreateForm(&TLoopForm::StaticClass(), &first);
    App().CreateForm(&TLoopForm::StaticClass(), &second);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(App().MainForm(), first);
    EXPECT_EQ(first->Owner(), &App());
    delete first;
    // The second form still exists but does not move up to become the main form.
    EXPECT_EQ(App().MainForm(), nullptr);
}

TEST_F(ApplicationTest, FailedConstructionLeavesNoFormAndNoMainForm) {
    TLoopForm* form = nullptr;
    TLoopForm::failNext = true;
    EXPECT_THROW(App().CreateForm(&TLoopForm::StaticClass(), &form), EInvalidOperation);
    // A constructor that throws leaves the caller's pointer null, and the zero component count
    // below shows that the application keeps no link to the half-made form.
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(App().MainForm(), nullptr);
    EXPECT_EQ(App().ComponentCount(), 0);
}

TEST_F(ApplicationTest, ShowExceptionShowsTheMessageCaptionedWithTheTitle) {
    Exception e("Something went wrong");
    ::testing::internal::CaptureStderr();
    App().ShowException(&e);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "MessageBox: Test Title: Something went wrong\n");
}

TEST_F(ApplicationTest, RunShowsTheMainFormAndEndsWhenItCloses) {
    TLoopForm* form = nullptr;
    App().CreateForm(&TLoopForm::StaticClass(), &form);
    // Posted before Run, so the loop finds it waiting; without it Run would not return.
    PostMessageA(form->Handle(), WM_CLOSE, 0, 0);
    App().Run();
    EXPECT_TRUE(App().Terminated());
    // The test never shows the form, so a visible window proves that Run did. Closing the main
    // form ends the loop without hiding it.
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
}

TEST_F(ApplicationTest, ClosingTheMainWindowOnTheScreenEndsRun) {
    TLoopForm* form = nullptr;
    App().CreateForm(&TLoopForm::StaticClass(), &form);
    form->Show();
    // The window has to be on the screen before SurfaceAt can find its surface.
    user::PumpUntilIdle();
    auto& screen = dynamic_cast<display::HeadlessDisplay&>(user::CurrentDisplay());
    RECT r{};
    GetWindowRect(form->Handle(), &r);
    display::Event close;
    close.type = display::EventType::Close;
    // Five pixels inside the corner is a point of this window; a result of 0 would mean that no
    // surface is there.
    close.surface = screen.SurfaceAt(r.left + 5, r.top + 5);
    ASSERT_NE(close.surface, 0u);
    screen.PushEvent(close);
    bool closed = false;
    // Setting the handler after the push is early enough, since nothing is dispatched until Run.
    form->FOnClose = [&](TObject*, TCloseAction&) { closed = true; };
    App().Run();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(App().Terminated());
}

// The pointer moving on the screen: into a control, then off the window altogether.
TEST_F(ApplicationTest, PointerEnteringAndLeavingAControlOnTheScreen) {
    TLoopForm* form = nullptr;
    App().CreateForm(&TLoopForm::StaticClass(), &form);
    form->SetBounds(100, 100, 300, 200);
    auto* control = new TRecordingControl(form);
    control->SetParent(form);
    control->SetBounds(10, 10, 50, 20);
    form->Show();
    user::PumpUntilIdle();
    std::vector<std::string> seen;
    // Attached only after the form has been shown and pumped, so the list holds just what the
    // moves below cause.
    control->FOnMouseEnter = [&](TObject*) { seen.push_back("enter"); };
    control->FOnMouseLeave = [&](TObject*) { seen.push_back("leave"); };
    auto& screen = dynamic_cast<display::HeadlessDisplay&>(user::CurrentDisplay());
    auto move = [&](int x, int y) {
        display::Event e;
        e.type = display::EventType::MouseMove;
        e.x = x;
        e.y = y;
        screen.PushEvent(e);
        // Each move is handled before the next is pushed, so the checks in between see its effect.
        App().ProcessMessages();
    };
    // The control covers 10..60 by 10..30 in the form, so (20, 15) lies inside it.
    POINT inside{20, 15};
    ClientToScreen(form->Handle(), &inside);
    move(inside.x, inside.y);
    // A second move within the same control must not bring another "enter".
    move(inside.x + 1, inside.y);
    EXPECT_EQ(seen, std::vector<std::string>{"enter"});
    move(700, 600); // the desktop
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "leave"}));
    EXPECT_EQ(MouseControl(), nullptr);
}

TEST_F(ApplicationTest, ErrorsWhileHandlingMessagesAreShownAndRunGoesOn) {
    TLoopForm* form = nullptr;
    App().CreateForm(&TLoopForm::StaticClass(), &form);
    // Two failing messages show that the loop survives more than one error; the WM_CLOSE behind
    // them is still reached and ends Run.
    PostMessageA(form->Handle(), WM_USER + 7, 0, 0);
    PostMessageA(form->Handle(), WM_USER + 7, 0, 0);
    PostMessageA(form->Handle(), WM_CLOSE, 0, 0);
    ::testing::internal::CaptureStderr();
    App().Run();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "MessageBox: Test Title: bad message 7\nMessageBox: Test Title: bad message 7\n");
    EXPECT_TRUE(App().Terminated());
}

TEST_F(ApplicationTest, OnExceptionReplacesTheErrorBox) {
    TLoopForm* form = nullptr;
    App().CreateForm(&TLoopForm::StaticClass(), &form);
    std::vector<std::string> seen;
    App().FOnException = [&](TObject*, Exception* e) {
        seen.push_back(e->ClassName() + ": " + e->Message());
    };
    for (UINT msg = WM_USER + 7; msg <= WM_USER + 10; ++msg)
        PostMessageA(form->Handle(), msg, 0, 0);
    App().ProcessMessages();
    // Whatever was raised comes to the handler as an Exception, never to the error box.
    EXPECT_EQ(seen, (std::vector<std::string>{"EConvertError: bad message 7", "Exception: not of the library",
                                              "EOutOfMemory: Out of memory", "Exception: "}));
}

TEST_F(ApplicationTest, RunWithoutMainFormReturnsAtOnce) {
    App().Run();
    // Returning for want of a main form is not termination, so the flag stays false.
    EXPECT_FALSE(App().Terminated());
}

} // namespace
} // namespace plush::test
