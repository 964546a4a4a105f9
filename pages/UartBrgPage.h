// The UART with its own 16-bit baud-rate generator (SBRLH0:SBRLL0 with the SBCON0 prescaler):
// its page (data length, parity, extra bit, stop length, the generator) and the calculator that
// proposes the reload and prescaler for a wanted baud rate.
#pragma once

#include "SerialEngines.h"
#include "TimerPage.h"

namespace pages {

// The calculator frame plus the generator's positions in the UART record.
struct UartBrgCalculatorBinding {
    RateCalculatorBinding frame;
    int sbrll = 2, sbrlh = 3, sbcon = 4;
    const char* clockName = "BRG Clock"; // the question's clock source before " / n"
    int number = 0;                      // the UART's number in the register names of the question
    // The generator's other clock (SBCON0 bit 7 set; null: none), which the dialog shows in place
    // of SYSCLK when opened for it, also after "Change Clock Frequency".
    UINT (*alternateClock)() = nullptr;
};

// "Calculate Baud Rate" of the generator: on Yes SBRLH0:SBRLL0, the SBCON0 clock bits and the
// generator enable of the UART record.
class CCalculateBrgBaudRateDlg : public CRateCalculatorDlg {
public:
    CCalculateBrgBaudRateDlg(const UartBrgCalculatorBinding& binding, const FamilyContext& context,
                             CWnd* parent = nullptr)
        : CRateCalculatorDlg(binding.frame, context, parent), g(binding) {}

    bool onAlternateClock = false; // the generator runs on the binding's alternateClock

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

protected:
    void ClockChanged() override;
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
CString BrgProposalText(timerrate::Proposal p, const char* clockName = "BRG Clock", int number = 0);

DlgTemplate BrgBaudRateCalculatorTemplate(const UartBrgCalculatorBinding& b);

// Baud rate of the generator: SYSCLK / 12, / 4, / 48 or / 1 by SBCON0 bits 1-0, over
// 2 x (65536 - SBRLH0:SBRLL0), rounded half up.
int BrgBaudRate(UINT sysclk, BYTE sbcon, BYTE sbrlh, BYTE sbrll);

// Group captions of the page.
struct UartBrgCaptions {
    const char* stop = "Stop Bits";
    const char* parity = "Parity";
    const char* reception = "Reception";
    const char* multiprocessor = "Multiprocessor Communications";
    const char* generator = "Baud Rate Generator";
    // Set: the extra bit box, the prescaler radios and the reload bytes (labelled by byte) in
    // groups of their own, the baud rate with its button in "UART Baud Rate".
    const char* extraBit = nullptr;
    const char* clocks = nullptr;
    const char* reload = nullptr;
};

struct UartBrgBinding {
    UINT dialogId;
    UINT reception;                              // SCON0 bit 4
    UINT extraBit;                               // SMOD0 bit 1
    UINT stopOnly, stopAndExtra;                 // SMOD0 bit 7 radios
    UINT stopShort, stopLong;                    // SMOD0 bit 0 radios
    UINT parity, parityFirst;                    // SMOD0 bit 4; odd, even, mark, space
    UINT dataFirst;                              // 5-bit .. 8-bit
    UINT brgEnable, clockFirst;                  // SBCON0 bit 6; / 12, / 4, / 48, / 1
    UINT sbrlhBox, sbrllBox, baudRateBox;
    UINT interruptText, crossbarText, enableText;
    UINT configureInterrupts, configureBaudRate, configurePortIO;
    const UartBrgCalculatorBinding* calculator = nullptr;
    // The page switches around the generator registers.
    void (*updatePaging)(Periph& uart) = nullptr;
    int scon0 = 0, smod0 = 1;
    int sbrll = 2, sbrlh = 3, sbcon = 4;
    SerialRecords records{};
    int resetLast = -1; // Reset restores positions scon0 .. resetLast (-1: .. sbcon)
    // The clock radios by SBCON0 code (/ 12, / 4, / 48, / 1) where their ids are not clockFirst + code.
    UINT clockRadios[4] = {};
    // The distance between the ids of neighbouring parity and data-length radios.
    UINT radioStep = 1;
    // A second UART of this form: its number in the caption and texts, its interrupt and crossbar
    // bits (-1: IE bit 4 and XBR0 bit 0 of `records`) and the first register Reset restores (-1:
    // scon0).
    int number = 0;
    int intReg = -1;
    BYTE intMask = 0x10;
    int xbarReg = -1;
    BYTE xbarMask = 0x01;
    int resetFirst = -1;
    UartBrgCaptions captions{};
    // The prescaler radios' texts by SBCON0 code.
    const char* clockTexts[4] = {"SYSCLK / 12", "SYSCLK / 4", "SYSCLK / 48", "SYSCLK / 1"};
    // Two radios for the generator's clock, SYSCLK or the alternate clock (SBCON0 bit 7; 0: none,
    // SYSCLK always), the alternate clock's frequency and a refusal of choosing it (null: none),
    // after which the SYSCLK radio is chosen again.
    UINT generatorClockFirst = 0;
    const char* generatorClockTexts[2] = {"SYSCLK", "USBCLK"};
    UINT (*alternateClock)() = nullptr;
    const char* (*alternateClockRefusal)() = nullptr;
    // In place of the crossbar text: the global digital input status (GPIOCN bit 6 at `gpiocn` of
    // the port I/O record) against the reception (0: the crossbar text).
    UINT digitalInputText = 0;
    int gpiocn = 3;
};

// "UART0" with its own baud-rate generator.
class CUartBrgPage : public CSerialPage {
    DECLARE_DYNAMIC(CUartBrgPage)
public:
    CUartBrgPage(const UartBrgBinding& binding, const FamilyContext& context);

    BOOL OnSetActive() override;
    void UpdateControls() override;
    int GetBaudRate() const;

private:
    void UpdateStatus() override;
    void UpdateDocumentTexts() override {
        UpdateBaudRateDisplay();
        UpdateStatus();
    }
    void UpdateBaudRateDisplay();
    void UpdateEnableStatus();
    void UpdateSfrPaging();
    void Changed();
    void EnableMultiprocessor();
    void StoreHex(UINT box, int reg);
    UINT ClockRadio(int code) const { return b.clockRadios[0] ? b.clockRadios[code & 3] : b.clockFirst + UINT(code & 3); }
    UINT ParityRadio(int n) const { return b.parityFirst + UINT(n) * b.radioStep; }
    UINT DataRadio(int n) const { return b.dataFirst + UINT(n) * b.radioStep; }
    void CheckClockRadio(int code);
    void OnGeneratorClock(bool alternate);
    UINT GeneratorClock() const;

    const UartBrgBinding& b;
};

DlgTemplate UartBrgTemplate(const UartBrgBinding& b, UINT previewId);
// UART0 and the second UART with its own baud-rate generator, pages of one sheet: UART0 as tall
// as the other.
void AddUartPairTemplates(CResourceModule& module, const UartBinding& uart0, const UartBrgBinding& uart1,
                          UINT previewId);

} // namespace pages
