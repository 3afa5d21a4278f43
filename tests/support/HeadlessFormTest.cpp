// The headless form fixture.
#include "tests/support/HeadlessFormTest.h"

#include "platform/user/User.h"
#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/controls/StdCtrls.h"

namespace plush::test {

// Gives each test a freshly reset window manager with the standard control classes registered, and
// makes the form only when a test first asks for one.
void HeadlessFormTest::SetUp() {
    user::ResetForTests();
    user::UseHeadlessDisplay();
    RegisterStandardControlClasses();
}

void HeadlessFormTest::TearDown() {
    // The form goes before the window manager is reset, while its window can still be closed.
    delete m_form;
    m_form = nullptr;
    SetMouseControl(nullptr);
    user::ResetForTests();
}

TForm* HeadlessFormTest::Form() {
    if (!m_form) {
        m_form = new TForm(nullptr);
        m_form->SetName("TestForm");
        m_form->SetBounds(100, 100, 400, 300);
        m_form->Show();
    }
    return m_form;
}

void HeadlessFormTest::Adopt(TForm* form) {
    delete m_form;
    m_form = form;
}

void HeadlessFormTest::Pump() {
    user::PumpUntilIdle();
}

} // namespace plush::test
