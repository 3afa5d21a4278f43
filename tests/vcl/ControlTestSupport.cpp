// The controls tests' fixture and recorders.
#include "ControlTestSupport.h"

#include <memory>

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/user/User.h"

namespace plush::test {

void TDispatchLog::Record(const TMessage& m) {
    switch (m.Msg) {
    case WM_NCHITTEST:
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
        return;
    default:
        break;
    }
    Seen s{m.Msg, m.WParam, m.LParam};
    const UINT base = m.Msg >= CN_BASE ? m.Msg - CN_BASE : m.Msg;
    if (base == WM_MEASUREITEM && m.LParam) s.itemID = reinterpret_cast<MEASUREITEMSTRUCT*>(m.LParam)->itemID;
    if (base == WM_DRAWITEM && m.LParam) s.itemID = reinterpret_cast<DRAWITEMSTRUCT*>(m.LParam)->itemID;
    m_seen.push_back(s);
}

std::vector<UINT> TDispatchLog::Numbers() const {
    std::vector<UINT> numbers;
    for (const Seen& s : m_seen)
        numbers.push_back(s.msg);
    return numbers;
}

std::vector<Seen> TDispatchLog::Of(UINT msg) const {
    std::vector<Seen> list;
    for (const Seen& s : m_seen)
        if (s.msg == msg) list.push_back(s);
    return list;
}

void ControlTest::SetUp() {
    user::ResetForTests();
    user::SetDisplay(std::make_unique<display::HeadlessDisplay>());
    RegisterStandardControlClasses();
}

void ControlTest::TearDown() {
    delete m_form;
    m_form = nullptr;
    SetMouseControl(nullptr);
    user::ResetForTests();
}

TForm* ControlTest::Form() {
    if (!m_form) {
        m_form = new TForm(nullptr);
        m_form->SetName("TestForm");
        m_form->SetBounds(100, 100, 400, 300);
        m_form->Show();
    }
    return m_form;
}

void ControlTest::Pump() {
    user::PumpUntilIdle();
}

} // namespace plush::test
