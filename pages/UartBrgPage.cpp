#include "UartBrgPage.h"

namespace pages {

namespace {
constexpr BYTE kBrgEnable = 0x40;
} // namespace

BYTE BrgClockCode(timerrate::Clock c) {
    switch (c) {
    case timerrate::Clock::Sysclk: return 3;
    case timerrate::Clock::Div4: return 1;
    case timerrate::Clock::Div12: return 0;
    case timerrate::Clock::Div48: return 2;
    }
    return 3;
}

CString BrgProposalText(timerrate::Proposal p) {
    return FormatString("Change SBRL0's Data to:\n\n SBRLH0:SBRLL0 = %04X\n Clock Source: BRG Clock / %u",
                        unsigned(p.reload), timerrate::Prescaler(p.clock));
}

void CCalculateBrgBaudRateDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, int(b.targetBox), targetRate);
    DDX_Text(dx, int(b.sysclkBox), sysclkHz);
}

timerrate::Proposal CCalculateBrgBaudRateDlg::Propose() const { return timerrate::BrgReload(sysclkHz, targetRate); }

CString CCalculateBrgBaudRateDlg::ProposalText(timerrate::Proposal p) const { return BrgProposalText(p); }

void CCalculateBrgBaudRateDlg::Write(timerrate::Proposal p) {
    SetRegField(g.sbrlh, 0xFF, BYTE(p.reload >> 8));
    SetRegField(g.sbrll, 0xFF, BYTE(p.reload & 0xFF));
    SetRegField(g.sbcon, 0x03, BrgClockCode(p.clock));
    SetRegBits(TRUE, g.sbcon, kBrgEnable);
}

DlgTemplate BrgBaudRateCalculatorTemplate(const UartBrgCalculatorBinding& b) { return BaudRateCalculatorTemplate(b.frame); }

} // namespace pages
