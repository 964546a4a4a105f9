/*
 * Runs the UART, SPI and SMBus pages of the peripheral sheets and lays out their dialogs.
 * BindSerialPage gives a page working copies of its own record, the timers, the interrupts and the
 * port I/O, and two clocks. Handlers write a control's choice into the page's own record and
 * refresh the preview; UpdateControls goes the other way and reads the record into the controls.
 * Rates come from the clocks and the timer or own registers through serialrate, so they are
 * redrawn after a nested dialog. The template functions place the controls under the ids that the
 * same bindings give the pages.
 */
#include "SerialEngines.h"

#include "DeviceDocument.h"
#include "Host.h"
#include "PeripheralCommand.h"
#include "PinStatus.h"
#include "RegisterTable.h"
#include "SfrPaging.h"
#include "SheetCommon.h"
#include "TimerRates.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace pages {

namespace {

// Reads a record other than the page's own, such as the interrupts or port I/O copy; TestRegBits
// serves the page's own record. With a mask of several bits, one set bit is enough.
bool ValueBit(const Periph* p, int position, BYTE mask) { return (ValueAt(p, position) & mask) != 0; }

} // namespace

// =============================================================================================
// What the pages share

IMPLEMENT_DYNAMIC(CSerialPage, CBoundPage)

CSerialPage::CSerialPage(UINT dialogId, const FamilyContext& context, bool (*legacyPaged)(int),
                         UINT configureInterrupts, UINT configurePortIO, int resetFirst, int resetLast)
    : CBoundPage(dialogId, context), m_crossbarButtons{configurePortIO}, m_legacyPaged(legacyPaged) {
    // FollowDocument gets functions instead of pointers because BindSerialPage assigns the copies
    // after the page has been constructed, so the pointers have no use yet here.
    FollowDocument([this] { return interruptPeriph; }, context.interruptsId);
    FollowDocument([this] { return portIOPeriph; }, context.portIOId);
    OnClicked(configureInterrupts, [this] {
        ConfigureInterrupts(interruptPeriph);
        UpdateDocumentTexts();
    });
    OnClicked(configurePortIO, [this] {
        // Both conditions are read at the click and not here in the constructor: CSmbusPage sets
        // m_portIOAlone in its own constructor body, which runs after this one. Without the flag
        // or without runCrossbarAlone the ordinary port I/O path is taken.
        const auto alone = Context().runCrossbarAlone;
        if (m_portIOAlone && alone)
            RunNested(portIOPeriph, Context().portIOId, alone);
        else
            ConfigurePortIO(portIOPeriph);
        UpdateDocumentTexts();
    });
    OnClicked(kResetCommand, [this, resetFirst, resetLast] {
        // Reset covers the inclusive range of positions that the derived page passed in, and a
        // position without a register is skipped. Registers outside the range keep their values.
        if (!ConfirmReset()) return;
        for (int pos = resetFirst; pos <= resetLast; ++pos)
            if (Reg* r = RegAt(pos)) r->value = r->resetValue;
        // AfterReset comes before UpdateControls because CSstaUartPage keeps a check box's state
        // in register text that AfterReset clears; in the other order the box would still show the
        // old state.
        AfterReset();
        UpdateControls();
        RefreshPreview();
    });
}

BOOL CSerialPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_paged = m_legacyPaged && m_legacyPaged(DeviceId());
    // Derived constructors have added their buttons to both lists by now. The greying comes before
    // UpdateControls, so an UpdateControls that enables one of these buttons has to test the
    // context itself, as CSmbusPage does with its timeout timer button.
    for (UINT id : m_crossbarButtons) GreyUnless(Context().runCrossbar, {id});
    for (UINT id : m_timerButtons) GreyUnless(Context().runTimers, {id});
    UpdateControls();
    return TRUE;
}

void CSerialPage::OnOK() {
    // The prefix goes onto the page's copy before the base class finishes the OK, with the answer
    // that OnInitDialog got for this device. A page without a legacyPaged rule leaves the prefix
    // alone.
    if (m_legacyPaged) SetLegacyPrefix(periph, m_paged);
    CPropertyPage::OnOK();
}

void CSerialPage::ShowUartStatus(UINT interruptText, UINT crossbarText, const SerialRecords& r, int number, int intReg,
                                 BYTE intMask, int xbarReg, BYTE xbarMask) {
    // A register position below 0 means the family's common position from SerialRecords; the masks
    // have no such fallback.
    const bool interrupt = ValueBit(interruptPeriph, intReg >= 0 ? intReg : r.ie, intMask);
    const bool crossbar = ValueBit(portIOPeriph, xbarReg >= 0 ? xbarReg : r.xbr0, xbarMask);
    SetDlgItemText(int(interruptText),
                   FormatString(interrupt ? "UART%d Interrupt is Enabled" : "UART%d Interrupt is Disabled", number));
    SetDlgItemText(int(crossbarText), FormatString(crossbar ? "UART%d is Enabled on the Crossbar"
                                                            : "UART%d is Disabled on the Crossbar",
                                                   number));
}

// Pages of one command that ask for the same record id share one copy, so an edit on one page is
// seen by the others. Clock 0 is SYSCLK and clock 3 the external frequency.
void BindSerialPage(CPeripheralCommand& command, CSerialPage& page, int own, int timersId) {
    page.periph = command.Copy(own);
    page.timerPeriph = command.Copy(timersId);
    page.interruptPeriph = command.Copy(page.Context().interruptsId);
    page.portIOPeriph = command.Copy(page.Context().portIOId);
    page.sysclk = command.Clock(0);
    page.externalFrequency = command.Clock(3);
    command.AddPage(&page);
}

void RunUartsCommand(CDeviceView& view, CSerialPage& uart0, CSerialPage& uart1, int uartId, int timersId,
                     void (*paging)(Periph& uarts)) {
    CPeripheralCommand command(view, "UARTs");
    BindSerialPage(command, uart0, uartId, timersId);
    BindSerialPage(command, uart1, uartId, timersId);
    // Both pages edit one shared copy, so the paging hook runs once, on uart0's pointer, after the
    // last edit and before the record is stored. The lambda refers to this function's parameters,
    // which live until Run has returned.
    command.BeforeStore([&] { paging(*uart0.periph); });
    command.Run({uartId});
}

void RunSerialSheet(CDeviceView& view, const char* title, std::initializer_list<CSerialPage*> pages, int own,
                    int timersId) {
    CPeripheralCommand command(view, title);
    // The pages are bound to the same own record and timers and are added in the order of the
    // list. Run is told to store `own` alone, so the other copies serve the status texts and the
    // nested sheets.
    for (CSerialPage* page : pages) BindSerialPage(command, *page, own, timersId);
    command.Run({own});
}

// =============================================================================================
// Rate arithmetic

namespace serialrate {

// A register of 0 gives the fastest clock, SYSCLK / 2. Example: 24500000 Hz and 11 give 24500000 /
// 24 = 1020833 Hz. The divisor runs from 2 to 512, so it is never zero.
UINT SckRate(UINT sysclk, BYTE ckr) { return sysclk / (2u * ckr + 2u); }

// The inverse of SckRate. The division drops the fraction, so the resulting clock is at or above
// the target: 24500000 Hz and 1000000 Hz give 12 - 1 = 11, which runs at 1020833 Hz. A target
// above SYSCLK / 2 gives 0 - 1 = -1, which the dialog refuses as out of range. The 64-bit 2ull
// keeps the doubling of a large target from wrapping.
long long SckRegisterValue(UINT sysclk, UINT target) {
    if (target == 0) return -1;
    return (long long)(sysclk / (2ull * target)) - 1;
}

int SmbusBitRate(UINT clock, BYTE reload) { return timerrate::SmbusBitRateQuotient(clock, reload); }

// The time from reload to overflow, 256 - reload counts. Reload 0xF6 at 2041666 Hz is 10 counts,
// shown as 0.0049 ms; reload 0 is the longest, 256 counts.
double MinSclLowMs(UINT clock, BYTE reload) {
    if (clock == 0) return 0;
    return double(256 - reload) / clock * 1000;
}

// Milliseconds that a 16-bit timer takes from the reload value to 65535, on SYSCLK or SYSCLK / 12.
// Example: 24500000 Hz / 12 with reload 14464 leaves 51071 counts, about 25.01 ms. At 48000000 Hz
// / 12 even reload 0 reaches just 16.4 ms, so At25ms can't be met with that clock.
double TimeoutOverflowMs(UINT sysclk, bool onSysclk, int reload) {
    const double counts = 65535 - reload;
    const double clock = onSysclk ? double(sysclk) : sysclk * (1.0 / 12);
    return counts / clock * 1000;
}

// The status texts accept 1 ms on either side of 25 ms, both limits included.
bool At25ms(double ms) { return ms >= 24 && ms <= 26; }

// The timer's own SYSCLK bit wins over the prescaler that Timers 0 and 1 share in CKCON bits 1-0.
// Those bits give SYSCLK / 12, / 4 or / 48 for 0, 1 and 2; value 3 is tested first, so the table
// is never read past its third entry. With CKCON 0, 24500000 Hz becomes 2041666 Hz.
UINT Timer01Clock(UINT sysclk, UINT external, BYTE ckcon, BYTE sysclkBit) {
    if (ckcon & sysclkBit) return sysclk;
    static const UINT kDivider[3] = {12, 4, 48};
    return (ckcon & 0x03) == 3 ? external / 8 : sysclk / kDivider[ckcon & 0x03];
}

// TH1 is a byte, so 256 - th1 lies between 1 and 256 and is never zero. Example: 24500000 Hz with
// TH1 0x96 is 24500000 / 106 = 231132 overflows a second, halved to 115566 baud.
int UartBaudRate(UINT clock, BYTE th1) { return int(clock / UINT(256 - th1) / 2); }

// Bits 4-3 of the timer's configuration byte index the four clocks, and the mask keeps the index
// within the table. The external clock is divided in whole numbers, while the SYSCLK entries keep
// their fraction.
double TmrCfClock(UINT sysclk, UINT external, BYTE tmrcf) {
    const double clocks[4] = {sysclk * (1.0 / 12), double(sysclk), double(external / 8), sysclk * 0.5};
    return clocks[(tmrcf >> 3) & 0x03];
}

// The first SMB0CR value that is refused at this clock. At 24500000 Hz: (288 - 20.825) x 8 / 9 =
// 237.49, cut to 237, so 236 (0xEC) is the highest value accepted. A faster clock lowers the
// limit.
int SmbusCrLimit(double sysclk) { return int((288 - sysclk * 0.000001 * 0.85) * 0.8888888888888888); }

// One SCL period is a high time of 258 - cr clocks plus 625 ns and a low time of 256 - cr clocks.
// Example: 24500000 Hz and 0x96 give 108 and 106 clocks, 9.36 us in all, about 106840 Hz. A larger
// register value shortens both parts and raises the rate.
int SmbusCrBitRate(double sysclk, BYTE cr) {
    if (sysclk == 0) return 0;
    const double s = sysclk;
    return int(1 / ((258 - cr) / s + (256 - cr) / s + 0.000000625));
}

// This and SmbusCrHighTimeUs are the two parts of the period in SmbusCrBitRate, in microseconds,
// so the three formulas have to change together. A zero clock gives 0 instead of a division by
// zero.
double SmbusCrLowTimeUs(double sysclk, BYTE cr) { return sysclk ? (256 - cr) / sysclk * 1000000 : 0; }

double SmbusCrHighTimeUs(double sysclk, BYTE cr) {
    return sysclk ? ((258 - cr) / sysclk + 0.000000625) * 1000000 : 0;
}

double SclRegisterValue(double sysclk, UINT target) {
    // SmbusCrBitRate solved for the register; 514 is 258 + 256. Example: 24500000 Hz and 100000 Hz
    // give (229.69 - 514) x -0.5 = 142.16. The target must not be 0, which the calculator's OnOK
    // checks before it asks for a proposal.
    double x = ((1.0 / target - 6.25e-7) * sysclk - 514) * -0.5;
    // The result keeps its fraction and the caller's cast removes it: 142.6 becomes 143.6 here and
    // 143 there, while 142.16 becomes 142.
    if (x - double((long long)x) >= 0.5) x += 1;
    return x;
}

} // namespace serialrate

// =============================================================================================
// UART0

IMPLEMENT_DYNAMIC(CUartPage, CSerialPage)

CUartPage::CUartPage(const UartBinding& binding, const FamilyContext& context)
    : CSerialPage(binding.dialogId, context, binding.legacyPaged, binding.configureInterrupts,
                  binding.configurePortIO, binding.resetFirst >= 0 ? binding.resetFirst : binding.scon0,
                  binding.resetLast >= 0 ? binding.resetLast : binding.scon0),
      b(binding) {
    // SCON0 bit 7 is clear for 8 bits and set for 9. Besides the register, a click has to move the
    // greying between the two multiprocessor pairs, as just one pair applies to a width.
    OnClicked(b.bit8, [this] {
        SetRegBits(FALSE, b.scon0, 0x80);
        ShowMode(false);
        Changed();
    });
    OnClicked(b.bit9, [this] {
        SetRegBits(TRUE, b.scon0, 0x80);
        ShowMode(true);
        Changed();
    });
    OnClicked(b.stopIgnored, [this] { SetMultiprocessor(false); });
    OnClicked(b.stopChecked, [this] { SetMultiprocessor(true); });
    OnClicked(b.ninthIgnored, [this] { SetMultiprocessor(false); });
    OnClicked(b.ninthChecked, [this] { SetMultiprocessor(true); });
    OnClicked(b.reception, [this] {
        SetRegBits(IsChecked(b.reception), b.scon0, 0x10);
        Changed();
    });
    // The Timer 1 page's own nested sheets store SYSCLK, interrupts and port I/O whatever the
    // Timers sheet's result, and the copies come back from the document in every case.
    m_timerButtons.push_back(b.configureBaudRate);
    OnClicked(b.configureBaudRate, [this] {
        // A family may offer a Timer 1 sheet made for the UART, which also receives the UART's own
        // record; otherwise the general Timers sheet opens at page 1. With neither, the click does
        // nothing.
        const auto forUart = Context().runTimer1ForUart;
        const auto run = Context().runTimers;
        if (!forUart && !run) return;
        RunNestedDialog([&] {
            return forUart ? forUart(timerPeriph, interruptPeriph, portIOPeriph, periph)
                           : run(1, timerPeriph, interruptPeriph, portIOPeriph);
        });
        UpdateDocumentTexts();
    });
}

// Greys the pair that doesn't fit the data width. The multiprocessor bit stays as it is, so
// switching the width and back loses nothing.
void CUartPage::ShowMode(bool nineBit) {
    for (UINT id : {b.stopIgnored, b.stopChecked})
        if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(!nineBit);
    for (UINT id : {b.ninthIgnored, b.ninthChecked})
        if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(nineBit);
}

// One bit backs both groups, so both always show the same choice.
void CUartPage::SetMultiprocessor(bool on) {
    SetRegBits(on, b.scon0, 0x20);
    // CheckRadioButton clears the whole id range from its first to its second argument, so the two
    // ids of a pair must be in ascending order with no foreign radio button between them.
    CheckRadioButton(int(b.stopIgnored), int(b.stopChecked), int(on ? b.stopChecked : b.stopIgnored));
    CheckRadioButton(int(b.ninthIgnored), int(b.ninthChecked), int(on ? b.ninthChecked : b.ninthIgnored));
    Changed();
}

void CUartPage::Changed() {
    // The paging hook works on the record that the preview shows, so it runs first; the other
    // order would leave the preview one change behind.
    if (b.paging && periph) b.paging(*periph);
    RefreshPreview();
}

void CUartPage::UpdateControls() {
    // Reads SCON0 into the controls without changing its bits. Reset calls this after restoring
    // the registers and draws the preview itself afterwards, so the paging hook at the end is
    // enough here.
    const bool nineBit = TestRegBits(b.scon0, 0x80);
    CheckRadioButton(int(b.bit8), int(b.bit9), int(nineBit ? b.bit9 : b.bit8));
    ShowMode(nineBit);
    const bool mp = TestRegBits(b.scon0, 0x20);
    CheckRadioButton(int(b.stopIgnored), int(b.stopChecked), int(mp ? b.stopChecked : b.stopIgnored));
    CheckRadioButton(int(b.ninthIgnored), int(b.ninthChecked), int(mp ? b.ninthChecked : b.ninthIgnored));
    SetCheck(b.reception, TestRegBits(b.scon0, 0x10));
    UpdateStatus();
    if (b.paging && periph) b.paging(*periph);
}

// CKCON and TH1 come from the timer copy, which the nested Timers sheet works on, and not from the
// UART's own record. The shown rate follows a timer edit at the next UpdateStatus.
int CUartPage::GetBaudRate() const {
    const SerialRecords& r = b.records;
    const UINT clock = serialrate::Timer01Clock(Sysclk(), External(), ValueAt(timerPeriph, r.ckcon), b.timer1SysclkBit);
    return serialrate::UartBaudRate(clock, ValueAt(timerPeriph, r.th1));
}

void CUartPage::UpdateStatus() {
    SetDlgItemText(int(b.baudRateBox), FormatString("%d", GetBaudRate()));
    ShowUartStatus(b.interruptText, b.crossbarText, b.records, b.number, b.intReg, b.intMask, b.xbarReg, b.xbarMask);
}

// =============================================================================================
// SPI

namespace {

constexpr BYTE kSpiEnable = 0x01, kWireMask = 0x0C,
               kNssHigh = 0x04;
// Values of the two bits under kWireMask. With bit 3 set, bit 2 is the NSS level, so 0x08 and 0x0C
// both mean single master, with NSS low and high.
constexpr BYTE kThreeWire = 0x00, kFourWireSlave = 0x04, kSingleMaster = 0x08;

const char* const kWireModeRefusal = "Error:\n\nTo change a wire mode, disable the  \nSPI in the Port I/O Dialog. Once "
                                     "it  \nis disabled you can change wire  \nmodes in the SPI Dialog. This is so  "
                                     "\nthe pins do not get misnumbered in  \nthe Crossbar.";

int Warn(const char* text) { return ::MessageBox(nullptr, text, "", MB_OK | MB_ICONWARNING); }

} // namespace

const char* const kWireModeRefusalJoined =
    "Error:\n\nTo change a wire mode, disable the  \nSPI in the Port I/O Dialog.Once it  \nis disabled you can change "
    "wire  \nmodes in the SPI Dialog. This is so  \nthe pins do not get misnumbered in  \nthe Crossbar.";

IMPLEMENT_DYNAMIC(CSpiPage, CSerialPage)

CSpiPage::CSpiPage(const SpiBinding& binding, const FamilyContext& context)
    : CSerialPage(binding.dialogId, context, nullptr, binding.configureInt, 0, binding.resetFirst, binding.resetLast),
      b(binding) {
    // The base class got 0 for the port I/O button because this page handles the click itself, to
    // pass its own record along. The button still has to be listed here so that OnInitDialog greys
    // it without a Crossbar sheet.
    m_crossbarButtons.push_back(b.configurePortIO);
    OnClicked(b.enable, [this] {
        SetRegBits(IsChecked(b.enable), b.cn, kSpiEnable);
        AfterChange();
    });
    OnClicked(b.slave, [this] { OnSlaveMode(); });
    OnClicked(b.master, [this] {
        // Master mode makes the single-master radio available again but does not choose it: the
        // wire mode stays as it was in slave mode.
        SetRegBits(TRUE, MasterReg(), b.masterBit);
        EnableItem(b.singleMaster, true);
        AfterChange();
    });
    // The clock phase and polarity radios: each sets or clears its CFG bit.
    const std::pair<UINT, std::pair<BYTE, bool>> cfgRadios[] = {{b.firstEdge, {b.secondEdgeBit, false}},
                                                                {b.secondEdge, {b.secondEdgeBit, true}},
                                                                {b.idleLow, {b.idleHighBit, false}},
                                                                {b.idleHigh, {b.idleHighBit, true}}};
    // The handlers outlive this loop and its table, so `bit = bit` gives each handler its own copy
    // of the mask and the wanted state.
    for (const auto& [id, bit] : cfgRadios)
        OnClicked(id, [this, bit = bit] {
            SetRegBits(bit.second, b.cfg, bit.first);
            AfterChange();
        });
    for (UINT id : {b.threeWire, b.fourWireSlave, b.singleMaster})
        On(BN_CLICKED, id, id, [this](UINT clicked) { OnWireMode(clicked); });
    OnClicked(b.nss, [this] {
        SetRegBits(IsChecked(b.nss), b.cn, kNssHigh);
        AfterChange();
    });
    OnChanged(b.ckrBox, [this] { OnChangeCkr(); });
    OnClicked(b.changeSck, [this] { OnChangeSck(); });
    OnClicked(b.configurePortIO, [this] { OnConfigurePortIO(); });
}

void CSpiPage::EnableItem(UINT id, bool enable) {
    if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(enable);
}

void CSpiPage::UpdateControls() {
    if (TestRegBits(MasterReg(), b.masterBit)) {
        CheckRadioButton(int(b.slave), int(b.master), int(b.master));
    } else {
        CheckRadioButton(int(b.slave), int(b.master), int(b.slave));
        EnableItem(b.singleMaster, false);
        EnableItem(b.nss, false);
    }
    CheckRadioButton(int(b.firstEdge), int(b.secondEdge),
                     int(TestRegBits(b.cfg, b.secondEdgeBit) ? b.secondEdge : b.firstEdge));
    CheckRadioButton(int(b.idleLow), int(b.idleHigh), int(TestRegBits(b.cfg, b.idleHighBit) ? b.idleHigh : b.idleLow));
    SetCheck(b.enable, TestRegBits(b.cn, kSpiEnable));
    if (HasWireModes()) ShowWireMode();
    SetDlgItemText(int(b.ckrBox), FormatRegField(b.ckr, 0xFF, 0));
    if (b.paging) b.paging(*this, DeviceId());
    UpdateSckDisplay();
    UpdateStatus();
}

void CSpiPage::ShowWireMode() {
    // Example: a control value of 0x0D leaves 0x0C, single master with NSS high: the radio is
    // marked and the NSS box ticked. 0x08 leaves the box enabled but unticked; 0x00 and 0x04
    // untick and grey it, as bit 2 then belongs to the wire mode and not to NSS.
    const BYTE wire = GetRegValue(b.cn) & kWireMask;
    const UINT checked = wire == kThreeWire ? b.threeWire : wire == kFourWireSlave ? b.fourWireSlave : b.singleMaster;
    CheckRadioButton(int(b.threeWire), int(b.singleMaster), int(checked));
    if (wire != kSingleMaster + kNssHigh) {
        EnableItem(b.nss, wire == kSingleMaster);
        SetCheck(b.nss, false);
    } else {
        SetCheck(b.nss, true);
    }
}

// Reads the port I/O copy of this page, so switching the SPI off in the nested port I/O sheet
// unlocks the wire modes without closing the page.
bool CSpiPage::CanChangeWireMode() const { return !ValueBit(portIOPeriph, b.xbarReg, b.xbarMask); }

UINT CSpiPage::GetSckRate() const { return serialrate::SckRate(Sysclk(), GetRegValue(b.ckr)); }

void CSpiPage::UpdateSckDisplay() { SetDlgItemText(int(b.sckRate), FormatString("%d", int(GetSckRate()))); }

void CSpiPage::UpdateStatus() {
    const bool onCrossbar = ValueBit(portIOPeriph, b.xbarReg, b.xbarMask);
    SetDlgItemText(int(b.xbarText),
                   CString(b.name) + (onCrossbar ? " is Enabled on the Crossbar" : " is Disabled on the Crossbar"));
    const bool interrupt = ValueBit(interruptPeriph, b.intReg, b.intMask);
    SetDlgItemText(int(b.intText), CString(b.name) + (interrupt ? " Interrupt is Enabled" : " Interrupt is Disabled"));
}

void CSpiPage::AfterChange() {
    if (b.paging) b.paging(*this, DeviceId());
    RefreshPreview();
}

void CSpiPage::OnSlaveMode() {
    SetRegBits(FALSE, MasterReg(), b.masterBit);
    // A slave can't be single master, so that choice falls back to four-wire slave and the field
    // becomes 0x04 whatever the NSS level was; the other two modes are kept. The crossbar isn't
    // consulted, since both modes use four wires and no pin moves.
    if (HasWireModes() && GetCheckedRadioButton(int(b.threeWire), int(b.singleMaster)) == int(b.singleMaster)) {
        SetRegField(b.cn, kWireMask, kFourWireSlave);
        CheckRadioButton(int(b.threeWire), int(b.singleMaster), int(b.fourWireSlave));
    }
    SetCheck(b.nss, false);
    EnableItem(b.singleMaster, false);
    EnableItem(b.nss, false);
    AfterChange();
}

// Changes to or from three-wire move the NSS pin, so they wait until the SPI is off the crossbar.
void CSpiPage::OnWireMode(UINT id) {
    // The wire radios are not automatic, so a click leaves the mark where it was and
    // GetCheckedRadioButton still returns the old mode. A click on the marked radio changes
    // nothing.
    const UINT before = UINT(GetCheckedRadioButton(int(b.threeWire), int(b.singleMaster)));
    if (id == before) return;
    if ((id == b.threeWire || before == b.threeWire) && !CanChangeWireMode()) {
        // A binding may bring its own wording of the refusal. Nothing has to be undone, as neither
        // the register nor the mark has changed yet.
        MessageBox(b.wireModeRefusal ? b.wireModeRefusal : kWireModeRefusal, "", MB_OK | MB_ICONWARNING);
        return;
    }
    if (id == b.threeWire) {
        SetRegField(b.cn, kWireMask, kThreeWire);
    } else if (id == b.fourWireSlave) {
        SetRegField(b.cn, kWireMask, kFourWireSlave);
    } else {
        // Single master starts with NSS low: the field becomes 0x08, and the box is still unticked
        // from the mode before.
        SetRegField(b.cn, kWireMask, kSingleMaster);
        EnableItem(b.nss, true);
    }
    // The register was rewritten above, so just the box remains to be cleared. An NSS level chosen
    // in single-master mode does not survive a change to another mode.
    if (before == b.singleMaster) {
        SetCheck(b.nss, false);
        EnableItem(b.nss, false);
    }
    CheckRadioButton(int(b.threeWire), int(b.singleMaster), int(id));
    AfterChange();
}

void CSpiPage::OnChangeCkr() {
    CString text;
    GetDlgItemText(int(b.ckrBox), text);
    // When ValidateHex rejects the text, the box gets the string that the call left in `text`. The
    // box is then read again, so the register takes what the box shows.
    if (!ValidateHex(text, 2)) SetDlgItemText(int(b.ckrBox), text);
    GetDlgItemText(int(b.ckrBox), text);
    SetRegField(b.ckr, 0xFF, BYTE(HexToInt(text, 2)));
    UpdateSckDisplay();
    AfterChange();
}

void CSpiPage::OnChangeSck() {
    if (!b.calculator) return;
    CSckCalculatorDlg dlg(*b.calculator, Context());
    // The calculator works on this page's copy and writes the register itself after a Yes; a
    // cancelled dialog leaves the register as it was.
    dlg.periph = periph;
    dlg.registerPosition = b.ckr;
    // The string has to stay in scope while the dialog runs, because registerName is set from its
    // buffer. A name of SPI0 gives SPI0CKR.
    const std::string name = std::string(b.name) + "CKR";
    dlg.registerName = name.c_str();
    dlg.sysclkHz = Sysclk();
    if (RunNestedDialog(dlg) == IDOK) {
        SetDlgItemText(int(b.ckrBox), FormatRegField(b.ckr, 0xFF, 0));
        AfterChange();
    }
    // Also done after Cancel: the dialog's clock button may have changed SYSCLK by then, and the
    // shown rate depends on it.
    UpdateSckDisplay();
    UpdateDocumentTexts();
}

// The crossbar page sees the wire mode being edited here.
void CSpiPage::OnConfigurePortIO() {
    ConfigurePortIO(portIOPeriph, periph);
    UpdateDocumentTexts();
}

// ---------------------------------------------------------------------------------------------
// SCK calculator

CSckCalculatorDlg::CSckCalculatorDlg(const SckCalculatorBinding& binding, const FamilyContext& context, CWnd* parent)
    : CDialog(binding.dialogId, parent), b(binding), m_context(context) {}

// "Change Clock Frequency" greyed while the family has no Oscillators sheet.
BOOL CSckCalculatorDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (CWnd* w = b.changeClock && !RunOscillators() ? GetDlgItem(int(b.changeClock)) : nullptr)
        w->EnableWindow(FALSE);
    return TRUE;
}

BOOL CSckCalculatorDlg::OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query) {
    if (code == BN_CLICKED && id == b.changeClock) {
        if (!query) OnChangeClockFrequency();
        return TRUE;
    }
    return CDialog::OnCmdMsg(id, code, args, query);
}

void CSckCalculatorDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, int(b.sysclkBox), sysclkHz);
    DDX_Text(dx, int(b.targetBox), targetSck);
}

void CSckCalculatorDlg::OnOK() {
    // A box that holds no whole number has been refused with its message; nothing else happens.
    if (!UpdateData(TRUE)) return;
    if (sysclkHz == 0 || targetSck == 0) {
        Warn("Error: Invalid Input Values.");
    } else {
        // Proposal is the part that differs between the calculators: CSclCalculatorDlg has its own
        // rule for SMB0CR, while the checks, the question and the store are shared. A result
        // outside one byte, such as -1, is refused next.
        const long long value = Proposal();
        if (value < 0 || value > 255) {
            Warn(b.rangeError);
        } else {
            registerValue = int(value);
            const CString question =
                FormatString("Change %s Data to:\n\n %s = %02X", registerName, registerName, registerValue);
            if (::MessageBox(nullptr, question, "", MB_ICONQUESTION | MB_YESNO) == IDYES) {
                SetRegField(registerPosition, 0xFF, BYTE(registerValue));
                EndDialog(IDOK);
            }
        }
    }
    UpdateData(FALSE);
}

long long CSckCalculatorDlg::Proposal() const { return serialrate::SckRegisterValue(sysclkHz, targetSck); }

// Rounded as the rule gives it; at or above the SYSCLK limit it is out of range.
long long CSclCalculatorDlg::Proposal() const {
    // Example: a clock of 24500000 Hz and a target of 100000 Hz give 142.16, below the limit of
    // 237, and the cast returns 142. A target of 500000 Hz gives 240.16, above the limit, and
    // 40000 Hz is too slow for the register and gives -41.6; both end as -1.
    const double clock = sysclkHz / b.smbusClockDivider;
    const double x = serialrate::SclRegisterValue(clock, targetSck);
    if (x < 0 || x > 255 || x >= serialrate::SmbusCrLimit(clock)) return -1;
    return (long long)x;
}

void CSckCalculatorDlg::OnChangeClockFrequency() {
    CDeviceDocument* doc = GetDeviceDocument();
    const auto run = RunOscillators();
    if (!doc || !run || run(doc) != IDOK) return;
    // The box has to follow the member: on OK, UpdateData reads the box back and would otherwise
    // bring the old frequency with it.
    sysclkHz = UINT(doc->clocks[0]);
    SetDlgItemText(int(b.sysclkBox), FormatString("%d", doc->clocks[0]));
}

// =============================================================================================
// SMBus

void PageSmbusAddressRegisters(Periph& smbus) {
    // Registers from position 1 on get the page switches; the one at position 0 is left out. The
    // pointers refer into smbus.regs, so the vector must not grow while they are in use. A record
    // of one register gives an empty list.
    std::vector<Reg*> regs;
    for (size_t n = 1; n < smbus.regs.size(); ++n) regs.push_back(&smbus.regs[n]);
    SetPageSwitches(regs, kToConfigPage, kToActivePage);
}

IMPLEMENT_DYNAMIC(CSmbusPage, CSerialPage)

CSmbusPage::CSmbusPage(const SmbusBinding& binding, const FamilyContext& context)
    : CSerialPage(binding.dialogId, context, binding.legacyPaged, binding.configureInterrupts,
                  binding.configurePortIO, binding.resetFirst >= 0 ? binding.resetFirst : binding.smb0cf,
                  binding.resetLast >= 0 ? binding.resetLast : binding.smb0adm),
      b(binding) {
    m_portIOAlone = b.portIOAlone;
    const std::pair<UINT, BYTE> bits[] = {
        {b.enable, 0x80}, {b.inhibitSlave, 0x40}, {b.extendedHold, 0x10}, {b.freeTimeout, 0x04}};
    for (const auto& [id, mask] : bits) OnClicked(id, [this, id = id, mask = mask] { SetBit(id, mask); });
    OnClicked(b.sclTimeout, [this] { OnSclTimeout(); });
    On(BN_CLICKED, b.sourceFirst, b.sourceLast, [this](UINT id) {
        // The four radios must have consecutive ids in the order of the SMB0CF field, since the
        // id's distance from the first is the value stored: the third radio stores 2, the Timer 2
        // high byte.
        SetRegField(b.smb0cf, 0x03, BYTE(id - b.sourceFirst));
        UpdateBitRateDisplay();
        AfterChange();
    });
    if (b.slaveAddress) {
        OnClicked(b.hardwareAck, [this] { OnHardwareAck(); });
        OnClicked(b.ignoreGeneralCall, [this] {
            SetRegField(b.smb0adr, 0x01, 0x00);
            AfterChange();
        });
        OnClicked(b.recognizeGeneralCall, [this] {
            SetRegField(b.smb0adr, 0x01, 0x01);
            AfterChange();
        });
        // One handler serves the whole id range and takes the address bit from the id, so the
        // range must hold the address buttons alone.
        On(BN_CLICKED, AddressFirst(), AddressLast(), [this](UINT id) {
            ToggleAddressButton(id);
            AfterChange();
        });
    }
    OnClicked(b.configureBitRate, [this] { OnConfigureBitRate(); });
    m_timerButtons.insert(m_timerButtons.end(), {b.configureBitRate, b.configureTimeoutTimer});
    OnClicked(b.pinSwap, [this] {
        SetRegBits(IsChecked(b.pinSwap), b.smbtc, b.pinSwapMask);
        AfterChange();
    });
    OnSelChanged(b.startWindow, [this] {
        const int sel = int(SendDlgItemMessage(int(b.startWindow), CB_GETCURSEL, 0, 0));
        // The combo's index is the field value. With a shift of 2, index 2 writes 0x08 under the
        // mask 0x0C and leaves the other SMBTC bits alone.
        SetRegField(b.smbtc, BYTE(0x03 << b.startWindowShift), BYTE((sel & 0x03) << b.startWindowShift));
        AfterChange();
    });
    if (b.timeoutTimerPage >= 0)
        OnClicked(b.configureTimeoutTimer, [this] {
            auto run = Context().runTimers;
            if (!run) return;
            RunNestedDialog([&] { return run(b.timeoutTimerPage, timerPeriph, interruptPeriph, nullptr); });
            UpdateDocumentTexts();
        });
}

// Pages that share the record show what another page or its Reset changed.
BOOL CSmbusPage::OnSetActive() {
    UpdateControls();
    if (b.timeoutStatusAlways) UpdateTimeoutStatus();
    UpdateStatus();
    AfterChange();
    return CPropertyPage::OnSetActive();
}

BYTE CSmbusPage::Timer(int position) const { return ValueAt(timerPeriph, position); }

// Greys or enables the whole address group but leaves SMB0ADR and SMB0ADM as they are, so the
// address is still there when hardware acknowledge is switched on again.
void CSmbusPage::EnableAddressControls(bool enable) {
    for (UINT id = AddressFirst(); id <= AddressLast(); ++id)
        if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(enable);
    for (UINT id : {b.ignoreGeneralCall, b.recognizeGeneralCall})
        if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(enable);
}

void CSmbusPage::UpdateControls() {
    SetCheck(b.enable, TestRegBits(b.smb0cf, 0x80));
    SetCheck(b.inhibitSlave, TestRegBits(b.smb0cf, 0x40));
    SetCheck(b.extendedHold, TestRegBits(b.smb0cf, 0x10));
    SetCheck(b.freeTimeout, TestRegBits(b.smb0cf, 0x04));
    const bool timeout = TestRegBits(b.smb0cf, 0x08);
    SetCheck(b.sclTimeout, timeout);
    if (CWnd* w = GetDlgItem(int(b.configureTimeoutTimer))) w->EnableWindow(timeout && Context().runTimers);
    if (b.pinSwap) SetCheck(b.pinSwap, TestRegBits(b.smbtc, b.pinSwapMask));
    CheckRadioButton(int(b.sourceFirst), int(b.sourceLast), int(b.sourceFirst + (GetRegValue(b.smb0cf) & 0x03)));
    if (b.slaveAddress) {
        // Bit 0 of SMB0ADM is hardware acknowledge and bit 0 of SMB0ADR general-call recognition,
        // so these two bits are no part of the address and its mask.
        const bool ack = TestRegBits(b.smb0adm, 0x01);
        SetCheck(b.hardwareAck, ack);
        CheckRadioButton(int(b.ignoreGeneralCall), int(b.recognizeGeneralCall),
                         int(TestRegBits(b.smb0adr, 0x01) ? b.recognizeGeneralCall : b.ignoreGeneralCall));
        for (UINT id = AddressFirst(); id <= AddressLast(); ++id) LoadAddressButton(id);
        EnableAddressControls(ack);
        // A dialog with the address group but no address register shows it unset and disabled.
        if (b.smb0adm < 0)
            if (CWnd* w = GetDlgItem(int(b.hardwareAck))) w->EnableWindow(FALSE);
    }
    if (b.startWindow)
        SendDlgItemMessage(int(b.startWindow), CB_SETCURSEL, (GetRegValue(b.smbtc) >> b.startWindowShift) & 0x03, 0);
    // With detection off the text is blanked, except where the binding asks for the status at all
    // times.
    if (b.timeoutStatusAlways || timeout)
        UpdateTimeoutStatus();
    else
        SetDlgItemText(int(b.timeoutText), "");
    UpdateStatus();
    UpdatePaging();
}

void CSmbusPage::UpdatePaging() {
    if (b.paging && periph) b.paging(*periph);
}

void CSmbusPage::AfterChange() {
    UpdatePaging();
    RefreshPreview();
}

// Not a plain getter: it also writes the minimum SCL low time to the dialog, since both come from
// the same clock and reload. `source` is this function's own numbering, 0 and 1 for Timers 0 and
// 1, 2 for the Timer 2 low byte and 3 for the high byte; UpdateBitRateDisplay translates the
// register field into it.
int CSmbusPage::GetBitRate(int source) {
    const SerialRecords& r = b.records;
    const BYTE ckcon = Timer(r.ckcon);
    const UINT s = Sysclk(), external = External();
    // Timer 0, Timer 1, Timer 2 low byte, Timer 2 high byte: CKCON clock bit and reload position.
    const BYTE* kClockBit = b.sourceClockBits;
    if (source < 0 || source > 3) return 0;
    const int reloads[4] = {r.th0, r.th1, r.tmr2rll, r.tmr2rlh};
    // Timers 0 and 1 share the CKCON prescaler; the Timer 2 halves run on SYSCLK or, with their
    // CKCON bit clear, on SYSCLK / 12.
    UINT clock = source < 2 ? serialrate::Timer01Clock(s, external, ckcon, kClockBit[source])
                            : (ckcon & kClockBit[source]) ? s : s / 12;
    // Where the binding names a Timer 2 control register, its bit 0 replaces SYSCLK / 12 by the
    // external oscillator / 8. The CKCON bit has priority, so a half that runs on SYSCLK is not
    // affected.
    if (source >= 2 && b.timer2Control >= 0 && !(ckcon & kClockBit[source]) && (Timer(b.timer2Control) & 0x01))
        clock = timerrate::ExternalDiv8(external);
    BYTE reload = Timer(reloads[source]);
    // A binding may put another timer behind source 1. Its clock and reload then replace what was
    // worked out for Timer 1, so this step must follow the ones above.
    if (source == 1 && b.source1Reload >= 0) {
        clock = (Timer(b.source1ClockReg) & b.source1ClockBit) ? s : s / 12;
        reload = Timer(b.source1Reload);
    }
    SetDlgItemText(int(b.minSclText),
                   FormatString("Minimum SCL Low Time is %.4f ms", serialrate::MinSclLowMs(clock, reload)));
    return b.periodBitRate ? timerrate::SmbusBitRate(clock, reload) : serialrate::SmbusBitRate(clock, reload);
}

void CSmbusPage::UpdateBitRateDisplay() {
    // SMB0CF bits 1-0: 2 is the Timer 2 high byte, 3 the low byte.
    static const int kSourceOfField[4] = {0, 1, 3, 2};
    // Example: field 2 gives source 3, so the rate is computed from the Timer 2 high byte's
    // reload.
    const int rate = GetBitRate(kSourceOfField[GetRegValue(b.smb0cf) & 0x03]);
    SetDlgItemText(int(b.bitRateBox), FormatString("%d", rate));
}

void CSmbusPage::UpdateTimeoutStatus() {
    // Joins two bytes into the 16-bit reload: 0x38 and 0x80 give 14464.
    const int reload = Timer(b.timeoutReloadHigh) * 256 + Timer(b.timeoutReloadLow);
    const int clockReg = b.timeoutClockReg >= 0 ? b.timeoutClockReg : b.records.ckcon;
    const bool onSysclk = (Timer(clockReg) & b.timeoutClockBit) != 0;
    // The external clock counts only when the timer isn't on SYSCLK and the masked control bits
    // equal the expected value. Its already divided frequency is then passed with true for
    // onSysclk, which keeps TimeoutOverflowMs from dividing it by 12.
    const bool external = !onSysclk && b.timeoutControl >= 0 &&
                          (Timer(b.timeoutControl) & b.timeoutExtMask) == b.timeoutExtValue;
    // The external oscillator / 8 counted whole, as SYSCLK is.
    const double ms = external ? serialrate::TimeoutOverflowMs(timerrate::ExternalDiv8(External()), true, reload)
                               : serialrate::TimeoutOverflowMs(Sysclk(), onSysclk, reload);
    SetDlgItemText(int(b.timeoutText), CString(b.timeoutTimer) + (serialrate::At25ms(ms)
                                                                       ? " overflows at 25 ms, Configured Properly"
                                                                       : " does not overflow at 25 ms, NOT Configured Properly"));
}

void CSmbusPage::UpdateStatus() {
    UpdateBitRateDisplay();
    const CString name = b.name;
    const bool interrupt = ValueBit(interruptPeriph, b.intReg >= 0 ? b.intReg : b.records.eie1, b.intMask);
    SetDlgItemText(int(b.interruptText), name + (interrupt ? " Interrupt is Enabled" : " Interrupt is Disabled"));
    const bool crossbar = ValueBit(portIOPeriph, b.xbarReg >= 0 ? b.xbarReg : b.records.xbr0, b.xbarMask);
    SetDlgItemText(int(b.crossbarText), name + (crossbar ? " is Enabled on the Crossbar" : " is Disabled on the Crossbar"));
}

// The button shows X (address bit masked out), 1 or 0.
void CSmbusPage::LoadAddressButton(UINT id) {
    CButton* button = static_cast<CButton*>(GetDlgItem(int(id)));
    if (!button) return;
    const BYTE mask = AddressMask(id);
    // SMB0ADM decides first: a clear mask bit shows X whatever the address bit is, and with the
    // mask bit set SMB0ADR chooses between 1 and 0.
    if (!TestRegBits(b.smb0adm, mask)) {
        button->SetWindowText("X");
        button->SetCheck(BST_INDETERMINATE);
    } else if (TestRegBits(b.smb0adr, mask)) {
        button->SetWindowText("1");
        button->SetCheck(BST_CHECKED);
    } else {
        button->SetWindowText("0");
        button->SetCheck(BST_UNCHECKED);
    }
}

void CSmbusPage::ToggleAddressButton(UINT id) {
    CButton* button = static_cast<CButton*>(GetDlgItem(int(id)));
    if (!button) return;
    const BYTE mask = AddressMask(id);
    // The button is an automatic three-state one and has already moved on when this runs, so the
    // switch reads the new state. Clicks go round 0, 1, X and back to 0, and each case stores the
    // pair of bits that LoadAddressButton shows the same way.
    switch (button->GetCheck()) {
    case BST_UNCHECKED:
        button->SetWindowText("0");
        SetRegBits(FALSE, b.smb0adr, mask);
        SetRegBits(TRUE, b.smb0adm, mask);
        break;
    case BST_CHECKED:
        button->SetWindowText("1");
        SetRegBits(TRUE, b.smb0adr, mask);
        SetRegBits(TRUE, b.smb0adm, mask);
        break;
    default: {
        button->SetWindowText("X");
        const Reg* r = RegAt(b.smb0adr);
        // For X the address bit doesn't matter, so it returns to its reset value. Without the
        // register the null test makes the bit false.
        SetRegBits(r && (r->resetValue & mask), b.smb0adr, mask);
        SetRegBits(FALSE, b.smb0adm, mask);
        break;
    }
    }
}

void CSmbusPage::SetBit(UINT box, BYTE mask) {
    SetRegBits(IsChecked(box), b.smb0cf, mask);
    AfterChange();
}

void CSmbusPage::OnSclTimeout() {
    const bool on = IsChecked(b.sclTimeout);
    SetRegBits(on, b.smb0cf, 0x08);
    if (on)
        UpdateTimeoutStatus();
    else
        SetDlgItemText(int(b.timeoutText), "");
    // Where the binding says so, switching detection off also puts the clock source back to Timer
    // 0, and then field, radio and rate have to change together. Switching detection on leaves the
    // source alone.
    if (!on && b.timeoutOffSelectsTimer0) {
        SetRegField(b.smb0cf, 0x03, 0);
        CheckRadioButton(int(b.sourceFirst), int(b.sourceLast), int(b.sourceFirst));
        UpdateBitRateDisplay();
    }
    if (CWnd* w = GetDlgItem(int(b.configureTimeoutTimer))) w->EnableWindow(on && Context().runTimers);
    AfterChange();
}

void CSmbusPage::OnHardwareAck() {
    const bool on = IsChecked(b.hardwareAck);
    EnableAddressControls(on);
    SetRegBits(on, b.smb0adm, 0x01);
    AfterChange();
}

void CSmbusPage::OnConfigureBitRate() {
    // Indexed by the SMB0CF clock field. Values 2 and 3 are the two halves of Timer 2 and share
    // its page.
    const int pageOfField[4] = {0, b.source1TimerPage, 2, 2};
    // The copies of port I/O and interrupts come back from the document whatever the result.
    if (auto run = Context().runTimers)
        RunNestedDialog([&] {
            return run(pageOfField[GetRegValue(b.smb0cf) & 0x03], timerPeriph, interruptPeriph, portIOPeriph);
        });
    // The sheet may have changed the timeout timer's reload or SYSCLK.
    UpdateDocumentTexts();
    UpdatePaging();
}

void CSmbusPage::UpdateDocumentTexts() {
    UpdateStatus();
    if (TestRegBits(b.smb0cf, 0x08)) UpdateTimeoutStatus();
}

// =============================================================================================
// SMBus on SMB0CN/SMB0CR

IMPLEMENT_DYNAMIC(CSmbusCrPage, CSerialPage)

CSmbusCrPage::CSmbusCrPage(const SmbusCrBinding& binding, const FamilyContext& context)
    : CSerialPage(binding.dialogId, context, nullptr, binding.configureInterrupts, binding.configurePortIO,
                  binding.smb0cn, binding.smb0cr),
      b(binding) {
    OnClicked(b.enable, [this] {
        // SMB0CN bit 6 is the enable, bit 1 the free timeout and bit 0 the SCL timeout. This page
        // has no paging hook, so refreshing the preview is all that follows a change.
        SetRegBits(IsChecked(b.enable), b.smb0cn, 0x40);
        RefreshPreview();
    });
    OnClicked(b.freeTimeout, [this] {
        SetRegBits(IsChecked(b.freeTimeout), b.smb0cn, 0x02);
        RefreshPreview();
    });
    OnClicked(b.sclTimeout, [this] { OnSclTimeout(); });
    OnTyped(b.crBox, [this] { OnChangeCr(); });
    OnClicked(b.configureBitRate, [this] { OnConfigureBitRate(); });
    m_timerButtons.push_back(b.configureTimer);
    OnClicked(b.configureTimer, [this] { OnConfigureTimer(); });
}

// Every activation rereads the controls too, though the sheet has no other page that changes the record.
BOOL CSmbusCrPage::OnSetActive() {
    UpdateControls();
    UpdateDocumentTexts();
    RefreshPreview();
    return CPropertyPage::OnSetActive();
}

void CSmbusCrPage::UpdateDocumentTexts() {
    // Takes the box as the switch, which UpdateControls and OnSclTimeout keep equal to the
    // register bit. In OnSetActive it therefore has to follow UpdateControls.
    if (IsChecked(b.sclTimeout)) UpdateTimeoutStatus();
    UpdateStatus();
}

void CSmbusCrPage::UpdateControls() {
    SetCheck(b.enable, TestRegBits(b.smb0cn, 0x40));
    SetCheck(b.freeTimeout, TestRegBits(b.smb0cn, 0x02));
    const bool timeout = TestRegBits(b.smb0cn, 0x01);
    SetCheck(b.sclTimeout, timeout);
    if (CWnd* w = GetDlgItem(int(b.configureTimer))) w->EnableWindow(timeout && Context().runTimers);
    if (timeout)
        UpdateTimeoutStatus();
    else
        SetDlgItemText(int(b.timeoutText), "");
    // A refresh only shows SMB0CR; the limit applies to what the user enters.
    FillBox(b.crBox, FormatRegField(b.smb0cr, 0xFF, 0));
    UpdateStatus();
}

// The bit rate and both SCL times follow SMB0CR and SYSCLK together.
void CSmbusCrPage::UpdateBitRateDisplay() {
    const BYTE cr = GetRegValue(b.smb0cr);
    // The formulas need the SMBus clock, which is SYSCLK through the family's divider; the limit
    // check in OnChangeCr divides in the same way.
    const double clock = Sysclk() / b.clockDivider;
    SetDlgItemText(int(b.bitRateBox), FormatString("%d", serialrate::SmbusCrBitRate(clock, cr)));
    SetDlgItemText(int(b.lowTimeText), FormatString("SCL Low Time is %.4f us", serialrate::SmbusCrLowTimeUs(clock, cr)));
    SetDlgItemText(int(b.highTimeText),
                   FormatString("SCL High Time is %.4f us", serialrate::SmbusCrHighTimeUs(clock, cr)));
}

// TMRnCF bits 4-3 pick SYSCLK / 12, SYSCLK, the external oscillator / 8 or SYSCLK / 2.
void CSmbusCrPage::UpdateTimeoutStatus() {
    // There are three ways to find the timer's clock, tried in order: the external bit where the
    // family has one and it is set, then the two-bit TMRnCF field where the binding gives no
    // SYSCLK bit, else a single bit that chooses SYSCLK or SYSCLK / 12.
    const BYTE cf = ValueAt(timerPeriph, b.tmrcf);
    const double clock = b.timerExtBit && (cf & b.timerExtBit) ? double(timerrate::ExternalDiv8(External()))
                         : !b.timerSysclkBit                    ? serialrate::TmrCfClock(Sysclk(), External(), cf)
                         : (cf & b.timerSysclkBit)              ? double(Sysclk())
                                                                : Sysclk() / 12.0;
    const int reload = ValueAt(timerPeriph, b.rcaph) * 256 + ValueAt(timerPeriph, b.rcapl);
    const double ms = (65535 - reload) / clock * 1000;
    SetDlgItemText(int(b.timeoutText), CString(b.timer) + (serialrate::At25ms(ms)
                                                               ? " overflows at 25 ms, Configured Properly"
                                                               : " does not overflow at 25 ms, NOT Configured Properly"));
}

void CSmbusCrPage::UpdateStatus() {
    UpdateBitRateDisplay();
    const bool interrupt = ValueBit(interruptPeriph, b.intReg, b.intMask);
    SetDlgItemText(int(b.interruptText), interrupt ? "SMBus Interrupt is Enabled" : "SMBus Interrupt is Disabled");
    const bool crossbar = ValueBit(portIOPeriph, b.xbarReg, b.xbarMask);
    SetDlgItemText(int(b.crossbarText),
                   crossbar ? "SMBus is Enabled on the Crossbar" : "SMBus is Disabled on the Crossbar");
}

void CSmbusCrPage::OnSclTimeout() {
    const bool on = IsChecked(b.sclTimeout);
    SetRegBits(on, b.smb0cn, 0x01);
    if (on)
        UpdateTimeoutStatus();
    else
        SetDlgItemText(int(b.timeoutText), "");
    if (CWnd* w = GetDlgItem(int(b.configureTimer))) w->EnableWindow(on && Context().runTimers);
    RefreshPreview();
}

// An entry at or above the SYSCLK limit is replaced by 00.
void CSmbusCrPage::OnChangeCr() {
    CString text;
    GetDlgItemText(int(b.crBox), text);
    if (!ValidateHex(text, 2)) SetDlgItemText(int(b.crBox), text);
    GetDlgItemText(int(b.crBox), text);
    int value = HexToInt(text, 2);
    // Example: with the SMBus clock at 24500000 Hz the limit is 237, so EC is kept while ED raises
    // the warning and stores 0. Box and value are both reset before the register is written, so
    // all three agree.
    if (UINT(value) >= UINT(serialrate::SmbusCrLimit(Sysclk() / b.clockDivider))) {
        Warn("Error: SMB0CR exceeds maximum frequency limit, resetting to 0x00");
        FillBox(b.crBox, "00");
        value = 0;
    }
    SetRegField(b.smb0cr, 0xFF, BYTE(value));
    UpdateBitRateDisplay();
    RefreshPreview();
}

void CSmbusCrPage::OnConfigureBitRate() {
    if (b.calculator) {
        CSclCalculatorDlg dlg(*b.calculator, Context());
        dlg.periph = periph;
        dlg.registerPosition = b.smb0cr;
        dlg.registerName = "SMB0CR";
        dlg.sysclkHz = Sysclk();
        if (RunNestedDialog(dlg) == IDOK) {
            FillBox(b.crBox, FormatRegField(b.smb0cr, 0xFF, 0));
            RefreshPreview();
        }
    }
    // Done after Cancel as well, since SYSCLK may have changed inside the dialog and the rate and
    // SCL times depend on it.
    UpdateDocumentTexts();
}

// The timer page's own nested sheets may have stored the port I/O record.
void CSmbusCrPage::OnConfigureTimer() {
    auto run = Context().runTimers;
    if (!run) return;
    RunNestedDialog([&] { return run(b.timerPage, timerPeriph, interruptPeriph, portIOPeriph); });
    UpdateDocumentTexts();
}

// =============================================================================================
// UART0 with SSTA0

namespace {
constexpr BYTE kModeMask = 0xC0, kMultiprocessor = 0x20, kReceive = 0x10;
// The values are those of SCON0 bits 7-6 and also the order of the mode radios. The nine-bit modes
// come last, so a test for >= k9BitFixed covers both.
enum { kSynchronous, k8BitVariable, k9BitFixed, k9BitVariable };
} // namespace

IMPLEMENT_DYNAMIC(CSstaUartPage, CSerialPage)

CSstaUartPage::CSstaUartPage(const SstaUartBinding& binding, const FamilyContext& context)
    : CSerialPage(binding.dialogId, context, nullptr, binding.configureInterrupts, binding.configurePortIO,
                  binding.resetFirst, binding.resetLast),
      b(binding) {
    for (int mode = 0; mode < 4; ++mode) OnClicked(b.ModeId(mode), [this, mode] { OnMode(mode); });
    OnClicked(b.stopIgnored, [this] { SetMultiprocessor(false); });
    OnClicked(b.ninthIgnored, [this] { SetMultiprocessor(false); });
    OnClicked(b.stopChecked, [this] { SetMultiprocessor(true); });
    OnClicked(b.ninthChecked, [this] { SetMultiprocessor(true); });
    // Families without timer radios have no ids to bind, and the condition then ends the loop
    // before its first pass.
    for (int n = 0; n < 4 && HasTimerRadios(); ++n) {
        OnClicked(b.TxId(n), [this, n] {
            // SSTA0 holds the transmit timer in bits 3-2 and the receive timer in bits 1-0, with 0
            // for Timer 1: choosing Timer 3 for transmit is n = 2 and writes 0x08.
            SetRegField(b.ssta0, 0x0C, BYTE(n << 2));
            // The rule comes before UpdateStatus because it may clear the doubler bit, which the
            // baud rate depends on.
            ApplyDoublerRule();
            UpdateStatus();
            RefreshPreview();
        });
        OnClicked(b.RxId(n), [this, n] {
            SetRegField(b.ssta0, 0x03, BYTE(n));
            ApplyDoublerRule();
            UpdateStatus();
            RefreshPreview();
        });
    }
    OnClicked(b.halfRateOff, [this] {
        // A ticked box sets the doubler bit, and GetBaudRate then works with 16 instead of 32.
        SetRegBits(IsChecked(b.halfRateOff), DoublerReg(), b.doublerBit);
        UpdateStatus();
        RefreshPreview();
    });
    OnClicked(b.reception, [this] {
        SetRegBits(IsChecked(b.reception), b.scon0, kReceive);
        RefreshPreview();
    });
    OnClicked(b.configureTx, [this] { OnConfigureTimers(); });
    OnClicked(b.configureRx, [this] { OnConfigureTimers(); });
    OnClicked(b.statusIndicator, [this] { OnStatusIndicator(); });
}

void CSstaUartPage::OnStatusIndicator() {
    // This box stands for no register bit. Its state lives in the C and assembler text attached to
    // SCON0, and UpdateControls reads it back from cAfter, so clearing that text is what unticks
    // the box.
    if (Reg* scon = RegAt(b.scon0)) {
        const bool on = IsChecked(b.statusIndicator);
        scon->cAfter = on ? Lines({b.statusIndicatorC}) : CString();
        scon->asmAfter = on ? Lines({b.statusIndicatorAsm}) : CString();
        scon->alwaysEmit = on ? 1 : 0;
    }
    UpdateStatus();
    RefreshPreview();
}

void CSstaUartPage::AfterReset() {
    // The base class restores values only; the attached text is cleared here, over the same range.
    // Without the indicator box this page has added no text, and what is there stays.
    if (!b.statusIndicator) return;
    for (int pos = b.resetFirst; pos <= b.resetLast; ++pos)
        if (Reg* r = RegAt(pos)) {
            r->cAfter = r->asmAfter = CString();
            r->alwaysEmit = 0;
        }
}

BOOL CSstaUartPage::OnInitDialog() {
    CSerialPage::OnInitDialog();
    // The base class greys timer buttons by the context's Timers sheet; this page opens the one
    // from its binding, so it tests that instead.
    GreyUnless(b.runTimers, {b.configureTx, b.configureRx});
    return TRUE;
}

void CSstaUartPage::EnableItems(std::initializer_list<UINT> ids, bool enable) {
    for (UINT id : ids)
        if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(enable);
}

void CSstaUartPage::EnableTimerRadios(bool enable) {
    if (!HasTimerRadios()) return;
    for (int n = 0; n < 4; ++n) EnableItems({b.TxId(n), b.RxId(n)}, enable);
}

void CSstaUartPage::UpdateControls() {
    const int mode = GetRegValue(b.scon0) >> 6;
    CheckRadioButton(int(b.ModeId(0)), int(b.ModeId(3)), int(b.ModeId(mode)));
    const bool eightBit = mode == k8BitVariable, nineBit = mode >= k9BitFixed;
    EnableItems({b.stopIgnored, b.stopChecked}, eightBit);
    EnableItems({b.ninthIgnored, b.ninthChecked}, nineBit);
    // The synchronous and fixed modes take their rate from SYSCLK alone, so a choice of timer has
    // no effect there.
    EnableTimerRadios(mode == k8BitVariable || mode == k9BitVariable);
    const bool mp = TestRegBits(b.scon0, kMultiprocessor);
    CheckRadioButton(int(b.stopIgnored), int(b.stopChecked), int(mp ? b.stopChecked : b.stopIgnored));
    CheckRadioButton(int(b.ninthIgnored), int(b.ninthChecked), int(mp ? b.ninthChecked : b.ninthIgnored));
    const BYTE ssta = GetRegValue(b.ssta0);
    if (HasTimerRadios()) {
        CheckRadioButton(int(b.RxId(0)), int(b.RxId(3)), int(b.RxId(ssta & 0x03)));
        CheckRadioButton(int(b.TxId(0)), int(b.TxId(3)), int(b.TxId((ssta >> 2) & 0x03)));
    }
    SetCheck(b.reception, TestRegBits(b.scon0, kReceive));
    if (const Reg* scon = b.statusIndicator ? RegAt(b.scon0) : nullptr) SetCheck(b.statusIndicator, !scon->cAfter.IsEmpty());
    // Greyed in synchronous mode, but still showing its bit (a Reset clears it).
    SetCheck(b.halfRateOff, TestRegBits(DoublerReg(), b.doublerBit));
    if (mode == kSynchronous) EnableItems({b.halfRateOff}, false);
    // The refresh only reads: an imported doubler bit without Timer 1 stays.
    ApplyDoublerRule(false);
    UpdateStatus();
}

void CSstaUartPage::ApplyDoublerRule(bool clears) {
    if (!b.doublerFollowsTimer1 || (GetRegValue(b.scon0) >> 6) == kSynchronous) return;
    const BYTE ssta = GetRegValue(b.ssta0);
    // Field 0 means Timer 1, so the doubler applies while transmit or receive still uses it. SSTA0
    // 0x01 has receive on Timer 2 and transmit on Timer 1 and keeps the box; 0x05 has both on
    // Timer 2, so the box is unticked and greyed.
    const bool timer1 = (ssta & 0x03) == 0 || (ssta & 0x0C) == 0;
    if (!timer1) {
        // With `clears` false the box alone changes, and the register may still hold the bit.
        SetCheck(b.halfRateOff, false);
        if (clears) SetRegBits(FALSE, DoublerReg(), b.doublerBit);
    }
    EnableItems({b.halfRateOff}, timer1);
}

void CSstaUartPage::OnMode(int mode) {
    // The mode is stored first because ApplyDoublerRule and GetBaudRate read it back from SCON0.
    SetRegField(b.scon0, kModeMask, BYTE(mode << 6));
    if (mode == kSynchronous) {
        SetRegBits(FALSE, b.scon0, kMultiprocessor);
        CheckRadioButton(int(b.stopIgnored), int(b.stopChecked), int(b.stopIgnored));
        CheckRadioButton(int(b.ninthIgnored), int(b.ninthChecked), int(b.ninthIgnored));
        // Two family rules meet here. Where the doubler follows Timer 1, synchronous mode leaves
        // the bit as it is; elsewhere the bit is cleared, together with the low five bits of SSTA0
        // if the page has timer radios.
        if (!b.doublerFollowsTimer1) {
            if (HasTimerRadios()) SetRegField(b.ssta0, 0x1F, 0x00);
            SetRegBits(FALSE, DoublerReg(), b.doublerBit);
            SetCheck(b.halfRateOff, false);
        }
    }
    // Puts both choices back to 0, Timer 1, so a return to a variable-rate mode starts from there
    // and not from the former choice.
    if (HasTimerRadios() && (mode == kSynchronous || mode == k9BitFixed)) {
        SetRegField(b.ssta0, 0x0F, 0x00);
        CheckRadioButton(int(b.TxId(0)), int(b.TxId(3)), int(b.TxId(0)));
        CheckRadioButton(int(b.RxId(0)), int(b.RxId(3)), int(b.RxId(0)));
    }
    EnableItems({b.stopIgnored, b.stopChecked}, mode == k8BitVariable);
    EnableItems({b.ninthIgnored, b.ninthChecked}, mode >= k9BitFixed);
    EnableTimerRadios(mode == k8BitVariable || mode == k9BitVariable);
    // Must come before ApplyDoublerRule, which may grey the box again when Timer 1 isn't in use.
    EnableItems({b.halfRateOff}, mode != kSynchronous);
    ApplyDoublerRule();
    UpdateStatus();
    RefreshPreview();
}

// One bit backs both groups, so both always show the same choice.
void CSstaUartPage::SetMultiprocessor(bool on) {
    SetRegBits(on, b.scon0, kMultiprocessor);
    CheckRadioButton(int(b.stopIgnored), int(b.stopChecked), int(on ? b.stopChecked : b.stopIgnored));
    CheckRadioButton(int(b.ninthIgnored), int(b.ninthChecked), int(on ? b.ninthChecked : b.ninthIgnored));
    RefreshPreview();
}

int CSstaUartPage::GetBaudRate(bool transmit) const {
    const UINT s = Sysclk();
    const BYTE scon = GetRegValue(b.scon0), ssta = GetRegValue(b.ssta0);
    // The doubler bit halves the divisor. In the fixed mode this gives SYSCLK / 32 or SYSCLK / 64:
    // 24500000 Hz gives 765625 or 382812 baud.
    const UINT d = TestRegBits(DoublerReg(), b.doublerBit) ? 16 : 32;
    switch (scon >> 6) {
    case kSynchronous: return int(s / 12);
    case k9BitFixed: return int(s / (2 * d));
    default: break;
    }
    // With a T2CON the timer choice is there and not in SSTA0: bit 4 puts transmit and bit 5
    // receive on Timer 2, whose reload is the first table entry. With the bit clear the rate comes
    // from Timer 1 below.
    if (b.t2con >= 0 && (ValueAt(timerPeriph, b.t2con) & (transmit ? 0x10 : 0x20))) {
        const UINT reload = ValueAt(timerPeriph, b.rcaph[0]) * 256u + ValueAt(timerPeriph, b.rcapl[0]);
        return int(s / (b.reloadDivisor * (65536 - reload)));
    }
    // 0 is Timer 1, which has an 8-bit reload and a CKCON clock; 1 to 3 are Timers 2 to 4, with
    // 16-bit reloads and a clock choice of their own.
    const int timer = b.t2con >= 0 ? 0 : transmit ? (ssta >> 2) & 0x03 : ssta & 0x03;
    if (timer == 0) {
        const BYTE ckcon = ValueAt(timerPeriph, b.ckcon);
        const UINT clock = !b.timer1TwoWay                ? serialrate::Timer01Clock(s, External(), ckcon, b.timer1SysclkBit)
                           : (ckcon & b.timer1SysclkBit) ? s
                                                          : s / 12;
        // Example: 24500000 Hz undivided, TH1 0xF3 and the doubler set give 24500000 / (13 x 16) =
        // 117788 baud; with the doubler clear it is 58894.
        return int(clock / (UINT(256 - ValueAt(timerPeriph, b.th1)) * d));
    }
    const UINT clock = UINT(serialrate::TmrCfClock(s, External(), ValueAt(timerPeriph, b.tmrcf[timer - 1])));
    // The tables start with Timer 2, hence timer - 1. The doubler plays no part here and the
    // divisor is 16 throughout: 24500000 Hz undivided with reload 0xFFF3 leaves 13 counts and
    // gives 117788 baud.
    const UINT reload = ValueAt(timerPeriph, b.rcaph[timer - 1]) * 256u + ValueAt(timerPeriph, b.rcapl[timer - 1]);
    return int(clock / (16 * (65536 - reload)));
}

void CSstaUartPage::UpdateStatus() {
    SetDlgItemText(int(b.txRate), FormatString("%d", GetBaudRate(true)));
    SetDlgItemText(int(b.rxRate), FormatString("%d", GetBaudRate(false)));
    const CString name = b.name;
    SetDlgItemText(int(b.interruptText), name + (ValueBit(interruptPeriph, b.intReg, b.intMask)
                                                     ? " Interrupt is Enabled"
                                                     : " Interrupt is Disabled"));
    SetDlgItemText(int(b.crossbarText), name + (ValueBit(portIOPeriph, b.xbarReg, b.xbarMask)
                                                    ? " is Enabled on the Crossbar"
                                                    : " is Disabled on the Crossbar"));
}

void CSstaUartPage::OnConfigureTimers() {
    if (!b.runTimers) return;
    RunNestedDialog([this] { return b.runTimers(timerPeriph, interruptPeriph, portIOPeriph, periph); });
    UpdateDocumentTexts();
}

// =============================================================================================
// Templates

namespace {

using namespace dlg;

// Dialog units: the height of a group's title strip, the distance between rows, and the heights of
// a check box or radio row and of a push button. The y values below are built from them, so a
// change moves what lies beneath.
constexpr int kTitle = 12, kPitch = 12, kRowCy = 10, kButtonCy = 14;
// A group's one check box a unit lower, clear of the frame line under the title.
constexpr int kSingleTop = kTitle + 1;
constexpr DWORD kCentred = SS_CENTER;
// WS_GROUP on the first radio of a set separates it from the set before; without it, automatic
// radios would untick those of the neighbouring set.
constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP;
constexpr DWORD kRateStyle = ES_NUMBER | ES_AUTOHSCROLL | WS_DISABLED;
constexpr DWORD kHexStyle = ES_CENTER | ES_UPPERCASE | ES_AUTOHSCROLL;

struct Column {
    int x, cx;
    int Inner() const { return x + 8; }
    int InnerCx() const { return cx - 16; }
};

DlgItem GroupAt(const char* caption, std::vector<DlgItem> items, Column c, int y, int cy) {
    return At(Group(caption, std::move(items)), c.x, y, c.cx, cy);
}

// A group with a centred status text and a push button under it; returns the next free y.
int StatusGroup(std::vector<DlgItem>& out, const char* caption, UINT text, const char* initial, UINT button,
                const char* buttonText, Column c, int y, int textCy = 8, int bottom = 6, int gap = 4) {
    // With the defaults the group is 12 + 8 + 3 + 14 + 6 = 43 units high and the result is y + 47.
    // Two of these stand side by side when the caller passes the same y twice and keeps the second
    // result.
    const int top = y + kTitle;
    out.push_back(GroupAt(caption,
                          {At(Label(initial, text, kCentred), c.Inner(), top, c.InnerCx(), textCy),
                           At(Push(button, buttonText), c.Inner() + 8, top + textCy + 3, c.InnerCx() - 16, kButtonCy)},
                          c, y, kTitle + textCy + 3 + kButtonCy + bottom));
    return y + kTitle + textCy + 3 + kButtonCy + bottom + gap;
}

// "Multiprocessor Communications Enable": the stop-bit pair for 8-bit modes, the ninth-bit pair for
// 9-bit modes; returns the next free y.
int MultiprocessorGroup(std::vector<DlgItem>& items, const std::string& ri, UINT stopIgnored, UINT stopChecked,
                        UINT ninthIgnored, UINT ninthChecked, Column full, int y) {
    const std::string stopText = ri + " will only be activated if stop bit is logic level 1";
    const std::string ninthText = ri + " is set and an interrupt is generated only when the ninth bit is logic 1";
    // Offsets from `top` are fixed: the group is 83 units high and the returned y lies 87 further
    // down.
    const int x = full.Inner(), cx = full.InnerCx(), top = y + kTitle;
    items.push_back(GroupAt(
        "Multiprocessor Communications Enable",
        {At(Label("8 Bit UART - Checks for valid stop bit:"), x, top, cx, 8),
         At(Radio(stopIgnored, "Logic level of stop bit ignored", kFirstRadio), x + 8, top + 10, cx - 8, kRowCy),
         At(Radio(stopChecked, stopText.c_str(), BS_AUTORADIOBUTTON | BS_MULTILINE), x + 8, top + 21, cx - 8, kRowCy),
         At(Label("9 Bit UART - MP Comm Enable:"), x, top + 35, cx, 8),
         At(Radio(ninthIgnored, "Logic level of ninth bit is ignored", kFirstRadio), x + 8, top + 45, cx - 8, kRowCy),
         At(Radio(ninthChecked, ninthText.c_str(), BS_AUTORADIOBUTTON | BS_MULTILINE), x + 8, top + 56, cx - 8,
            kRowCy)},
        full, y, kTitle + 56 + kRowCy + 5));
    return y + kTitle + 56 + kRowCy + 5 + 4;
}

DlgTemplate Frame(UINT id, const char* caption, int cy) {
    DlgTemplate t;
    t.id = id;
    t.caption = caption;
    t.cx = 296;
    t.cy = cy;
    return t;
}

} // namespace

DlgTemplate UartTemplate(const UartBinding& b, UINT previewId, int cy) {
    const std::string n = std::to_string(b.number), name = "UART" + n, ri = "RI" + n;
    const std::string reception = "Enable " + name + " Reception", crossbar = name + " is Disabled on the Crossbar";
    DlgTemplate t = Frame(b.dialogId, name.c_str(), cy);
    auto& items = t.items;
    const Column l = {7, 138}, r = {151, 138}, full = {7, 282};

    // The groups have fixed heights, so y goes from 4 to 48, 135, 182 and 219, where the preview
    // starts. It gets the rest, cy - 226 units, so the caller's cy has to be larger than that.
    int y = 4;
    items.push_back(GroupAt("UART Mode",
                            {At(Radio(b.bit8, "8 Bit UART", kFirstRadio), l.Inner(), y + kTitle, l.InnerCx(), kRowCy),
                             At(Radio(b.bit9, "9 Bit UART"), l.Inner(), y + kTitle + kPitch, l.InnerCx(), kRowCy)},
                            l, y, kTitle + 2 * kPitch + 4));
    items.push_back(GroupAt("Receive Enable",
                            {At(Check(b.reception, reception.c_str(), BS_AUTOCHECKBOX | WS_GROUP), r.Inner(),
                                y + kTitle + 6, r.InnerCx(), kRowCy)},
                            r, y, kTitle + 2 * kPitch + 4));
    y += kTitle + 2 * kPitch + 8;

    const int x = full.Inner();
    y = MultiprocessorGroup(items, ri, b.stopIgnored, b.stopChecked, b.ninthIgnored, b.ninthChecked, full, y);

    StatusGroup(items, "UART Interrupt", b.interruptText, "UART Interrupt is Disabled", b.configureInterrupts,
                "Configure UART Interrupts", l, y);
    y = StatusGroup(items, "UART on the Crossbar", b.crossbarText, crossbar.c_str(),
                    b.configurePortIO, "Configure Port I/O", r, y);

    items.push_back(GroupAt("UART Baud Rate",
                            {At(Push(b.configureBaudRate, b.baudRateCaption ? b.baudRateCaption : "Configure UART Baud Rate", WS_GROUP), x, y + kTitle, 110,
                                kButtonCy),
                             At(Edit(b.baudRateBox, kRateStyle), x + 130, y + kTitle + 1, 60, 12),
                             At(Label("bps"), x + 194, y + kTitle + 3, 20, 8)},
                            full, y, kTitle + kButtonCy + 5));
    y += kTitle + kButtonCy + 5 + 6;
    items.push_back(At(Preview(previewId), 7, y, 282, t.cy - 7 - y));
    return t;
}

DlgTemplate SpiTemplate(const SpiBinding& s, UINT previewId) {
    const std::string n = s.name;
    const std::string enable = "Enable " + n, ckrLabel = n + "CKR Value (Hex)";
    DlgTemplate t = Frame(s.dialogId, s.name, 322);
    auto& items = t.items;
    const Column l = {7, 138}, r = {151, 138}, full = {7, 282};
    const int x = full.Inner(), cx = full.InnerCx();
    const int pairCy = kTitle + kRowCy + 5;
    // With the wire-mode group the preview starts at 256 and gets 59 of the 322 units; without it
    // everything below moves up by 53 and the preview grows by as much.
    int y = 4;
    const Column enableColumn = {7, 80}, modeColumn = {91, 198};
    items.push_back(GroupAt("SPI Enable",
                            {At(Check(s.enable, enable.c_str(), BS_AUTOCHECKBOX | WS_GROUP), enableColumn.Inner(),
                                y + kSingleTop, enableColumn.InnerCx(), kRowCy)},
                            enableColumn, y, pairCy + 11));
    items.push_back(GroupAt(s.modeGroup,
                            {At(Radio(s.slave, "Operate in Slave Mode", kFirstRadio), modeColumn.Inner(), y + kTitle,
                                modeColumn.InnerCx(), kRowCy),
                             At(Radio(s.master, "Operate in Master Mode"), modeColumn.Inner(), y + kTitle + 11,
                                modeColumn.InnerCx(), kRowCy)},
                            modeColumn, y, pairCy + 11));
    y += pairCy + 11 + 4;
    items.push_back(GroupAt(s.phaseGroup,
                            {At(Radio(s.firstEdge, "Data Centered on First Edge of SCK", kFirstRadio), x, y + kTitle,
                                cx, kRowCy),
                             At(Radio(s.secondEdge, "Data Centered on Second Edge of SCK"), x, y + kTitle + 11, cx,
                                kRowCy)},
                            full, y, pairCy + 11));
    y += pairCy + 11 + 4;
    const int half = full.InnerCx() / 2;
    items.push_back(GroupAt(s.polarityGroup,
                            {At(Radio(s.idleLow, "SCK Line Low in Idle State", kFirstRadio), x, y + kTitle, half - 4, kRowCy),
                             At(Radio(s.idleHigh, "SCK Line High in Idle State"), x + half, y + kTitle, half, kRowCy)},
                            full, y, pairCy));
    y += pairCy + 4;

    // Not BS_AUTORADIOBUTTON: OnWireMode may refuse a change and moves the mark itself. Automatic
    // buttons would have moved it already, and the comparison with the old mode would find no
    // difference.
    const DWORD wire = BS_RADIOBUTTON | BS_MULTILINE;
    const int top = y + kTitle;
    // A family without wire modes (threeWire 0) has no such group.
    if (s.threeWire) {
    items.push_back(GroupAt(s.wireGroup,
                            {At(Radio(s.threeWire, "3 Wire Slave or 3 Wire Master Mode", wire | WS_GROUP), x, top, 150,
                                kRowCy),
                             At(Radio(s.fourWireSlave, "4 Wire Slave or Multi Master Mode", wire), x, top + 11, 150, kRowCy),
                             At(Radio(s.singleMaster, "4 Wire Single Master Mode", wire), x, top + 22, 150, kRowCy),
                             At(Check(s.nss, "Set NSS Signal to 1", BS_AUTOCHECKBOX | WS_GROUP), x + 160, top + 22,
                                cx - 160, kRowCy)},
                            full, y, kTitle + 22 + kRowCy + 5));
    y += kTitle + 22 + kRowCy + 5 + 4;
    }

    items.push_back(GroupAt("Clock Rate for SPI",
                            {At(Edit(s.sckRate, kRateStyle), x, y + kTitle + 1, 56, 12),
                             At(Label("Hz"), x + 59, y + kTitle + 3, 12, 8),
                             At(Push(s.changeSck, "Change SCK"), x + 76, y + kTitle, 52, kButtonCy),
                             At(Label(ckrLabel.c_str()), x + 150, y + kTitle + 3, 76, 8),
                             At(Edit(s.ckrBox, kHexStyle), x + 230, y + kTitle + 1, 30, 12)},
                            full, y, kTitle + kButtonCy + 5));
    y += kTitle + kButtonCy + 5 + 4;

    StatusGroup(items, "SPI Interrupt", s.intText, (n + " Interrupt is Disabled").c_str(), s.configureInt,
                "Configure SPI Interrupts", l, y);
    y = StatusGroup(items, "SPI on the Crossbar", s.xbarText, (n + " is Disabled on the Crossbar").c_str(),
                    s.configurePortIO, "Configure Port I/O", r, y);
    y += 2;
    items.push_back(At(Preview(previewId), 7, y, 282, t.cy - 7 - y));
    return t;
}

// Two number boxes in groups on the left, OK, Cancel and "Change Clock Frequency" on the right.
DlgTemplate SckCalculatorTemplate(const SckCalculatorBinding& b) {
    auto box = [](const char* group, UINT id, DWORD style, int y) {
        return At(Group(group, {At(Edit(id, style), 15, y + 14, 84, 12), At(Label("Hz"), 103, y + 16, 18, 8)}), 7, y,
                  122, 31);
    };
    DlgTemplate d;
    d.id = b.dialogId;
    d.caption = b.caption;
    d.cx = 259;
    d.cy = 69;
    d.items = {box("SYSCLK Frequency", b.sysclkBox, ES_NUMBER | ES_AUTOHSCROLL | WS_DISABLED, 2),
               box(b.targetGroup, b.targetBox, ES_NUMBER | ES_AUTOHSCROLL, 36),
               At(Push(IDOK, "OK", BS_DEFPUSHBUTTON), 137, 16, 56, kButtonCy),
               At(Push(IDCANCEL, "Cancel"), 196, 16, 56, kButtonCy),
               At(Push(b.changeClock, "Change Clock Frequency"), 137, 49, 115, kButtonCy)};
    return d;
}

DlgTemplate SmbusTemplate(const SmbusBinding& b, UINT previewId) {
    const std::string name = b.name;
    std::string upper = name;
    // The cast is needed because std::toupper is undefined for the negative values that a plain
    // char can have. The upper-case name goes into the crossbar group's initial text.
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    // The slave address group takes 63 units. A page with the pin swap group has a shorter preview,
    // so that it fits a 1024 x 768 screen, of three lines.
    const int holdGroupCy = kTitle + kRowCy + 5;
    // The height is the sum of what the binding adds or removes. Example: a page with a slave
    // address and none of the other options is 319 high; its preview starts at 254 and is 58 high.
    // The extended hold group adds 17, as it needs 31 units in place of a row of 14. A change to a
    // group's height below has to be repeated here, or the preview takes the difference.
    DlgTemplate t = Frame(b.dialogId, b.name,
                          (b.startWindow || b.pinSwap ? 349 : 319) + (b.groupsByFunction ? 30 : 0) -
                              (b.slaveAddress ? 0 : 63) + (b.extendedHoldGroup ? holdGroupCy + 4 - (kPitch + 2) : 0) +
                              (b.pinSwapNote ? 10 : 0) - (b.pinSwap ? 26 : 0));
    auto& items = t.items;
    const Column l = {7, 138}, r = {151, 138}, full = {7, 282};
    const int x = full.Inner(), cx = full.InnerCx(), half = cx / 2;

    int y = 4;
    // The pin swap pages keep their groups closer, so that the preview shows three lines.
    const int gap = b.pinSwap ? 3 : 4, pad = b.pinSwap ? 3 : 5;
    const int right = x + half - 34, rightCx = half + 34;
    const CString initialTimeout = CString(b.timeoutTimer) + " overflows at 0 ms, NOT Configured Properly";
    const char* timeoutButton = b.timeoutButton ? b.timeoutButton : "Configure Timer 3";
    if (b.groupsByFunction) {
        const int boxCy = kTitle + kRowCy + 5;
        items.push_back(GroupAt((name + " Enable").c_str(),
                                {At(Check(b.enable, "Enable SMBus", BS_AUTOCHECKBOX | WS_GROUP), l.Inner(), y + kSingleTop,
                                    l.InnerCx(), kRowCy)},
                                l, y, boxCy));
        items.push_back(GroupAt((name + " Slave Inhibit").c_str(),
                                {At(Check(b.inhibitSlave, "Inhibit Slave", BS_AUTOCHECKBOX | WS_GROUP), r.Inner(),
                                    y + kSingleTop, r.InnerCx(), kRowCy)},
                                r, y, boxCy));
        y += boxCy + gap;
        const DlgItem hold = Check(b.extendedHold, "Enable SDA Extended Setup and Hold Times", BS_AUTOCHECKBOX | WS_GROUP);
        if (b.extendedHoldGroup) {
            items.push_back(GroupAt(b.extendedHoldGroup, {At(hold, x, y + kSingleTop, cx, kRowCy)}, full, y, holdGroupCy));
            y += holdGroupCy + gap;
        } else {
            items.push_back(At(hold, x, y, cx, kRowCy));
            y += kPitch + 2;
        }
        const int row = y + kTitle, statusRow = row + kButtonCy + 2, freeRow = statusRow + 8 + 3;
        items.push_back(GroupAt(
            "Timeout Detection",
            {At(Check(b.sclTimeout, "Enable SCL Timeout Detection", BS_AUTOCHECKBOX | WS_GROUP), x, row + 2, 150, kRowCy),
             At(Push(b.configureTimeoutTimer, timeoutButton), x + cx - 90, row, 90, kButtonCy),
             At(Label(initialTimeout, b.timeoutText, kCentred), x, statusRow, cx, 8),
             At(Check(b.freeTimeout, "Enable Free Timeout Detection", BS_AUTOCHECKBOX | WS_GROUP), x, freeRow, cx, kRowCy)},
            full, y, freeRow + kRowCy + 5 - y));
        y = freeRow + kRowCy + 5 + gap;
    } else {
        const int timeoutRow = y + kTitle + 2 * kPitch;
        items.push_back(GroupAt(
            "SMBus Configuration",
            {At(Check(b.enable, "Enable SMBus", BS_AUTOCHECKBOX | WS_GROUP), x, y + kTitle, half - 24, kRowCy),
             At(Check(b.inhibitSlave, "Inhibit Slave"), x, y + kTitle + kPitch, half - 24, kRowCy),
             At(Check(b.extendedHold, "Enable SDA Extended Setup and Hold Times"), right, y + kTitle, rightCx, kRowCy),
             At(Check(b.freeTimeout, "Enable Free Timeout Detection"), right, y + kTitle + kPitch, rightCx, kRowCy),
             At(Check(b.sclTimeout, "Enable SCL Timeout Detection"), x, timeoutRow + 2, 150, kRowCy),
             At(Push(b.configureTimeoutTimer, timeoutButton), x + cx - 90, timeoutRow, 90, kButtonCy),
             At(Label(initialTimeout, b.timeoutText, kCentred), x, timeoutRow + kButtonCy + 3, cx, 8)},
            full, y, timeoutRow + kButtonCy + 3 + 8 + 5 - y));
        y = timeoutRow + kButtonCy + 3 + 8 + 5 + 4;
    }

    const int sourceCy = kTitle + 4 * kPitch + 4, rateCy = kTitle + 38 + kButtonCy + 4;
    // The bit-rate column takes room from the clock-source column where the binding asks.
    const Column sl = {l.x, l.cx - b.rateColumnExtra}, sr = {r.x - b.rateColumnExtra, r.cx + b.rateColumnExtra};
    // Width moves between the two columns while their outer edges stay: an extra of 10 makes the
    // left one end at 135 instead of 145 and the right one start at 141 instead of 151.
    const int lx = sl.Inner(), lcx = sl.InnerCx(), rx = sr.Inner(), rcx = sr.InnerCx();
    std::vector<DlgItem> sources = {
        At(Radio(b.sourceFirst, "Timer 0 Overflow", kFirstRadio), lx, y + kTitle, lcx, kRowCy),
        At(Radio(b.sourceFirst + 1, b.source1Text), lx, y + kTitle + kPitch, lcx, kRowCy),
        At(Radio(b.sourceFirst + 2, "Timer 2 High Byte Overflow"), lx, y + kTitle + 2 * kPitch, lcx, kRowCy),
        At(Radio(b.sourceLast, "Timer 2 Low Byte Overflow"), lx, y + kTitle + 3 * kPitch, lcx, kRowCy)};
    std::vector<DlgItem> rate = {
        At(Label("Bit Rate from Clock Source:"), rx, y + kTitle, rcx, 8),
        At(Edit(b.bitRateBox, kRateStyle), rx + 20, y + kTitle + 10, 60, 12),
        At(Label("Hz"), rx + 84, y + kTitle + 12, 14, 8),
        // The time text uses the column's whole width: its longest form fills it.
        At(Label("Minimum SCL Low Time is ", b.minSclText, kCentred), sr.x + 2, y + kTitle + 26, sr.cx - 4, 8),
        At(Push(b.configureBitRate, ("Configure " + name + " Bit Rate").c_str()), rx + 8, y + kTitle + 38, rcx - 16,
           kButtonCy)};
    const std::string sourceGroup = name + " Clock Source Select";
    if (b.rateInSourceGroup) {
        sources.insert(sources.end(), rate.begin(), rate.end());
        items.push_back(GroupAt(sourceGroup.c_str(), std::move(sources), full, y, rateCy));
    } else {
        items.push_back(GroupAt(sourceGroup.c_str(), std::move(sources), sl, y, rateCy));
        items.push_back(GroupAt((name + " Bit Rate").c_str(), std::move(rate), sr, y, rateCy));
    }
    y += std::max(sourceCy, rateCy) + gap;

    StatusGroup(items, (name + " Interrupt").c_str(), b.interruptText, (name + " Interrupt is Disabled").c_str(),
                b.configureInterrupts,
                b.interruptsButton ? b.interruptsButton : ("Configure " + name + " Interrupts").c_str(), l, y, 8, pad + 1, gap);
    y = StatusGroup(items, (name + " on the Crossbar").c_str(), b.crossbarText,
                    (upper + " is Disabled on the Crossbar").c_str(), b.configurePortIO, "Configure Port I/O", r, y, 8,
                    pad + 1, gap);

    const int top = y + kTitle;
    // Without a slave address group the layout ends here: the start window and pin swap groups are
    // placed only after that group.
    if (!b.slaveAddress) {
        items.push_back(At(Preview(previewId), 7, y, 282, t.cy - 7 - y));
        return t;
    }
    std::vector<DlgItem> address = {
        At(Check(b.hardwareAck, "Enable Hardware Acknowledge", BS_AUTOCHECKBOX | WS_GROUP), x, top, cx, kRowCy),
        At(Radio(b.ignoreGeneralCall, "Ignore General Call Addr (0x00)", kFirstRadio), x, top + kPitch, half - 4, kRowCy),
        At(Radio(b.recognizeGeneralCall, "Recognize General Call Addr (0x00)"), x + half, top + kPitch, half, kRowCy),
        At(Label("Slave Address(es):"), x, top + 2 * kPitch + 5, 64, 8)};
    for (int bit = 0; bit < 7; ++bit) {
        // Buttons run from bit 7 on the left to bit 1 on the right, whichever way the family
        // numbers their ids: with bit 7 at 1000 and bit 1 at 1006 the ids go up, in the opposite
        // case down.
        const UINT id = b.addressBit7 < b.addressBit1 ? b.addressBit7 + UINT(bit) : b.addressBit7 - UINT(bit);
        // ToggleAddressButton relies on these being automatic three-state buttons. The first one
        // alone starts a group, so the seven belong together for the arrow keys.
        address.push_back(At(Check(id, "1", BS_AUTO3STATE | BS_PUSHLIKE | (bit == 0 ? DWORD(WS_GROUP) : DWORD(0))),
                             x + 70 + bit * 18, top + 2 * kPitch + 2, 15, 14));
    }
    items.push_back(GroupAt(b.groupsByFunction ? (name + " Slave Address").c_str() : "Slave Address and Mask",
                            std::move(address), full, y, kTitle + 2 * kPitch + 2 + 14 + pad));
    y += kTitle + 2 * kPitch + 2 + 14 + pad + gap;
    if (b.startWindow) {
        items.push_back(GroupAt((name + " Start Detection Window").c_str(),
                                {At(Label("Increase hold time requirement:"), x, y + kTitle + 2, 120, 8),
                                 At(Combo(b.startWindow, {"0-1 SYSCLKs", "2-3 SYSCLKs", "4-5 SYSCLKs", "8-9 SYSCLKs"},
                                          CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP),
                                    x + 124, y + kTitle, 80, 12)},
                                full, y, kTitle + 12 + 6));
        y += kTitle + 12 + 6 + 6;
    }
    if (b.pinSwap) {
        const int noteCy = b.pinSwapNote ? 10 : 0;
        std::vector<DlgItem> swap = {
            At(Check(b.pinSwap, "Enable pin swap", BS_AUTOCHECKBOX | WS_GROUP), x, y + kSingleTop, cx, kRowCy)};
        if (b.pinSwapNote) swap.push_back(At(Label(b.pinSwapNote), x, y + kSingleTop + kRowCy + 1, cx, 8));
        items.push_back(GroupAt(b.pinSwapGroup, std::move(swap), full, y, kTitle + kRowCy + pad + noteCy));
        y += kTitle + kRowCy + pad + noteCy + gap;
    }
    items.push_back(At(Preview(previewId), 7, y, 282, t.cy - 7 - y));
    return t;
}

DlgTemplate SmbusCrTemplate(const SmbusCrBinding& b, UINT previewId) {
    const std::string timer = b.timer, configure = "Configure " + timer,
                      initial = timer + " overflows at 0 ms, NOT Configured Properly";
    // The groups take the height down to 233, which leaves the preview 82 of the 322 units above
    // the bottom margin of 7.
    DlgTemplate t = Frame(b.dialogId, "SMBus", 322);
    auto& items = t.items;
    const Column l = {7, 138}, r = {151, 138}, full = {7, 282};
    const int x = full.Inner(), cx = full.InnerCx();
    int y = 4;
    items.push_back(GroupAt("SMBus Enable",
                            {At(Check(b.enable, "Enable SMBus", BS_AUTOCHECKBOX | WS_GROUP), x, y + kSingleTop, cx, kRowCy)},
                            full, y, kTitle + kRowCy + 5));
    y += kTitle + kRowCy + 5 + 4;
    int top = y + kTitle;
    items.push_back(GroupAt(
        "Timeout Detection",
        {At(Check(b.sclTimeout, "Enable SCL Timeout Detection", BS_AUTOCHECKBOX | WS_GROUP), x, top, cx, kRowCy),
         At(Label(initial.c_str(), b.timeoutText, kCentred), x, top + 13, cx, 8),
         At(Push(b.configureTimer, configure.c_str()), x + 80, top + 24, cx - 160, kButtonCy),
         At(Check(b.freeTimeout, "Enable Free Timeout Detection", BS_AUTOCHECKBOX | WS_GROUP), x, top + 42, cx, kRowCy)},
        full, y, kTitle + 42 + kRowCy + 5));
    y += kTitle + 42 + kRowCy + 5 + 4;
    top = y + kTitle;
    items.push_back(GroupAt(
        "SMBus Clock Rate",
        {At(Label("SMB0CR Value (Hex)"), x, top + 3, 72, 8), At(Edit(b.crBox, kHexStyle), x + 76, top + 1, 30, 12),
         At(Label("Bit Rate from SMB0CR:"), x + 118, top + 3, 80, 8),
         At(Edit(b.bitRateBox, kRateStyle), x + 200, top + 1, 48, 12), At(Label("Hz"), x + 252, top + 3, 14, 8),
         At(Label("SCL Low Time is ", b.lowTimeText, kCentred), x, top + 18, cx, 8),
         At(Label("SCL Low Time is ", b.highTimeText, kCentred), x, top + 29, cx, 8),
         At(Push(b.configureBitRate, "Configure SMBus Bit Rate"), x + 70, top + 41, cx - 140, kButtonCy)},
        full, y, kTitle + 41 + kButtonCy + 5));
    y += kTitle + 41 + kButtonCy + 5 + 4;
    StatusGroup(items, "SMBus Interrupt", b.interruptText, "SMBus Interrupt is Disabled", b.configureInterrupts,
                "Configure SMBus Interrupts", l, y);
    y = StatusGroup(items, "SMBus on the Crossbar", b.crossbarText, "SMBUS is Disabled on the Crossbar",
                    b.configurePortIO, "Configure Port I/O", r, y);
    y += 2;
    items.push_back(At(Preview(previewId), 7, y, 282, t.cy - 7 - y));
    return t;
}

DlgTemplate SstaUartTemplate(const SstaUartBinding& b, UINT previewId) {
    const std::string name = b.name;
    // The groups end at the same height whichever options the binding has, so the fixed 334 always
    // leaves the preview 59 units.
    DlgTemplate t = Frame(b.dialogId, b.name, 334);
    auto& items = t.items;
    const Column l = {7, 138}, r = {151, 138}, full = {7, 282};
    const int x = full.Inner();
    int y = 4;
    static const char* const kModes[4] = {"Synchronous Mode", "8 Bit UART, Variable Baud Rate",
                                          "9 Bit UART, Fixed Baud Rate", "9 Bit UART, Variable Baud Rate"};
    std::vector<DlgItem> modes;
    for (UINT n = 0; n < 4; ++n)
        modes.push_back(At(Radio(b.ModeId(int(n)), kModes[n], n ? BS_AUTORADIOBUTTON : kFirstRadio), l.Inner(),
                           y + kTitle + int(n) * 11, l.InnerCx(), kRowCy));
    const int modeCy = kTitle + 3 * 11 + kRowCy + 5;
    items.push_back(GroupAt("UART Mode", std::move(modes), l, y, modeCy));
    if (b.statusIndicator) {
        items.push_back(GroupAt("Receive Enable",
                                {At(Check(b.reception, ("Enable " + name + " Reception").c_str(), BS_AUTOCHECKBOX | WS_GROUP),
                                    r.Inner(), y + kTitle, r.InnerCx(), kRowCy),
                                 At(Check(b.statusIndicator, b.statusIndicatorText, BS_AUTOCHECKBOX | BS_MULTILINE),
                                    r.Inner(), y + kTitle + 12, r.InnerCx(), 26)},
                                r, y, modeCy));
    } else {
        items.push_back(GroupAt("Receive Enable",
                                {At(Check(b.reception, ("Enable " + name + " Reception").c_str(), BS_AUTOCHECKBOX | WS_GROUP),
                                    r.Inner(), y + kTitle + 12, r.InnerCx(), kRowCy)},
                                r, y, modeCy));
    }
    y += modeCy + 4;

    // Transmit and receive rows: label, Timer 1-4, rate box and "bps".
    std::vector<DlgItem> rate;
    const struct {
        const char* label;
        bool transmit;
        UINT box;
    } rows[2] = {{"Transmit:", true, b.txRate}, {b.receiveLabel, false, b.rxRate}};
    for (int row = 0; row < 2; ++row) {
        const int top = y + kTitle + row * 14;
        rate.push_back(At(Label(rows[row].label), x, top + 1, 34, 8));
        for (UINT n = 0; n < 4 && b.txFirst; ++n) {
            const std::string text = "Timer " + std::to_string(n + 1);
            rate.push_back(At(Radio(rows[row].transmit ? b.TxId(int(n)) : b.RxId(int(n)), text.c_str(), n ? BS_AUTORADIOBUTTON : kFirstRadio),
                              x + 36 + int(n) * 40, top, 38, kRowCy));
        }
        const int boxX = b.txFirst ? x + 198 : x + 40;
        rate.push_back(At(Edit(rows[row].box, kRateStyle), boxX, top - 1, 44, 12));
        rate.push_back(At(Label("bps"), boxX + 48, top + 1, 14, 8));
    }
    const int buttons = y + kTitle + 29;
    // Without timer radios one button opens the timers.
    if (b.txFirst) {
        rate.push_back(At(Push(b.configureTx, "Configure TX", WS_GROUP), x, buttons, 60, kButtonCy));
        rate.push_back(At(Push(b.configureRx, "Configure RX"), x + 64, buttons, 60, kButtonCy));
    } else {
        rate.push_back(At(Push(b.configureTx, "Configure Baud Rate", WS_GROUP), x, buttons, 90, kButtonCy));
    }
    // A text with a line break gets a multi-line box of 18 units that starts 4 higher than the
    // single-line one, so both stay centred against the buttons beside them.
    const bool twoLines = CString(b.doublerText).Find("\n") >= 0;
    rate.push_back(At(Check(b.halfRateOff, b.doublerText, BS_AUTOCHECKBOX | WS_GROUP | (twoLines ? DWORD(BS_MULTILINE) : 0)),
                      x + 136, twoLines ? buttons - 2 : buttons + 2, 120, twoLines ? 18 : kRowCy));
    const int rateCy = kTitle + 29 + kButtonCy + 5;
    items.push_back(GroupAt("UART Baud Rate", std::move(rate), full, y, rateCy));
    y += rateCy + 4;

    y = MultiprocessorGroup(items, b.riName, b.stopIgnored, b.stopChecked, b.ninthIgnored, b.ninthChecked, full, y);
    StatusGroup(items, "UART Interrupt", b.interruptText, (name + " Interrupt is Disabled").c_str(),
                b.configureInterrupts, "Configure UART Interrupts", l, y);
    y = StatusGroup(items, "UART on the Crossbar", b.crossbarText, (name + " is Disabled on the Crossbar").c_str(),
                    b.configurePortIO, "Configure Port I/O", r, y);
    y += 2;
    items.push_back(At(Preview(previewId), 7, y, 282, t.cy - 7 - y));
    return t;
}

} // namespace pages
