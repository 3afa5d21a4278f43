// The controls tests' fixture and recorders.
#include "ControlTestSupport.h"

namespace plush::test {

// Keeps the messages that reach a control's Dispatch in order of arrival, so that tests can count
// them or look at their parameters.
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
    // Owner-draw requests may carry the CN_BASE offset, so it is taken off for the comparison
    // only; the stored number keeps it.
    const UINT base = m.Msg >= CN_BASE ? m.Msg - CN_BASE : m.Msg;
    // The structure belongs to the sender, so the item number is copied while the message is being
    // handled.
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

} // namespace plush::test
