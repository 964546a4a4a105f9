// The serial pages: UART0 on SCON0, SPI on SPInCFG/SPInCN/SPInCKR with the SCK calculator, and
// SMBus on SMB0CF/SMB0ADR/SMB0ADM. Each edits the opener's copy of its peripheral and reads copies
// of the timers, interrupts and port I/O peripherals for its rate and status texts.
#pragma once

#include "BoundPage.h"

#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <vector>

class CDeviceView;
class CPeripheralCommand;
class CResourceModule;

namespace pages {

// Rate arithmetic of the serial pages. Clocks in Hz; a clock of 0 gives 0.
namespace serialrate {

// SCK of an SPI: SYSCLK / (2 x SPInCKR + 2).
UINT SckRate(UINT sysclk, BYTE ckr);
// The SPInCKR value for a wanted SCK: SYSCLK / (2 x target) - 1, not range-checked (-1 when the
// target is above SYSCLK / 2). The target must be non-zero.
long long SckRegisterValue(UINT sysclk, UINT target);
// SMBus bit rate of an 8-bit auto-reload timer: clock / (256 - reload) / 3.
int SmbusBitRate(UINT clock, BYTE reload);
// Minimum SCL low time in ms: (256 - reload) / clock x 1000.
double MinSclLowMs(UINT clock, BYTE reload);
// Milliseconds to a 16-bit timer overflow for the SCL low timeout: 65535 - reload counts of SYSCLK
// or SYSCLK / 12 (infinite or not a number at a clock of 0).
double TimeoutOverflowMs(UINT sysclk, bool onSysclk, int reload);
// Whether that time is within 24 to 26 ms.
bool At25ms(double ms);
// Clock of Timer 0 or 1: SYSCLK when its CKCON bit is set, else by CKCON bits 1-0 SYSCLK / 12,
// SYSCLK / 4, SYSCLK / 48 or the external oscillator / 8.
UINT Timer01Clock(UINT sysclk, UINT external, BYTE ckcon, BYTE sysclkBit);
// UART baud rate of Timer 1: clock / (256 - TH1) / 2.
int UartBaudRate(UINT clock, BYTE th1);

// Clock of an 8052-style Timer 2, 3 or 4 by TMRnCF bits 4-3: SYSCLK / 12, SYSCLK, the external
// oscillator / 8, SYSCLK / 2 (not truncated).
double TmrCfClock(UINT sysclk, UINT external, BYTE tmrcf);

// SMBus clock-rate register SMB0CR: the highest value + 1 that SYSCLK allows,
// trunc((288 - SYSCLK x 0.85e-6) / 1.125).
int SmbusCrLimit(double sysclk);
// Bit rate and SCL low and high times (us) of SMB0CR; a clock of 0 gives 0.
int SmbusCrBitRate(double sysclk, BYTE cr);
double SmbusCrLowTimeUs(double sysclk, BYTE cr);
double SmbusCrHighTimeUs(double sysclk, BYTE cr);
// The SMB0CR value for a wanted SCL: ((1 / target - 0.625 us) x SYSCLK - 514) / -2, rounded up
// from a half. Not range-checked. The target must be non-zero.
double SclRegisterValue(double sysclk, UINT target);

} // namespace serialrate

// Positions in the timers, interrupts and port I/O records (the same in every family so far).
struct SerialRecords {
    int ckcon = 2, th0 = 5, th1 = 6, tmr2rll = 8, tmr2rlh = 9;
    int eie1 = 1, ie = 6;
    int xbr0 = 12;
};

// What the serial pages share: the copies of the other records they read, SYSCLK, the
// legacy-page prologue, the interrupt and Port I/O buttons and Reset of their own registers.
class CSerialPage : public CBoundPage {
    DECLARE_DYNAMIC(CSerialPage)
public:
    Periph* timerPeriph = nullptr;
    Periph* interruptPeriph = nullptr;
    Periph* portIOPeriph = nullptr;
    int* sysclk = nullptr;
    int* externalFrequency = nullptr; // "External Oscillator / 8" of the Timer 0/1 prescaler

    BOOL OnInitDialog() override;
    void OnOK() override;

    void UpdateControls() override = 0;

protected:
    // `legacyPaged`: parts whose function starts on the legacy SFR page (null: none, and OK adds
    // no prologue). Port I/O 0 binds no Port I/O button.
    CSerialPage(UINT dialogId, const FamilyContext& context, bool (*legacyPaged)(int deviceId),
                UINT configureInterrupts, UINT configurePortIO, int resetFirst, int resetLast);

    // The rate and status texts.
    virtual void UpdateStatus() = 0;
    // What the page shows of other records and SYSCLK, after every nested sheet or dialog it
    // opens, whatever its result: the rate and status texts.
    virtual void UpdateDocumentTexts() { UpdateStatus(); }
    // Reset has put the registers back, before the controls are shown again.
    virtual void AfterReset() {}
    UINT Sysclk() const { return sysclk ? UINT(*sysclk) : 0; }
    UINT External() const { return externalFrequency ? UINT(*externalFrequency) : 0; }
    // UARTn's interrupt and crossbar texts from the bits given (register -1: IE bit 4 and XBR0
    // bit 0 of `r`).
    void ShowUartStatus(UINT interruptText, UINT crossbarText, const SerialRecords& r, int number, int intReg,
                        BYTE intMask, int xbarReg, BYTE xbarMask);

    // Buttons that open a timer page or the crossbar page (greyed where the family has no such
    // sheet).
    std::vector<UINT> m_timerButtons, m_crossbarButtons;
    // "Configure Port I/O" opens the family's crossbar page alone (FamilyContext::runCrossbarAlone).
    bool m_portIOAlone = false;

private:
    bool (*m_legacyPaged)(int deviceId);
    bool m_paged = false;
};

// Gives a serial page the command's copies of its own record `own`, the timers record `timersId`
// and the family's interrupts and port I/O records, SYSCLK and the external oscillator frequency,
// and adds it to the command's sheet. Pages bound on one command share the copies.
void BindSerialPage(CPeripheralCommand& command, CSerialPage& page, int own, int timersId);

// A sheet with these serial pages in order, bound as above on one copy of `own`; OK stores it.
void RunSerialSheet(CDeviceView& view, const char* title, std::initializer_list<CSerialPage*> pages, int own,
                    int timersId);
inline void RunSerialSheet(CDeviceView& view, const char* title, CSerialPage& page, int own, int timersId) {
    RunSerialSheet(view, title, {&page}, own, timersId);
}

// RunSerialSheet on pages of the family's classes `Page...`.
template <typename... Page>
void RunSerialSheetOf(CDeviceView& view, const char* title, int own, int timersId) {
    std::tuple<Page...> pages;
    std::apply([&](Page&... p) { RunSerialSheet(view, title, {static_cast<CSerialPage*>(&p)...}, own, timersId); },
               pages);
}

// The "UARTs" sheet of UART0 and UART1 on one copy of `uartId`; OK runs `paging` on it (the UART0
// page switch) and stores it.
void RunUartsCommand(CDeviceView& view, CSerialPage& uart0, CSerialPage& uart1, int uartId, int timersId,
                     void (*paging)(Periph& uarts));
template <class Uart0, class Uart1>
void RunUartsCommandOf(CDeviceView& view, int uartId, int timersId, void (*paging)(Periph& uarts)) {
    Uart0 uart0;
    Uart1 uart1;
    RunUartsCommand(view, uart0, uart1, uartId, timersId, paging);
}

// ---------------------------------------------------------------------------------------------
// UART0

struct UartBinding {
    UINT dialogId;
    UINT bit8, bit9;
    UINT stopIgnored, stopChecked, ninthIgnored, ninthChecked;
    UINT reception;
    UINT configureInterrupts, configureBaudRate, configurePortIO;
    UINT baudRateBox, interruptText, crossbarText;
    int scon0 = 0;
    SerialRecords records{};
    // Parts whose function starts on the legacy SFR page (null: none, and OK adds nothing).
    bool (*legacyPaged)(int deviceId) = nullptr;
    // A second UART of this form: its number in the texts, its interrupt and crossbar bits (-1:
    // IE bit 4 and XBR0 bit 0 of `records`), the registers Reset restores (-1: scon0 alone), the
    // SFR page lines after each change (null: none) and the baud-rate button's caption (null:
    // "Configure UART Baud Rate").
    int number = 0;
    int intReg = -1;
    BYTE intMask = 0x10;
    int xbarReg = -1;
    BYTE xbarMask = 0x01;
    int resetFirst = -1, resetLast = -1;
    void (*paging)(Periph& uart) = nullptr;
    const char* baudRateCaption = nullptr;
    // CKCON's bit that clocks Timer 1 from SYSCLK.
    BYTE timer1SysclkBit = 0x08;
};

// "UART0": 8 or 9 bit mode, multiprocessor option and receive enable of SCON0; the Timer 1 baud
// rate, interrupt and crossbar status.
class CUartPage : public CSerialPage {
    DECLARE_DYNAMIC(CUartPage)
public:
    CUartPage(const UartBinding& binding, const FamilyContext& context);

    void UpdateControls() override;
    int GetBaudRate() const;

private:
    void ShowMode(bool nineBit);
    void SetMultiprocessor(bool on);
    void UpdateStatus() override;
    void Changed();

    const UartBinding& b;
};

// The page `cy` units high, its preview to the foot (to match a taller page of its sheet).
DlgTemplate UartTemplate(const UartBinding& b, UINT previewId, int cy = 274);

// The Abrel/Brisko design's UART0 page (its layout and control ids) on a family's dialog id.
constexpr UartBinding DesignUart0(UINT dialogId, bool (*legacyPaged)(int deviceId) = nullptr) {
    return {.dialogId = dialogId, .bit8 = 23348, .bit9 = 23349, .stopIgnored = 23406, .stopChecked = 23408,
            .ninthIgnored = 23410, .ninthChecked = 23412, .reception = 23413, .configureInterrupts = 23414,
            .configureBaudRate = 23416, .configurePortIO = 23545, .baudRateBox = 23421, .interruptText = 23507,
            .crossbarText = 23543, .legacyPaged = legacyPaged};
}

// ---------------------------------------------------------------------------------------------
// SPI

// "Calculate SCK": the SPInCKR value for a wanted SCK frequency.
struct SckCalculatorBinding {
    UINT dialogId;
    UINT sysclkBox, targetBox, changeClock;
    // The same dialog for another register: its caption and target group.
    const char* caption = "Calculate SCK";
    const char* targetGroup = "Target SCK Frequency";
    const char* rangeError = "Error: Invalid SCK Value Using Current SYSCLK Frequency.";
    // The SCL dialog: the SMBus counts SYSCLK / smbusClockDivider (the box shows SYSCLK).
    double smbusClockDivider = 1.0;
    // "Change Clock Frequency" runs this sheet (null: the family's runOscillators).
    INT_PTR (*runOscillators)(CDeviceDocument* doc) = nullptr;
};

// The wire-mode refusal as the later families word it (no blank after "Dialog.").
extern const char* const kWireModeRefusalJoined;

struct SpiBinding {
    UINT dialogId;
    const char* name; // "SPI0" / "SPI1": caption and texts
    int cfg, cn, ckr;  // positions in the SPI record
    int resetFirst, resetLast; // the registers Reset restores
    int intReg;        // interrupt enable register and bit
    BYTE intMask;
    int xbarReg;       // crossbar enable register and bit
    BYTE xbarMask;
    UINT enable, slave, master, firstEdge, secondEdge, idleLow, idleHigh, intText, configureInt;
    UINT threeWire, fourWireSlave, singleMaster, nss, sckRate, changeSck, ckrBox, xbarText, configurePortIO;
    const SckCalculatorBinding* calculator;
    // The SFR page lines of the SPI record after each change (null: none).
    void (*paging)(CRegisterPageHelper& page, int deviceId) = nullptr;
    // The message of a refused wire-mode change (null: the standard text).
    const char* wireModeRefusal = nullptr;
    // Group captions where the family words them otherwise.
    const char* modeGroup = "Master/Slave Mode";
    const char* phaseGroup = "Clock Phase";
    const char* polarityGroup = "Clock Polarity";
    const char* wireGroup = "Wire Mode";
    // The master bit (in SPInCFG, or in SPInCN when masterInCn) and the phase and polarity bits of
    // SPInCFG where the family's register has them elsewhere. A family without the wire-mode radios
    // (threeWire 0) has no wire-mode or NSS handling at all.
    bool masterInCn = false;
    BYTE masterBit = 0x40, secondEdgeBit = 0x20, idleHighBit = 0x10;
};

class CSpiPage : public CSerialPage {
    DECLARE_DYNAMIC(CSpiPage)
public:
    CSpiPage(const SpiBinding& binding, const FamilyContext& context);

    void UpdateControls() override;
    bool CanChangeWireMode() const;
    UINT GetSckRate() const;

private:
    int MasterReg() const { return b.masterInCn ? b.cn : b.cfg; }
    bool HasWireModes() const { return b.threeWire != 0; }

private:
    void UpdateSckDisplay();
    void UpdateStatus() override;
    void ShowWireMode();
    void AfterChange();
    void EnableItem(UINT id, bool enable);
    void OnSlaveMode();
    void OnWireMode(UINT id);
    void OnChangeCkr();
    void OnChangeSck();
    void OnConfigurePortIO();

    const SpiBinding& b;
};

class CSckCalculatorDlg : public CDialog, public CRegisterPageHelper {
public:
    CSckCalculatorDlg(const SckCalculatorBinding& binding, const FamilyContext& context, CWnd* parent = nullptr);

    int registerPosition = 2;
    const char* registerName = "SPI0CKR";
    UINT sysclkHz = 0;
    UINT targetSck = 0;
    int registerValue = 0;

    BOOL OnInitDialog() override;
    BOOL OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query = false) override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnChangeClockFrequency();

protected:
    // The register value for the inputs (both non-zero); out of range when not 0..255.
    virtual long long Proposal() const;

    const SckCalculatorBinding& b;

private:
    // The binding's sheet, else the family's.
    auto RunOscillators() const { return b.runOscillators ? b.runOscillators : m_context.runOscillators; }

    const FamilyContext& m_context;
};

DlgTemplate SpiTemplate(const SpiBinding& b, UINT previewId);
DlgTemplate SckCalculatorTemplate(const SckCalculatorBinding& b);

// ---------------------------------------------------------------------------------------------
// SMBus

struct SmbusBinding {
    UINT dialogId;
    UINT enable, inhibitSlave, extendedHold, sclTimeout, freeTimeout;
    UINT timeoutText, configureTimeoutTimer, crossbarText, configurePortIO;
    UINT interruptText, configureInterrupts;
    UINT sourceFirst, sourceLast; // Timer 0, Timer 1, Timer 2 high byte, Timer 2 low byte
    UINT bitRateBox, minSclText, configureBitRate;
    UINT hardwareAck, ignoreGeneralCall, recognizeGeneralCall;
    UINT addressBit7, addressBit1;
    int smb0cf = 0, smb0adr = 1, smb0adm = 2;
    SerialRecords records{};
    // The 16-bit timer whose overflow times the SCL low timeout: its reload bytes in the timers
    // record, its name in the status text and the timer page its button opens (-1: the button
    // opens nothing).
    int timeoutReloadLow, timeoutReloadHigh;
    const char* timeoutTimer;
    int timeoutTimerPage;
    bool (*legacyPaged)(int deviceId) = nullptr;
    BYTE xbarMask = 0x04; // the SMBus bit of XBR0
    // The SFR page lines of the SMBus record after each change (null: none).
    void (*paging)(Periph& smbus) = nullptr;
    // One of several interfaces on one record: its name in the caption, group, button and status
    // texts, the registers Reset restores (-1: smb0cf .. smb0adm), its interrupt bit (-1: EIE1
    // bit 0 of `records`) and crossbar register (-1: XBR0 of `records`).
    const char* name = "SMBus";
    int resetFirst = -1, resetLast = -1;
    int intReg = -1;
    BYTE intMask = 0x01;
    int xbarReg = -1;
    // The timeout timer's clock bit (register -1: CKCON bit 6) and its button (null:
    // "Configure Timer 3").
    int timeoutClockReg = -1;
    BYTE timeoutClockBit = 0x40;
    const char* timeoutButton = nullptr;
    // The timeout timer's control register in the timers record (-1: none, and off its SYSCLK bit
    // the timer counts SYSCLK / 12): off the SYSCLK bit it counts the external oscillator / 8
    // while the control bits `timeoutExtMask` read `timeoutExtValue`, as its timer page shows
    // "External Oscillator / 8".
    int timeoutControl = -1;
    BYTE timeoutExtMask = 0x01, timeoutExtValue = 0x01;
    // Clock source 01 on a byte timer other than Timer 1: its reload, the register and bit that put
    // it on SYSCLK (else SYSCLK / 12), its timer page and radio text (reload -1: Timer 1).
    int source1Reload = -1, source1ClockReg = -1;
    BYTE source1ClockBit = 0;
    int source1TimerPage = 1;
    const char* source1Text = "Timer 1 Overflow";
    // The start detection window list on SMBTC bits shift+1..shift (0: no list).
    UINT startWindow = 0;
    int smbtc = -1, startWindowShift = 0;
    // The slave address group (false: none; the record may hold SMB0CF alone).
    bool slaveAddress = true;
    // "Configure Port I/O" opens the crossbar page alone where the family has such a sheet.
    bool portIOAlone = false;
    // The timeout status is shown whenever the page opens (false: only while SCL timeout detection
    // is on; else the text stays empty).
    bool timeoutStatusAlways = true;
    // Groups by function ("<name> Enable", "<name> Slave Inhibit", "Timeout Detection", "<name>
    // Slave Address") instead of one configuration group and "Slave Address and Mask".
    bool groupsByFunction = false;
    // "Enable pin swap" on a bit of SMBTC (`smbtc`) in a group of its own (0: none), with a note
    // under it (null: none).
    UINT pinSwap = 0;
    const char* pinSwapGroup = "Timing and Pin Control";
    BYTE pinSwapMask = 0x80;
    const char* pinSwapNote = nullptr;
    // The interrupt button's caption (null: "Configure <name> Interrupts").
    const char* interruptsButton = nullptr;
    // With groupsByFunction: the SDA box in a group of this title (null: on its own).
    const char* extendedHoldGroup = nullptr;
    // The bit-rate controls inside the clock source group, which then spans the page (false: a
    // "<name> Bit Rate" group beside it).
    bool rateInSourceGroup = false;
    // Unchecking SCL timeout detection also sets the clock source to Timer 0 (false: it stays).
    bool timeoutOffSelectsTimer0 = false;
    // The bit rate as the timer pages compute it, 1 / ((256 - reload) x (1 / clock)) x (1/3), where
    // an exact quotient can show one less (false: clock / (256 - reload) / 3).
    bool periodBitRate = false;
    // CKCON's SYSCLK bits of Timer 0, Timer 1, the Timer 2 low byte and its high byte.
    BYTE sourceClockBits[4] = {0x04, 0x08, 0x10, 0x20};
    // TMR2CN's position in the timers record: a Timer 2 byte off SYSCLK counts the external
    // oscillator / 8 while its bit 0 is set, as the Timer 2 page shows it (-1: the bit picks no
    // external clock, and such a byte counts SYSCLK / 12).
    int timer2Control = 7;
    // Units the bit-rate group takes from the clock-source group beside it, for the SCL low time's
    // longest form on one line (0: two equal columns).
    int rateColumnExtra = 0;
};

// SMB0ADR and SMB0ADM (position 1 on) between the configuration and the active page; SMB0CF
// keeps its texts.
void PageSmbusAddressRegisters(Periph& smbus);

// "SMBus": SMB0CF, the slave address and mask (three-state address bits), the bit rate of the
// chosen timer, the SCL low timeout check, interrupt and crossbar status.
class CSmbusPage : public CSerialPage {
    DECLARE_DYNAMIC(CSmbusPage)
public:
    CSmbusPage(const SmbusBinding& binding, const FamilyContext& context);

    BOOL OnSetActive() override;
    void UpdateControls() override;
    // Source 0 Timer 0, 1 Timer 1, 2 Timer 2 low byte, 3 Timer 2 high byte; others give 0.
    int GetBitRate(int source);

private:
    void UpdateBitRateDisplay();
    void UpdateTimeoutStatus();
    void UpdateStatus() override;
    void UpdateDocumentTexts() override;
    void LoadAddressButton(UINT id);
    void ToggleAddressButton(UINT id);
    void EnableAddressControls(bool enable);
    void SetBit(UINT box, BYTE mask);
    void OnSclTimeout();
    void OnHardwareAck();
    void OnConfigureBitRate();
    // The address buttons run from bit 7 to bit 1 in either id order.
    UINT AddressFirst() const { return std::min(b.addressBit7, b.addressBit1); }
    UINT AddressLast() const { return std::max(b.addressBit7, b.addressBit1); }
    BYTE AddressMask(UINT id) const {
        return BYTE(0x80 >> (id > b.addressBit7 ? id - b.addressBit7 : b.addressBit7 - id));
    }
    BYTE Timer(int position) const;
    void UpdatePaging();
    void AfterChange();

    const SmbusBinding& b;
};

DlgTemplate SmbusTemplate(const SmbusBinding& b, UINT previewId);

// The Abrel/Brisko design's SMBus page (its layout and control ids) on a family's dialog id; the
// SCL low timeout runs on Timer 3 (TMR3RLL 13, TMR3RLH 14; TMR3CN 12, whose bits 1-0 at 01 pick
// the external oscillator / 8), and TMR2CN bit 0 picks a comparator, not the external oscillator.
constexpr SmbusBinding DesignSmbus(UINT dialogId, bool (*legacyPaged)(int deviceId) = nullptr) {
    return {.dialogId = dialogId, .enable = 23762, .inhibitSlave = 23763, .extendedHold = 23764,
            .sclTimeout = 23765, .freeTimeout = 23766, .timeoutText = 23726, .configureTimeoutTimer = 23768,
            .crossbarText = 23767, .configurePortIO = 23545, .interruptText = 23769, .configureInterrupts = 23771,
            .sourceFirst = 23772, .sourceLast = 23775, .bitRateBox = 23423, .minSclText = 23776,
            .configureBitRate = 23770, .hardwareAck = 23712, .ignoreGeneralCall = 23779,
            .recognizeGeneralCall = 23780, .addressBit7 = 23713, .addressBit1 = 23719, .timeoutReloadLow = 13,
            .timeoutReloadHigh = 14, .timeoutTimer = "Timer 3", .timeoutTimerPage = 3, .legacyPaged = legacyPaged,
            .timeoutControl = 12, .timeoutExtMask = 0x03, .timer2Control = -1};
}

// ---------------------------------------------------------------------------------------------
// SMBus on SMB0CN/SMB0CR (8052-style parts)

// "Calculate SCL": SMB0CR for a wanted SCL frequency, below the SYSCLK limit.
class CSclCalculatorDlg : public CSckCalculatorDlg {
public:
    using CSckCalculatorDlg::CSckCalculatorDlg;

protected:
    long long Proposal() const override;
};

struct SmbusCrBinding {
    UINT dialogId;
    UINT enable, sclTimeout, freeTimeout, timeoutText, configureTimer;
    UINT interruptText, configureInterrupts;
    UINT crBox, bitRateBox, lowTimeText, highTimeText, configureBitRate;
    UINT crossbarText, configurePortIO;
    const SckCalculatorBinding* calculator;
    int smb0cn = 0, smb0cr = 1;
    // The timeout timer: its page, name, and TMRnCF and RCAPnL/H in the timers record.
    int timerPage = 4;
    const char* timer = "Timer 4";
    int tmrcf = 20, rcapl = 21, rcaph = 22;
    // The timeout timer counts SYSCLK when this bit of its register `tmrcf` is set, else SYSCLK
    // / 12 (0: the TMRnCF clock field).
    BYTE timerSysclkBit = 0;
    // The timeout timer counts the external oscillator / 8 while this bit of `tmrcf` is set,
    // whatever `timerSysclkBit` says (0: no such bit).
    BYTE timerExtBit = 0;
    int intReg = 2;   // EIE1 bit 1
    BYTE intMask = 0x02;
    int xbarReg = 10; // XBR0 bit 0
    BYTE xbarMask = 0x01;
    // The SMBus counts SYSCLK / clockDivider: the bit rate, SCL times and SMB0CR limit follow it.
    double clockDivider = 1.0;
};

// "SMBus": enable and timeout detections of SMB0CN, the clock rate SMB0CR with its bit rate and
// SCL times, the 25 ms timeout check of a 16-bit auto-reload timer, interrupt and crossbar status.
class CSmbusCrPage : public CSerialPage {
    DECLARE_DYNAMIC(CSmbusCrPage)
public:
    CSmbusCrPage(const SmbusCrBinding& binding, const FamilyContext& context);

    BOOL OnSetActive() override;
    void UpdateControls() override;

private:
    void UpdateStatus() override;
    void UpdateDocumentTexts() override;
    void UpdateBitRateDisplay();
    void UpdateTimeoutStatus();
    void OnSclTimeout();
    void OnChangeCr();
    void OnConfigureBitRate();
    void OnConfigureTimer();

    const SmbusCrBinding& b;
};

DlgTemplate SmbusCrTemplate(const SmbusCrBinding& b, UINT previewId);

// ---------------------------------------------------------------------------------------------
// UART0 of the 8052-style parts: four modes on SCON0, transmit and receive timers on SSTA0

struct SstaUartBinding {
    UINT dialogId;
    UINT modeFirst; // four radios: synchronous, 8 bit variable, 9 bit fixed, 9 bit variable
    UINT reception;
    UINT txFirst, rxFirst; // Timer 1 .. Timer 4 each
    UINT txRate, rxRate, configureTx, configureRx, halfRateOff;
    UINT stopIgnored, stopChecked, ninthIgnored, ninthChecked;
    UINT interruptText, configureInterrupts, crossbarText, configurePortIO;
    int scon0 = 0, ssta0 = 1;
    int resetFirst = 0, resetLast = 2; // the registers Reset restores
    // Timers record: CKCON and its Timer 1 SYSCLK bit, TH1, and TMRnCF, RCAPnL, RCAPnH of Timers 2-4.
    int ckcon = 2, th1 = 6;
    BYTE timer1SysclkBit = 0x10;
    int tmrcf[3] = {8, 14, 20}, rcapl[3] = {9, 15, 21}, rcaph[3] = {10, 16, 22};
    int intReg = 0; // IE bit 4
    BYTE intMask = 0x10;
    int xbarReg = 10; // XBR0 bit 2
    BYTE xbarMask = 0x04;
    // The "Timers" sheet that both Configure buttons open on the timers, interrupt and port I/O
    // copies, lending this page's UART record (null: none). Like pages::RunTimerSheet it reads the
    // copies afresh first, stores the timers record on OK and puts it back on Cancel, and reads
    // the interrupt and port I/O records back when it ends.
    INT_PTR (*runTimers)(Periph* timers, Periph* interrupts, Periph* portIO, Periph* uart) = nullptr;
    // The mode and transmit radios where their ids are not consecutive (0: from modeFirst and
    // txFirst on); the receive row's label.
    UINT modeIds[4] = {};
    UINT txIds[4] = {};
    const char* receiveLabel = "Recieve:";

    constexpr UINT ModeId(int i) const { return modeIds[0] ? modeIds[i] : modeFirst + UINT(i); }
    constexpr UINT TxId(int i) const { return txIds[0] ? txIds[i] : txFirst + UINT(i); }
    constexpr UINT RxId(int i) const { return rxFirst + UINT(i); }
    // The form without timer radios (txFirst and rxFirst 0): the one button configureTx
    // ("Configure Baud Rate"); each direction on Timer 2 where bit 4 (transmit) or bit 5 (receive)
    // of T2CON (`t2con` in the timers record) is set, at SYSCLK / (16 x (65536 - RCAP2)) from
    // rcapl[0] and rcaph[0], else on Timer 1.
    int t2con = -1;
    // Timer 1 runs on SYSCLK when timer1SysclkBit is set, else on SYSCLK / 12, whatever CKCON bits
    // 1-0 hold (false: those bits pick SYSCLK / 12, / 4, / 48 or the external oscillator / 8).
    bool timer1TwoWay = false;
    // The halfRateOff box's register in this record and its bit (-1: SSTA0 bit 4), its text (a
    // "\n" makes it two lines), and the UART's name in the caption and texts ("" : "UART").
    int doublerReg = -1;
    BYTE doublerBit = 0x10;
    const char* doublerText = "Disable Baud Rate / 2";
    const char* name = "UART0";
    // The doubler box follows Timer 1: in the asynchronous modes it is enabled while Timer 1
    // clocks either direction, else unticked and disabled with its bit cleared; the synchronous
    // mode leaves SSTA0 as it is (false: the synchronous mode clears it, the box follows the mode
    // only).
    bool doublerFollowsTimer1 = false;
    // The reload timer's baud rate is SYSCLK / (reloadDivisor x (65536 - reload)).
    unsigned reloadDivisor = 16;
    // The receive-interrupt flag in the multiprocessor texts ("RI0 will only be activated ...").
    const char* riName = "RI0";
    // A status-indicator box (0: none): checked, SCON's after-texts carry these lines (CR LF added)
    // and SCON is always written; Reset then also empties the after-texts of the reset registers
    // and clears their always-write flags.
    UINT statusIndicator = 0;
    const char* statusIndicatorText = nullptr;
    const char* statusIndicatorC = nullptr;
    const char* statusIndicatorAsm = nullptr;
};

class CSstaUartPage : public CSerialPage {
    DECLARE_DYNAMIC(CSstaUartPage)
public:
    CSstaUartPage(const SstaUartBinding& binding, const FamilyContext& context);

    BOOL OnInitDialog() override;
    void UpdateControls() override;
    // The baud rate of the transmit or the receive timer.
    int GetBaudRate(bool transmit) const;

private:
    // Without Timer 1 the doubler box is unticked and disabled, its bit cleared when `clears`.
    void ApplyDoublerRule(bool clears = true);
    void UpdateStatus() override;
    void AfterReset() override;
    void OnStatusIndicator();
    void OnMode(int mode);
    void SetMultiprocessor(bool on);
    void EnableTimerRadios(bool enable);
    void EnableItems(std::initializer_list<UINT> ids, bool enable);
    void OnConfigureTimers();
    bool HasTimerRadios() const { return b.txFirst != 0; }
    int DoublerReg() const { return b.doublerReg >= 0 ? b.doublerReg : b.ssta0; }

    const SstaUartBinding& b;
};

DlgTemplate SstaUartTemplate(const SstaUartBinding& b, UINT previewId);

} // namespace pages
