// The UART with its own 16-bit baud-rate generator (SBRLH0:SBRLL0 with the SBCON0 prescaler):
// the calculator that proposes the reload and prescaler for a wanted baud rate.
#pragma once

#include "TimerPage.h"

namespace pages {

// The calculator frame plus the generator's positions in the UART record.
struct UartBrgCalculatorBinding {
    RateCalculatorBinding frame;
    int sbrll = 2, sbrlh = 3, sbcon = 4;
};

// "Calculate Baud Rate" of the generator: on Yes SBRLH0:SBRLL0, the SBCON0 clock bits and the
// generator enable of the UART record.
class CCalculateBrgBaudRateDlg : public CRateCalculatorDlg {
public:
    CCalculateBrgBaudRateDlg(const UartBrgCalculatorBinding& binding, const FamilyContext& context,
                             CWnd* parent = nullptr)
        : CRateCalculatorDlg(binding.frame, context, parent), g(binding) {}

    void DoDataExchange(CDataExchange* dx) override;

protected:
    timerrate::Proposal Propose() const override;
    CString ProposalText(timerrate::Proposal p) const override;
    const char* RangeError() const override { return "Error: Invalid Baud Rate Using Current Frequency."; }
    long long MaxReload() const override { return 65535; }
    void Write(timerrate::Proposal p) override;

private:
    const UartBrgCalculatorBinding& g;
};

// SBCON0 bits 1-0 for a prescaler choice: 3 for / 1, 1 for / 4, 0 for / 12, 2 for / 48.
BYTE BrgClockCode(timerrate::Clock c);
// The question the calculator asks before writing a proposal.
CString BrgProposalText(timerrate::Proposal p);

DlgTemplate BrgBaudRateCalculatorTemplate(const UartBrgCalculatorBinding& b);

} // namespace pages
