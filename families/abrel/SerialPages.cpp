#include "SerialPages.h"

#include "PageCommon.h"
#include "AbrelDocs.h"
#include "CalculatorTemplate.h"
#include "CrossbarPages.h"
#include "DeviceDlg.h"
#include "DeviceView.h"
#include "Host.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "TimerPages.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace abrel {

namespace {

const char* const kSpi1PageC = "    SFRPAGE   = SPI1_PAGE;\r\n";
const char* const kSpi1PageAsm = "    mov  SFRPAGE,   #SPI1_PAGE\r\n";

// Positions in the timers, interrupts and port I/O peripherals.
enum : int { kCkcon = 2, kTh0 = 5, kTh1 = 6, kTmr2rll = 8, kTmr2rlh = 9, kTmr3rll = 13, kTmr3rlh = 14 };
enum : int { kEie1 = 1, kEie2 = 3, kIe = 6 };
enum : int { kXbr0 = 12, kXbr1 = 13 };

// Calculator controls.
constexpr int kSysclkBox = 23420, kTargetSckBox = 23499, kChangeClock = 23424;

// The shared "Configure Port I/O" button.
constexpr UINT kConfigurePortIO = 23545;

int Warn(const char* text) { return ::MessageBox(nullptr, text, "", MB_OK | MB_ICONWARNING); }

// A register of another peripheral's copy; a missing copy or position reads 0.
BYTE PeriphValue(const Periph* p, int position) {
    if (!p || position < 0 || position >= int(p->regs.size())) return 0;
    return p->regs[size_t(position)].value;
}

bool PeriphBit(const Periph* p, int position, BYTE mask) { return (PeriphValue(p, position) & mask) != 0; }

UINT ClockValue(const int* clock) { return clock ? UINT(*clock) : 0; }

bool IsPagedPart() {
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    return doc && IsBriskoId(doc->deviceId);
}

// The "Port I/O" sheet with the crossbar page of the active view's resolution on the page's port
// I/O copy, read afresh from the document first. The crossbar page reads `spi` for NSS, or a
// fresh copy of the document's SPI when none is given. OK stores the copy into the document;
// Cancel puts the copy back as it was read.
INT_PTR RunPortIOSheet(Periph* portIO, Periph* spi) {
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    if (!doc || !portIO) return IDCANCEL;
    doc->GetPeripheral(portIO, kPortIO);
    const Periph before = *portIO;
    Periph localSpi;
    if (!spi) {
        doc->GetPeripheral(&localSpi, kSPI);
        spi = &localSpi;
    }
    CPortIOCrossbarHiresPropPage hires;
    CPortIOCrossbarLoresPropPage lores;
    auto* view = dynamic_cast<CDeviceView*>(CRegisterPageHelper::GetDeviceView());
    CCrossbarPage& page = view && view->highRes ? static_cast<CCrossbarPage&>(hires) : lores;
    page.periph = portIO;
    page.spiPeriph = spi;
    CDeviceDlg sheet("Port I/O");
    sheet.AddPage(&page);
    const INT_PTR result = sheet.DoModal();
    if (result == IDOK) {
        doc->SetPeripheral(portIO, kPortIO);
        doc->SetModifiedFlag();
    } else {
        *portIO = before;
    }
    return result;
}

void ResetRegisters(CRegisterPageHelper& helper, int first, int last) {
    for (int pos = first; pos <= last; ++pos)
        if (Reg* r = helper.RegAt(pos)) r->value = r->resetValue;
}

} // namespace

// =============================================================================================
// Rate arithmetic

namespace serialrate {

UINT SckRate(UINT sysclk, BYTE ckr) { return sysclk / (2u * ckr + 2u); }

long long SckRegisterValue(UINT sysclk, UINT target) {
    if (target == 0) return -1;
    return (long long)(sysclk / (2ull * target)) - 1;
}

int SmbusBitRate(UINT clock, BYTE reload) { return int(double(clock) / (256 - reload) / 3); }

double MinSclLowMs(UINT clock, BYTE reload) {
    if (clock == 0) return 0;
    return double(256 - reload) / clock * 1000;
}

double Timer3OverflowMs(UINT sysclk, bool onSysclk, int reload) {
    const double counts = 65535 - reload;
    const double clock = onSysclk ? double(sysclk) : sysclk * (1.0 / 12);
    return counts / clock * 1000;
}

bool Timer3At25ms(double ms) { return ms >= 24 && ms <= 26; }

} // namespace serialrate

// =============================================================================================
// UART0

namespace {

enum : UINT {
    kUart8Bit = 23348,
    kUart9Bit = 23349,
    kStopIgnored = 23406,
    kStopChecked = 23408,
    kNinthIgnored = 23410,
    kNinthChecked = 23412,
    kReception = 23413,
    kConfigureUartInterrupts = 23414,
    kConfigureBaudRate = 23416,
    kBaudRateBox = 23421,
    kUartInterruptText = 23507,
    kUartCrossbarText = 23543,
};
constexpr int kScon0 = 0;

} // namespace

IMPLEMENT_DYNCREATE(CUART0PropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CUART0PropPage, CPropertyPage)
ON_BN_CLICKED(kUart8Bit, &CUART0PropPage::On8BitUart)
ON_BN_CLICKED(kUart9Bit, &CUART0PropPage::On9BitUart)
ON_BN_CLICKED(kStopIgnored, &CUART0PropPage::OnStopBitIgnored)
ON_BN_CLICKED(kStopChecked, &CUART0PropPage::OnStopBitChecked)
ON_BN_CLICKED(kNinthIgnored, &CUART0PropPage::OnNinthBitIgnored)
ON_BN_CLICKED(kNinthChecked, &CUART0PropPage::OnNinthBitChecked)
ON_BN_CLICKED(kReception, &CUART0PropPage::OnEnableReception)
ON_BN_CLICKED(kConfigureBaudRate, &CUART0PropPage::OnConfigureBaudRate)
ON_BN_CLICKED(kConfigureUartInterrupts, &CUART0PropPage::OnConfigureUartInterrupts)
ON_BN_CLICKED(kConfigurePortIO, &CUART0PropPage::OnConfigurePortIO)
ON_COMMAND(kResetCommand, &CUART0PropPage::OnResetDefaults)
END_MESSAGE_MAP()

CUART0PropPage::CUART0PropPage() : CPropertyPage(23073) {}

BOOL CUART0PropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    pagedDevice = IsPagedPart();
    UpdateControls();
    return TRUE;
}

BOOL CUART0PropPage::OnSetActive() {
    UpdateControls();
    RefreshPreview();
    return CPropertyPage::OnSetActive();
}

void CUART0PropPage::OnOK() {
    SetLegacyPrefix(periph, pagedDevice);
    CPropertyPage::OnOK();
}

void CUART0PropPage::RefreshPreview() { SetDlgItemText(kPreview, GetCodePreview()); }

void CUART0PropPage::ShowMode(bool nineBit) {
    for (UINT id : {kStopIgnored, kStopChecked})
        if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(!nineBit);
    for (UINT id : {kNinthIgnored, kNinthChecked})
        if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(nineBit);
}

void CUART0PropPage::UpdateControls() {
    const bool nineBit = TestRegBits(kScon0, 0x80);
    CheckRadioButton(kUart8Bit, kUart9Bit, nineBit ? kUart9Bit : kUart8Bit);
    ShowMode(nineBit);
    const bool mp = TestRegBits(kScon0, 0x20);
    CheckRadioButton(kStopIgnored, kStopChecked, mp ? kStopChecked : kStopIgnored);
    CheckRadioButton(kNinthIgnored, kNinthChecked, mp ? kNinthChecked : kNinthIgnored);
    CheckDlgButton(kReception, TestRegBits(kScon0, 0x10) ? BST_CHECKED : BST_UNCHECKED);
    UpdateBaudRateDisplay();
    UpdateInterruptStatus();
    UpdateCrossbarStatus();
}

int CUART0PropPage::GetBaudRate() const {
    const UINT clock = timerrate::Timer01Clock(ClockValue(sysclk), ClockValue(externalFrequency),
                                               PeriphValue(timerPeriph, kCkcon), 0x08);
    return timerrate::UartBaudRate(clock, PeriphValue(timerPeriph, kTh1));
}

void CUART0PropPage::UpdateBaudRateDisplay() { SetDlgItemText(kBaudRateBox, FormatString("%d", GetBaudRate())); }

void CUART0PropPage::UpdateInterruptStatus() {
    SetDlgItemText(kUartInterruptText, PeriphBit(interruptPeriph, kIe, 0x10) ? "UART0 Interrupt is Enabled"
                                                                             : "UART0 Interrupt is Disabled");
}

void CUART0PropPage::UpdateCrossbarStatus() {
    SetDlgItemText(kUartCrossbarText, PeriphBit(portIOPeriph, kXbr0, 0x01) ? "UART0 is Enabled on the Crossbar"
                                                                           : "UART0 is Disabled on the Crossbar");
}

void CUART0PropPage::On8BitUart() {
    SetRegBits(FALSE, kScon0, 0x80);
    ShowMode(false);
    RefreshPreview();
}

void CUART0PropPage::On9BitUart() {
    SetRegBits(TRUE, kScon0, 0x80);
    ShowMode(true);
    RefreshPreview();
}

// One bit backs both groups, so both always show the same choice.
void CUART0PropPage::SetMultiprocessor(bool on) {
    SetRegBits(on, kScon0, 0x20);
    CheckRadioButton(kStopIgnored, kStopChecked, on ? kStopChecked : kStopIgnored);
    CheckRadioButton(kNinthIgnored, kNinthChecked, on ? kNinthChecked : kNinthIgnored);
    RefreshPreview();
}

void CUART0PropPage::OnStopBitIgnored() { SetMultiprocessor(false); }
void CUART0PropPage::OnStopBitChecked() { SetMultiprocessor(true); }
void CUART0PropPage::OnNinthBitIgnored() { SetMultiprocessor(false); }
void CUART0PropPage::OnNinthBitChecked() { SetMultiprocessor(true); }

void CUART0PropPage::OnEnableReception() {
    SetRegBits(IsDlgButtonChecked(kReception) == BST_CHECKED, kScon0, 0x10);
    RefreshPreview();
}

void CUART0PropPage::OnConfigureBaudRate() {
    if (RunNestedTimers(TimerPageKind::Timer1, timerPeriph, interruptPeriph, portIOPeriph) != IDOK) return;
    UpdateBaudRateDisplay();
    UpdateInterruptStatus();
    UpdateCrossbarStatus();
}

void CUART0PropPage::OnConfigureUartInterrupts() {
    if (RunNestedInterrupts(interruptPeriph) == IDOK) UpdateInterruptStatus();
}

void CUART0PropPage::OnConfigurePortIO() {
    if (RunPortIOSheet(portIOPeriph, nullptr) == IDOK) UpdateCrossbarStatus();
}

void CUART0PropPage::OnResetDefaults() {
    if (!ConfirmReset(*this)) return;
    ResetRegisters(*this, kScon0, kScon0);
    UpdateControls();
    RefreshPreview();
}

// =============================================================================================
// SPI0 and SPI1

namespace {

const SpiLayout kSpi0 = {0,     1,     2,     kIe,   0x40,  kXbr0, 0x02,  "SPI0",
                         23502, 23489, 23493, 23495, 23496, 23500, 23501, 23510, 23509,
                         23503, 23504, 23505, 23506, 23267, 23497, 23508, 23554, 23268};
const SpiLayout kSpi1 = {3,     4,     5,     kEie2, 0x08,  kXbr1, 0x40,  "SPI1",
                         23269, 23270, 23271, 23272, 23273, 23274, 23275, 23276, 23277,
                         23278, 23279, 23280, 23281, 23282, 23283, 23284, 23285, 23286};

constexpr BYTE kMaster = 0x40, kSecondEdge = 0x20, kIdleHigh = 0x10, kSpiEnable = 0x01, kWireMask = 0x0C,
               kNssHigh = 0x04;
constexpr BYTE kThreeWire = 0x00, kFourWireSlave = 0x04, kSingleMaster = 0x08;

const char* const kWireModeRefusal = "Error:\n\nTo change a wire mode, disable the  \nSPI in the Port I/O Dialog. Once "
                                     "it  \nis disabled you can change wire  \nmodes in the SPI Dialog. This is so  "
                                     "\nthe pins do not get misnumbered in  \nthe Crossbar.";

} // namespace

IMPLEMENT_DYNAMIC(CSPIPage, CPropertyPage)

BOOL CSPIPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    pagedDevice = IsPagedPart();
    UpdateControls();
    return TRUE;
}

BOOL CSPIPage::OnSetActive() {
    UpdateControls();
    SetDlgItemText(kPreview, GetCodePreview());
    return CPropertyPage::OnSetActive();
}

void CSPIPage::EnableItem(UINT id, BOOL enable) {
    if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(enable);
}

void CSPIPage::UpdateControls() {
    const SpiLayout& l = m_layout;
    if (TestRegBits(l.cfg, kMaster)) {
        CheckRadioButton(l.slave, l.master, l.master);
    } else {
        CheckRadioButton(l.slave, l.master, l.slave);
        EnableItem(l.singleMaster, FALSE);
        EnableItem(l.nss, FALSE);
    }
    CheckRadioButton(l.firstEdge, l.secondEdge, TestRegBits(l.cfg, kSecondEdge) ? l.secondEdge : l.firstEdge);
    CheckRadioButton(l.idleLow, l.idleHigh, TestRegBits(l.cfg, kIdleHigh) ? l.idleHigh : l.idleLow);
    CheckDlgButton(l.enable, TestRegBits(l.cn, kSpiEnable) ? BST_CHECKED : BST_UNCHECKED);
    switch (GetRegValue(l.cn) & kWireMask) {
    case kThreeWire:
        CheckRadioButton(l.threeWire, l.singleMaster, l.threeWire);
        EnableItem(l.nss, FALSE);
        CheckDlgButton(l.nss, BST_UNCHECKED);
        break;
    case kFourWireSlave:
        CheckRadioButton(l.threeWire, l.singleMaster, l.fourWireSlave);
        EnableItem(l.nss, FALSE);
        CheckDlgButton(l.nss, BST_UNCHECKED);
        break;
    case kSingleMaster:
        CheckRadioButton(l.threeWire, l.singleMaster, l.singleMaster);
        EnableItem(l.nss, TRUE);
        CheckDlgButton(l.nss, BST_UNCHECKED);
        break;
    default:
        CheckRadioButton(l.threeWire, l.singleMaster, l.singleMaster);
        CheckDlgButton(l.nss, BST_CHECKED);
        break;
    }
    SetDlgItemText(l.ckrBox, FormatRegField(l.ckr, 0xFF, 0));
    UpdateSfrPaging();
    UpdateSckDisplay();
    UpdateCrossbarStatus();
    UpdateInterruptStatus();
}

BOOL CSPIPage::CanChangeWireMode() const { return !PeriphBit(portIOPeriph, m_layout.xbarReg, m_layout.xbarMask); }

UINT CSPIPage::GetSckRate() const { return serialrate::SckRate(ClockValue(sysclk), GetRegValue(m_layout.ckr)); }

void CSPIPage::UpdateSckDisplay() { SetDlgItemText(m_layout.sckRate, FormatString("%d", int(GetSckRate()))); }

void CSPIPage::UpdateCrossbarStatus() {
    const bool on = PeriphBit(portIOPeriph, m_layout.xbarReg, m_layout.xbarMask);
    SetDlgItemText(m_layout.xbarText, CString(m_layout.name) + (on ? " is Enabled on the Crossbar"
                                                                   : " is Disabled on the Crossbar"));
}

void CSPIPage::UpdateInterruptStatus() {
    const bool on = PeriphBit(interruptPeriph, m_layout.intReg, m_layout.intMask);
    SetDlgItemText(m_layout.intText,
                   CString(m_layout.name) + (on ? " Interrupt is Enabled" : " Interrupt is Disabled"));
}

// The first changed register of each interface switches to its page: SPI0 on the legacy page,
// SPI1 on its own.
void CSPIPage::UpdateSfrPaging() {
    if (!pagedDevice || !periph) return;
    for (int pos = 0; pos <= 5; ++pos)
        if (Reg* r = RegAt(pos)) r->cBefore = r->asmBefore = "";
    auto mark = [&](int first, const char* c, const char* assembler) {
        for (int pos = first; pos < first + 3; ++pos) {
            Reg* r = RegAt(pos);
            if (r && r->value != r->resetValue) {
                r->cBefore = c;
                r->asmBefore = assembler;
                return;
            }
        }
    };
    mark(0, kLegacyPageC, kLegacyPageAsm);
    mark(3, kSpi1PageC, kSpi1PageAsm);
}

void CSPIPage::AfterChange() {
    UpdateSfrPaging();
    SetDlgItemText(kPreview, GetCodePreview());
}

void CSPIPage::OnEnable() {
    SetRegBits(IsDlgButtonChecked(int(m_layout.enable)) == BST_CHECKED, m_layout.cn, kSpiEnable);
    AfterChange();
}

void CSPIPage::OnSlaveMode() {
    const SpiLayout& l = m_layout;
    SetRegBits(FALSE, l.cfg, kMaster);
    if (GetCheckedRadioButton(l.threeWire, l.singleMaster) == int(l.singleMaster)) {
        SetRegField(l.cn, kWireMask, kFourWireSlave);
        CheckRadioButton(l.threeWire, l.singleMaster, l.fourWireSlave);
    }
    CheckDlgButton(l.nss, BST_UNCHECKED);
    EnableItem(l.singleMaster, FALSE);
    EnableItem(l.nss, FALSE);
    AfterChange();
}

void CSPIPage::OnMasterMode() {
    SetRegBits(TRUE, m_layout.cfg, kMaster);
    EnableItem(m_layout.singleMaster, TRUE);
    AfterChange();
}

void CSPIPage::OnFirstEdge() {
    SetRegBits(FALSE, m_layout.cfg, kSecondEdge);
    AfterChange();
}

void CSPIPage::OnSecondEdge() {
    SetRegBits(TRUE, m_layout.cfg, kSecondEdge);
    AfterChange();
}

void CSPIPage::OnIdleLow() {
    SetRegBits(FALSE, m_layout.cfg, kIdleHigh);
    AfterChange();
}

void CSPIPage::OnIdleHigh() {
    SetRegBits(TRUE, m_layout.cfg, kIdleHigh);
    AfterChange();
}

// Changes to or from three-wire move the NSS pin, so they wait until the SPI is off the crossbar.
void CSPIPage::OnWireMode(UINT id) {
    const SpiLayout& l = m_layout;
    const UINT before = UINT(GetCheckedRadioButton(l.threeWire, l.singleMaster));
    if (id == before) return;
    if ((id == l.threeWire || before == l.threeWire) && !CanChangeWireMode()) {
        MessageBox(kWireModeRefusal, "", MB_OK | MB_ICONWARNING);
        return;
    }
    if (id == l.threeWire) {
        SetRegField(l.cn, kWireMask, kThreeWire);
    } else if (id == l.fourWireSlave) {
        SetRegField(l.cn, kWireMask, kFourWireSlave);
    } else {
        SetRegField(l.cn, kWireMask, kSingleMaster);
        EnableItem(l.nss, TRUE);
    }
    if (before == l.singleMaster) {
        CheckDlgButton(l.nss, BST_UNCHECKED);
        EnableItem(l.nss, FALSE);
    }
    CheckRadioButton(l.threeWire, l.singleMaster, int(id));
    AfterChange();
}

void CSPIPage::OnNss() {
    SetRegBits(IsDlgButtonChecked(int(m_layout.nss)) == BST_CHECKED, m_layout.cn, kNssHigh);
    AfterChange();
}

void CSPIPage::OnChangeCkr() {
    CString text;
    GetDlgItemText(m_layout.ckrBox, text);
    if (!ValidateHex(text, 2)) SetDlgItemText(m_layout.ckrBox, text);
    GetDlgItemText(m_layout.ckrBox, text);
    SetRegField(m_layout.ckr, 0xFF, BYTE(HexToInt(text, 2)));
    UpdateSckDisplay();
    AfterChange();
}

void CSPIPage::OnChangeSck() {
    CCalculateSCKDlg dlg(nullptr);
    dlg.periph = periph;
    dlg.registerPosition = m_layout.ckr;
    dlg.sysclkHz = ClockValue(sysclk);
    if (dlg.DoModal() == IDOK) {
        SetDlgItemText(m_layout.ckrBox, FormatRegField(m_layout.ckr, 0xFF, 0));
        AfterChange();
    }
    UpdateSckDisplay();
    // The calculator's oscillator sheet may have stored the port I/O peripheral.
    CDeviceDocument* doc = GetDeviceDocument();
    if (doc && portIOPeriph) doc->GetPeripheral(portIOPeriph, kPortIO);
}

void CSPIPage::OnConfigureSpiInterrupts() {
    if (RunNestedInterrupts(interruptPeriph) == IDOK) UpdateInterruptStatus();
}

// The crossbar page sees the wire mode being edited here.
void CSPIPage::OnConfigurePortIO() {
    if (RunPortIOSheet(portIOPeriph, periph) == IDOK) UpdateCrossbarStatus();
}

void CSPIPage::OnResetDefaults() {
    if (!ConfirmReset(*this)) return;
    ResetRegisters(*this, 0, 5);
    UpdateControls();
    SetDlgItemText(kPreview, GetCodePreview());
}

#define SPI_PAGE_MESSAGE_MAP(theClass, l)                                                                      \
    BEGIN_MESSAGE_MAP(theClass, CSPIPage)                                                                      \
    ON_BN_CLICKED(l.enable, &CSPIPage::OnEnable)                                                               \
    ON_BN_CLICKED(l.slave, &CSPIPage::OnSlaveMode)                                                             \
    ON_BN_CLICKED(l.master, &CSPIPage::OnMasterMode)                                                           \
    ON_BN_CLICKED(l.firstEdge, &CSPIPage::OnFirstEdge)                                                         \
    ON_BN_CLICKED(l.secondEdge, &CSPIPage::OnSecondEdge)                                                       \
    ON_BN_CLICKED(l.idleLow, &CSPIPage::OnIdleLow)                                                             \
    ON_BN_CLICKED(l.idleHigh, &CSPIPage::OnIdleHigh)                                                           \
    ON_BN_CLICKED(l.threeWire, &CSPIPage::OnWireMode)                                                          \
    ON_BN_CLICKED(l.fourWireSlave, &CSPIPage::OnWireMode)                                                      \
    ON_BN_CLICKED(l.singleMaster, &CSPIPage::OnWireMode)                                                       \
    ON_BN_CLICKED(l.nss, &CSPIPage::OnNss)                                                                     \
    ON_EN_CHANGE(l.ckrBox, &CSPIPage::OnChangeCkr)                                                             \
    ON_BN_CLICKED(l.changeSck, &CSPIPage::OnChangeSck)                                                         \
    ON_BN_CLICKED(l.configureInt, &CSPIPage::OnConfigureSpiInterrupts)                                         \
    ON_BN_CLICKED(l.configurePortIO, &CSPIPage::OnConfigurePortIO)                                             \
    ON_COMMAND(kResetCommand, &CSPIPage::OnResetDefaults)                                                      \
    END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(CSPI0PropPage, CSPIPage)
SPI_PAGE_MESSAGE_MAP(CSPI0PropPage, kSpi0)
CSPI0PropPage::CSPI0PropPage() : CSPIPage(23057, kSpi0) {}

IMPLEMENT_DYNCREATE(CSPI1PropPage, CSPIPage)
SPI_PAGE_MESSAGE_MAP(CSPI1PropPage, kSpi1)
CSPI1PropPage::CSPI1PropPage() : CSPIPage(23064, kSpi1) {}

// =============================================================================================
// SCK calculator

BEGIN_MESSAGE_MAP(CCalculateSCKDlg, CDialog)
ON_BN_CLICKED(kChangeClock, &CCalculateSCKDlg::OnChangeClockFrequency)
END_MESSAGE_MAP()

void CCalculateSCKDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, kSysclkBox, sysclkHz);
    DDX_Text(dx, kTargetSckBox, targetSck);
}

void CCalculateSCKDlg::OnOK() {
    UpdateData(TRUE);
    if (sysclkHz == 0 || targetSck == 0) {
        Warn("Error: Invalid Input Values.");
    } else {
        const long long value = serialrate::SckRegisterValue(sysclkHz, targetSck);
        if (value < 0 || value > 255) {
            Warn("Error: Invalid SCK Value Using Current SYSCLK Frequency.");
        } else {
            registerValue = int(value);
            const char* name = registerPosition == 5 ? "SPI1CKR" : "SPI0CKR";
            const CString question = FormatString("Change %s Data to:\n\n %s = %02X", name, name, registerValue);
            if (::MessageBox(nullptr, question, "", MB_ICONQUESTION | MB_YESNO) == IDYES) {
                SetRegField(registerPosition, 0xFF, BYTE(registerValue));
                EndDialog(IDOK);
            }
        }
    }
    UpdateData(FALSE);
}

void CCalculateSCKDlg::OnChangeClockFrequency() {
    CDeviceDocument* doc = GetDeviceDocument();
    if (!doc || RunOscillatorsSheet(doc) != IDOK) return;
    sysclkHz = UINT(doc->clocks[0]);
    SetDlgItemText(kSysclkBox, FormatString("%d", doc->clocks[0]));
}

// =============================================================================================
// SMBus

namespace {

enum : UINT {
    kEnableSmbus = 23762,
    kInhibitSlave = 23763,
    kExtendedHold = 23764,
    kSclTimeout = 23765,
    kFreeTimeout = 23766,
    kSmbusCrossbarText = 23767,
    kConfigureTimer3 = 23768,
    kSmbusInterruptText = 23769,
    kConfigureBitRate = 23770,
    kConfigureSmbusInterrupts = 23771,
    kSourceTimer0 = 23772,
    kSourceTimer2Low = 23775,
    kBitRateBox = 23423,
    kMinSclText = 23776,
    kTimeoutText = 23726,
    kHardwareAck = 23712,
    kIgnoreGeneralCall = 23779,
    kRecognizeGeneralCall = 23780,
    kAddressBit7 = 23713,
    kAddressBit1 = 23719,
};
constexpr int kSmb0cf = 0, kSmb0adr = 1, kSmb0adm = 2;

// The address bit of a button: 23713 is bit 7, 23719 bit 1.
BYTE AddressMask(UINT id) { return BYTE(0x80 >> (id - kAddressBit7)); }

} // namespace

IMPLEMENT_DYNCREATE(CSMBusPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CSMBusPropPage, CPropertyPage)
ON_BN_CLICKED(kEnableSmbus, &CSMBusPropPage::OnEnableSmbus)
ON_BN_CLICKED(kInhibitSlave, &CSMBusPropPage::OnInhibitSlave)
ON_BN_CLICKED(kExtendedHold, &CSMBusPropPage::OnExtendedHold)
ON_BN_CLICKED(kFreeTimeout, &CSMBusPropPage::OnFreeTimeout)
ON_BN_CLICKED(kSclTimeout, &CSMBusPropPage::OnSclTimeout)
ON_CONTROL_RANGE(BN_CLICKED, kSourceTimer0, kSourceTimer2Low, &CSMBusPropPage::OnClockSource)
ON_BN_CLICKED(kHardwareAck, &CSMBusPropPage::OnHardwareAck)
ON_BN_CLICKED(kIgnoreGeneralCall, &CSMBusPropPage::OnIgnoreGeneralCall)
ON_BN_CLICKED(kRecognizeGeneralCall, &CSMBusPropPage::OnRecognizeGeneralCall)
ON_CONTROL_RANGE(BN_CLICKED, kAddressBit7, kAddressBit1, &CSMBusPropPage::OnAddressBit)
ON_BN_CLICKED(kConfigureBitRate, &CSMBusPropPage::OnConfigureBitRate)
ON_BN_CLICKED(kConfigureTimer3, &CSMBusPropPage::OnConfigureTimer3)
ON_BN_CLICKED(kConfigureSmbusInterrupts, &CSMBusPropPage::OnConfigureSmbusInterrupts)
ON_BN_CLICKED(kConfigurePortIO, &CSMBusPropPage::OnConfigurePortIO)
ON_COMMAND(kResetCommand, &CSMBusPropPage::OnResetDefaults)
END_MESSAGE_MAP()

CSMBusPropPage::CSMBusPropPage() : CPropertyPage(23086) {}

BOOL CSMBusPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    UpdateControls();
    pagedDevice = IsPagedPart();
    return TRUE;
}

BOOL CSMBusPropPage::OnSetActive() {
    UpdateTimeoutStatus();
    UpdateCrossbarStatus();
    UpdateBitRateDisplay();
    UpdateInterruptStatus();
    RefreshPreview();
    return CPropertyPage::OnSetActive();
}

void CSMBusPropPage::OnOK() {
    SetLegacyPrefix(periph, pagedDevice);
    CPropertyPage::OnOK();
}

void CSMBusPropPage::RefreshPreview() { SetDlgItemText(kPreview, GetCodePreview()); }

BYTE CSMBusPropPage::Timer(int position) const { return PeriphValue(timerPeriph, position); }

void CSMBusPropPage::EnableAddressControls(BOOL enable) {
    for (UINT id = kAddressBit7; id <= kAddressBit1; ++id)
        if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(enable);
    for (UINT id : {kIgnoreGeneralCall, kRecognizeGeneralCall})
        if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(enable);
}

void CSMBusPropPage::UpdateControls() {
    CheckDlgButton(kEnableSmbus, TestRegBits(kSmb0cf, 0x80) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kInhibitSlave, TestRegBits(kSmb0cf, 0x40) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kExtendedHold, TestRegBits(kSmb0cf, 0x10) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kFreeTimeout, TestRegBits(kSmb0cf, 0x04) ? BST_CHECKED : BST_UNCHECKED);
    const bool timeout = TestRegBits(kSmb0cf, 0x08);
    CheckDlgButton(kSclTimeout, timeout ? BST_CHECKED : BST_UNCHECKED);
    if (CWnd* w = GetDlgItem(kConfigureTimer3)) w->EnableWindow(timeout);
    if (timeout)
        UpdateTimeoutStatus();
    else
        SetDlgItemText(kTimeoutText, "");
    CheckRadioButton(kSourceTimer0, kSourceTimer2Low, int(kSourceTimer0 + (GetRegValue(kSmb0cf) & 0x03)));
    const bool ack = TestRegBits(kSmb0adm, 0x01);
    CheckDlgButton(kHardwareAck, ack ? BST_CHECKED : BST_UNCHECKED);
    CheckRadioButton(kIgnoreGeneralCall, kRecognizeGeneralCall,
                     TestRegBits(kSmb0adr, 0x01) ? kRecognizeGeneralCall : kIgnoreGeneralCall);
    for (UINT id = kAddressBit7; id <= kAddressBit1; ++id)
        LoadTriStateButton(id, kSmb0adr, kSmb0adm, AddressMask(id), AddressMask(id));
    EnableAddressControls(ack);
    UpdateTimeoutStatus();
    UpdateBitRateDisplay();
    UpdateInterruptStatus();
    UpdateCrossbarStatus();
}

void CSMBusPropPage::ShowMinSclLowTime(UINT clock, BYTE reload) {
    SetDlgItemText(kMinSclText, FormatString("Minimum SCL Low Time is %.4f ms", serialrate::MinSclLowMs(clock, reload)));
}

int CSMBusPropPage::GetBitRate(int source) {
    const BYTE ckcon = Timer(kCkcon);
    const UINT s = Sysclk(), external = ClockValue(externalFrequency);
    UINT clock;
    BYTE reload;
    switch (source) {
    case 0:
        clock = timerrate::Timer01Clock(s, external, ckcon, 0x04);
        reload = Timer(kTh0);
        break;
    case 1:
        clock = timerrate::Timer01Clock(s, external, ckcon, 0x08);
        reload = Timer(kTh1);
        break;
    case 2:
        clock = timerrate::Timer2ByteClock(s, (ckcon & 0x10) != 0);
        reload = Timer(kTmr2rll);
        break;
    case 3:
        clock = timerrate::Timer2ByteClock(s, (ckcon & 0x20) != 0);
        reload = Timer(kTmr2rlh);
        break;
    default: return 0;
    }
    ShowMinSclLowTime(clock, reload);
    return serialrate::SmbusBitRate(clock, reload);
}

void CSMBusPropPage::UpdateBitRateDisplay() {
    // SMB0CF bits 1-0: 2 is the Timer 2 high byte, 3 the low byte.
    static const int kSourceOfField[4] = {0, 1, 3, 2};
    const int rate = GetBitRate(kSourceOfField[GetRegValue(kSmb0cf) & 0x03]);
    SetDlgItemText(kBitRateBox, FormatString("%d", rate));
}

void CSMBusPropPage::UpdateTimeoutStatus() {
    const int reload = Timer(kTmr3rlh) * 256 + Timer(kTmr3rll);
    const double ms = serialrate::Timer3OverflowMs(Sysclk(), (Timer(kCkcon) & 0x40) != 0, reload);
    SetDlgItemText(kTimeoutText, serialrate::Timer3At25ms(ms)
                                     ? "Timer 3 overflows at 25 ms, Configured Properly"
                                     : "Timer 3 does not overflow at 25 ms, NOT Configured Properly");
}

void CSMBusPropPage::UpdateInterruptStatus() {
    SetDlgItemText(kSmbusInterruptText, PeriphBit(interruptPeriph, kEie1, 0x01) ? "SMBus Interrupt is Enabled"
                                                                                : "SMBus Interrupt is Disabled");
}

void CSMBusPropPage::UpdateCrossbarStatus() {
    SetDlgItemText(kSmbusCrossbarText, PeriphBit(portIOPeriph, kXbr0, 0x04) ? "SMBus is Enabled on the Crossbar"
                                                                            : "SMBus is Disabled on the Crossbar");
}

void CSMBusPropPage::LoadTriStateButton(UINT id, int valueReg, int maskReg, BYTE valueMask, BYTE maskMask) {
    CButton* button = static_cast<CButton*>(GetDlgItem(int(id)));
    if (!button) return;
    if (!TestRegBits(maskReg, maskMask)) {
        button->SetWindowText("X");
        button->SetCheck(BST_INDETERMINATE);
    } else if (TestRegBits(valueReg, valueMask)) {
        button->SetWindowText("1");
        button->SetCheck(BST_CHECKED);
    } else {
        button->SetWindowText("0");
        button->SetCheck(BST_UNCHECKED);
    }
}

void CSMBusPropPage::ToggleTriStateButton(UINT id, int valueReg, int maskReg, BYTE valueMask, BYTE maskMask) {
    CButton* button = static_cast<CButton*>(GetDlgItem(int(id)));
    if (!button) return;
    switch (button->GetCheck()) {
    case BST_UNCHECKED:
        button->SetWindowText("0");
        SetRegBits(FALSE, valueReg, valueMask);
        SetRegBits(TRUE, maskReg, maskMask);
        break;
    case BST_CHECKED:
        button->SetWindowText("1");
        SetRegBits(TRUE, valueReg, valueMask);
        SetRegBits(TRUE, maskReg, maskMask);
        break;
    default: {
        button->SetWindowText("X");
        const Reg* r = RegAt(valueReg);
        SetRegBits(r && (r->resetValue & valueMask), valueReg, valueMask);
        SetRegBits(FALSE, maskReg, maskMask);
        break;
    }
    }
}

void CSMBusPropPage::SetBit(int reg, UINT box, BYTE mask) {
    SetRegBits(IsDlgButtonChecked(int(box)) == BST_CHECKED, reg, mask);
    RefreshPreview();
}

void CSMBusPropPage::OnEnableSmbus() { SetBit(kSmb0cf, kEnableSmbus, 0x80); }
void CSMBusPropPage::OnInhibitSlave() { SetBit(kSmb0cf, kInhibitSlave, 0x40); }
void CSMBusPropPage::OnExtendedHold() { SetBit(kSmb0cf, kExtendedHold, 0x10); }
void CSMBusPropPage::OnFreeTimeout() { SetBit(kSmb0cf, kFreeTimeout, 0x04); }

void CSMBusPropPage::OnSclTimeout() {
    const bool on = IsDlgButtonChecked(kSclTimeout) == BST_CHECKED;
    SetRegBits(on, kSmb0cf, 0x08);
    if (on)
        UpdateTimeoutStatus();
    else
        SetDlgItemText(kTimeoutText, "");
    if (CWnd* w = GetDlgItem(kConfigureTimer3)) w->EnableWindow(on);
    RefreshPreview();
}

void CSMBusPropPage::OnClockSource(UINT id) {
    SetRegField(kSmb0cf, 0x03, BYTE(id - kSourceTimer0));
    UpdateBitRateDisplay();
    RefreshPreview();
}

void CSMBusPropPage::OnHardwareAck() {
    const bool on = IsDlgButtonChecked(kHardwareAck) == BST_CHECKED;
    EnableAddressControls(on);
    SetRegBits(on, kSmb0adm, 0x01);
    RefreshPreview();
}

void CSMBusPropPage::OnIgnoreGeneralCall() {
    SetRegField(kSmb0adr, 0x01, 0x00);
    RefreshPreview();
}

void CSMBusPropPage::OnRecognizeGeneralCall() {
    SetRegField(kSmb0adr, 0x01, 0x01);
    RefreshPreview();
}

void CSMBusPropPage::OnAddressBit(UINT id) {
    ToggleTriStateButton(id, kSmb0adr, kSmb0adm, AddressMask(id), AddressMask(id));
    RefreshPreview();
}

void CSMBusPropPage::OnConfigureBitRate() {
    static const TimerPageKind kPageOfField[4] = {TimerPageKind::Timer0, TimerPageKind::Timer1,
                                                  TimerPageKind::Timer2, TimerPageKind::Timer2};
    // Reads the port I/O and interrupt copies back from the document whatever the result.
    RunNestedTimers(kPageOfField[GetRegValue(kSmb0cf) & 0x03], timerPeriph, interruptPeriph, portIOPeriph);
    UpdateBitRateDisplay();
    UpdateInterruptStatus();
    UpdateCrossbarStatus();
}

void CSMBusPropPage::OnConfigureTimer3() {
    if (RunNestedTimers(TimerPageKind::Timer3, timerPeriph, interruptPeriph, nullptr) == IDOK) UpdateTimeoutStatus();
}

void CSMBusPropPage::OnConfigureSmbusInterrupts() {
    if (RunNestedInterrupts(interruptPeriph) == IDOK) UpdateInterruptStatus();
}

void CSMBusPropPage::OnConfigurePortIO() {
    if (RunPortIOSheet(portIOPeriph, nullptr) == IDOK) UpdateCrossbarStatus();
}

void CSMBusPropPage::OnResetDefaults() {
    if (!ConfirmReset(*this)) return;
    ResetRegisters(*this, kSmb0cf, kSmb0adm);
    UpdateControls();
    RefreshPreview();
}

// =============================================================================================
// Templates

namespace {

using namespace dlg;

constexpr int kTitle = 12, kPitch = 12, kRowCy = 10, kButtonCy = 14;
constexpr DWORD kCentred = SS_CENTER;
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
                const char* buttonText, Column c, int y, int textCy = 8) {
    const int top = y + kTitle;
    out.push_back(GroupAt(caption,
                          {At(Label(initial, text, kCentred), c.Inner(), top, c.InnerCx(), textCy),
                           At(Push(button, buttonText), c.Inner() + 8, top + textCy + 3, c.InnerCx() - 16, kButtonCy)},
                          c, y, kTitle + textCy + 3 + kButtonCy + 6));
    return y + kTitle + textCy + 3 + kButtonCy + 6 + 4;
}

DlgTemplate Uart0Template() {
    DlgTemplate t;
    t.id = 23073;
    t.caption = "UART0";
    t.cx = 296;
    t.cy = 274;
    auto& items = t.items;
    const Column l = {7, 138}, r = {151, 138}, full = {7, 282};

    int y = 4;
    items.push_back(GroupAt("UART Mode",
                            {At(Radio(kUart8Bit, "8 Bit UART", kFirstRadio), l.Inner(), y + kTitle, l.InnerCx(), kRowCy),
                             At(Radio(kUart9Bit, "9 Bit UART"), l.Inner(), y + kTitle + kPitch, l.InnerCx(), kRowCy)},
                            l, y, kTitle + 2 * kPitch + 4));
    items.push_back(GroupAt("Receive Enable",
                            {At(Check(kReception, "Enable UART0 Reception", BS_AUTOCHECKBOX | WS_GROUP), r.Inner(),
                                y + kTitle + 6, r.InnerCx(), kRowCy)},
                            r, y, kTitle + 2 * kPitch + 4));
    y += kTitle + 2 * kPitch + 8;

    const int x = full.Inner(), cx = full.InnerCx(), top = y + kTitle;
    items.push_back(GroupAt(
        "Multiprocessor Communications Enable",
        {At(Label("8 Bit UART - Checks for valid stop bit:"), x, top, cx, 8),
         At(Radio(kStopIgnored, "Logic level of stop bit ignored", kFirstRadio), x + 8, top + 10, cx - 8, kRowCy),
         At(Radio(kStopChecked, "RI0 will only be activated if stop bit is logic level 1",
                  BS_AUTORADIOBUTTON | BS_MULTILINE),
            x + 8, top + 21, cx - 8, kRowCy),
         At(Label("9 Bit UART - MP Comm Enable:"), x, top + 35, cx, 8),
         At(Radio(kNinthIgnored, "Logic level of ninth bit is ignored", kFirstRadio), x + 8, top + 45, cx - 8, kRowCy),
         At(Radio(kNinthChecked, "RI0 is set and an interrupt is generated only when the ninth bit is logic 1",
                  BS_AUTORADIOBUTTON | BS_MULTILINE),
            x + 8, top + 56, cx - 8, kRowCy)},
        full, y, kTitle + 56 + kRowCy + 5));
    y += kTitle + 56 + kRowCy + 5 + 4;

    StatusGroup(items, "UART Interrupt", kUartInterruptText, "UART Interrupt is Disabled", kConfigureUartInterrupts,
                "Configure UART Interrupts", l, y);
    y = StatusGroup(items, "UART on the Crossbar", kUartCrossbarText, "UART0 is Disabled on the Crossbar",
                    kConfigurePortIO, "Configure Port I/O", r, y);

    items.push_back(GroupAt("UART Baud Rate",
                            {At(Push(kConfigureBaudRate, "Configure UART Baud Rate", WS_GROUP), x, y + kTitle, 110,
                                kButtonCy),
                             At(Edit(kBaudRateBox, kRateStyle), x + 130, y + kTitle + 1, 60, 12),
                             At(Label("bps"), x + 194, y + kTitle + 3, 20, 8)},
                            full, y, kTitle + kButtonCy + 5));
    y += kTitle + kButtonCy + 5 + 6;
    items.push_back(At(Preview(kPreview), 7, y, 282, t.cy - 7 - y));
    return t;
}

DlgTemplate SpiTemplate(UINT id, const SpiLayout& s) {
    const std::string n = s.name;
    const std::string enable = "Enable " + n, ckrLabel = n + "CKR Value (Hex)";
    DlgTemplate t;
    t.id = id;
    t.caption = s.name;
    t.cx = 296;
    t.cy = 322;
    auto& items = t.items;
    const Column l = {7, 138}, r = {151, 138}, full = {7, 282};
    const int x = full.Inner(), cx = full.InnerCx();
    const int pairCy = kTitle + kRowCy + 5;
    // Two radios side by side in a group.
    auto pair = [&](const char* caption, Column c, UINT a, const char* aText, UINT b, const char* bText, int y) {
        const int half = c.InnerCx() / 2;
        items.push_back(GroupAt(caption,
                                {At(Radio(a, aText, kFirstRadio), c.Inner(), y + kTitle, half - 4, kRowCy),
                                 At(Radio(b, bText), c.Inner() + half, y + kTitle, half, kRowCy)},
                                c, y, pairCy));
    };
    int y = 4;
    const Column enableColumn = {7, 80}, modeColumn = {91, 198};
    items.push_back(GroupAt("SPI Enable",
                            {At(Check(s.enable, enable.c_str(), BS_AUTOCHECKBOX | WS_GROUP), enableColumn.Inner(),
                                y + kTitle, enableColumn.InnerCx(), kRowCy)},
                            enableColumn, y, pairCy + 11));
    items.push_back(GroupAt("Master/Slave Mode",
                            {At(Radio(s.slave, "Operate in Slave Mode", kFirstRadio), modeColumn.Inner(), y + kTitle,
                                modeColumn.InnerCx(), kRowCy),
                             At(Radio(s.master, "Operate in Master Mode"), modeColumn.Inner(), y + kTitle + 11,
                                modeColumn.InnerCx(), kRowCy)},
                            modeColumn, y, pairCy + 11));
    y += pairCy + 11 + 4;
    items.push_back(GroupAt("Clock Phase",
                            {At(Radio(s.firstEdge, "Data Centered on First Edge of SCK", kFirstRadio), x, y + kTitle,
                                cx, kRowCy),
                             At(Radio(s.secondEdge, "Data Centered on Second Edge of SCK"), x, y + kTitle + 11, cx,
                                kRowCy)},
                            full, y, pairCy + 11));
    y += pairCy + 11 + 4;
    pair("Clock Polarity", full, s.idleLow, "SCK Line Low in Idle State", s.idleHigh, "SCK Line High in Idle State", y);
    y += pairCy + 4;

    const DWORD wire = BS_RADIOBUTTON | BS_MULTILINE;
    const int top = y + kTitle;
    items.push_back(GroupAt("Wire Mode",
                            {At(Radio(s.threeWire, "3 Wire Slave or 3 Wire Master Mode", wire | WS_GROUP), x, top, 150,
                                kRowCy),
                             At(Radio(s.fourWireSlave, "4 Wire Slave or Multi Master Mode", wire), x, top + 11, 150, kRowCy),
                             At(Radio(s.singleMaster, "4 Wire Single Master Mode", wire), x, top + 22, 150, kRowCy),
                             At(Check(s.nss, "Set NSS Signal to 1", BS_AUTOCHECKBOX | WS_GROUP), x + 160, top + 22,
                                cx - 160, kRowCy)},
                            full, y, kTitle + 22 + kRowCy + 5));
    y += kTitle + 22 + kRowCy + 5 + 4;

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
    items.push_back(At(Preview(kPreview), 7, y, 282, t.cy - 7 - y));
    return t;
}

DlgTemplate SckCalculatorTemplate() {
    return CalculatorTemplate(23058, "Calculate SCK", {"SYSCLK Frequency", kSysclkBox, ES_NUMBER | ES_AUTOHSCROLL | WS_DISABLED},
                              {"Target SCK Frequency", kTargetSckBox, ES_NUMBER | ES_AUTOHSCROLL});
}

DlgTemplate SmbusTemplate() {
    DlgTemplate t;
    t.id = 23086;
    t.caption = "SMBus";
    t.cx = 296;
    t.cy = 319;
    auto& items = t.items;
    const Column l = {7, 138}, r = {151, 138}, full = {7, 282};
    const int x = full.Inner(), cx = full.InnerCx(), half = cx / 2;

    int y = 4;
    const int right = x + half - 34, rightCx = half + 34, timeoutRow = y + kTitle + 2 * kPitch;
    items.push_back(GroupAt(
        "SMBus Configuration",
        {At(Check(kEnableSmbus, "Enable SMBus", BS_AUTOCHECKBOX | WS_GROUP), x, y + kTitle, half - 24, kRowCy),
         At(Check(kInhibitSlave, "Inhibit Slave"), x, y + kTitle + kPitch, half - 24, kRowCy),
         At(Check(kExtendedHold, "Enable SDA Extended Setup and Hold Times"), right, y + kTitle, rightCx, kRowCy),
         At(Check(kFreeTimeout, "Enable Free Timeout Detection"), right, y + kTitle + kPitch, rightCx, kRowCy),
         At(Check(kSclTimeout, "Enable SCL Timeout Detection"), x, timeoutRow + 2, 150, kRowCy),
         At(Push(kConfigureTimer3, "Configure Timer 3"), x + cx - 90, timeoutRow, 90, kButtonCy),
         At(Label("Timer 3 overflows at 0 ms, NOT Configured Properly", kTimeoutText, kCentred), x,
            timeoutRow + kButtonCy + 3, cx, 8)},
        full, y, timeoutRow + kButtonCy + 3 + 8 + 5 - y));
    y = timeoutRow + kButtonCy + 3 + 8 + 5 + 4;

    const int sourceCy = kTitle + 4 * kPitch + 4, rateCy = kTitle + 38 + kButtonCy + 4;
    const int lx = l.Inner(), lcx = l.InnerCx(), rx = r.Inner(), rcx = r.InnerCx();
    items.push_back(GroupAt("SMBus Clock Source Select",
                            {At(Radio(kSourceTimer0, "Timer 0 Overflow", kFirstRadio), lx, y + kTitle, lcx, kRowCy),
                             At(Radio(kSourceTimer0 + 1, "Timer 1 Overflow"), lx, y + kTitle + kPitch, lcx, kRowCy),
                             At(Radio(kSourceTimer0 + 2, "Timer 2 High Byte Overflow"), lx, y + kTitle + 2 * kPitch, lcx,
                                kRowCy),
                             At(Radio(kSourceTimer2Low, "Timer 2 Low Byte Overflow"), lx, y + kTitle + 3 * kPitch, lcx,
                                kRowCy)},
                            l, y, rateCy));
    items.push_back(GroupAt("SMBus Bit Rate",
                            {At(Label("Bit Rate from Clock Source:"), rx, y + kTitle, rcx, 8),
                             At(Edit(kBitRateBox, kRateStyle), rx + 20, y + kTitle + 10, 60, 12),
                             At(Label("Hz"), rx + 84, y + kTitle + 12, 14, 8),
                             At(Label("Minimum SCL Low Time is ", kMinSclText, kCentred), rx, y + kTitle + 26, rcx, 8),
                             At(Push(kConfigureBitRate, "Configure SMBus Bit Rate"), rx + 8, y + kTitle + 38, rcx - 16,
                                kButtonCy)},
                            r, y, rateCy));
    y += std::max(sourceCy, rateCy) + 4;

    StatusGroup(items, "SMBus Interrupt", kSmbusInterruptText, "SMBus Interrupt is Disabled", kConfigureSmbusInterrupts,
                "Configure SMBus Interrupts", l, y);
    y = StatusGroup(items, "SMBus on the Crossbar", kSmbusCrossbarText, "SMBUS is Disabled on the Crossbar",
                    kConfigurePortIO, "Configure Port I/O", r, y);

    const int top = y + kTitle;
    std::vector<DlgItem> address = {
        At(Check(kHardwareAck, "Enable Hardware Acknowledge", BS_AUTOCHECKBOX | WS_GROUP), x, top, cx, kRowCy),
        At(Radio(kIgnoreGeneralCall, "Ignore General Call Addr (0x00)", kFirstRadio), x, top + kPitch, half - 4, kRowCy),
        At(Radio(kRecognizeGeneralCall, "Recognize General Call Addr (0x00)"), x + half, top + kPitch, half, kRowCy),
        At(Label("Slave Address(es):"), x, top + 2 * kPitch + 5, 64, 8)};
    for (UINT id = kAddressBit7; id <= kAddressBit1; ++id)
        address.push_back(At(Check(id, "1", BS_AUTO3STATE | BS_PUSHLIKE | (id == kAddressBit7 ? DWORD(WS_GROUP) : DWORD(0))),
                             x + 70 + int(id - kAddressBit7) * 18, top + 2 * kPitch + 2, 15, 14));
    items.push_back(GroupAt("Slave Address and Mask", std::move(address), full, y, kTitle + 2 * kPitch + 2 + 14 + 5));
    y += kTitle + 2 * kPitch + 2 + 14 + 5 + 6;
    items.push_back(At(Preview(kPreview), 7, y, 282, t.cy - 7 - y));
    return t;
}

} // namespace

void AddSerialTemplates(CResourceModule& module) {
    module.AddDialog(Uart0Template());
    module.AddDialog(SpiTemplate(23057, kSpi0));
    module.AddDialog(SpiTemplate(23064, kSpi1));
    module.AddDialog(SckCalculatorTemplate());
    module.AddDialog(SmbusTemplate());
}

} // namespace abrel
