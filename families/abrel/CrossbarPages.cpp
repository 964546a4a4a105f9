#include "CrossbarPages.h"

#include "PageCommon.h"
#include "DeviceDlg.h"
#include "DeviceView.h"
#include "Host.h"
#include "PortIOPaging.h"

#include <functional>

namespace abrel {

namespace {

enum : UINT {
    ID_UART0 = 23532,
    ID_SPI1 = 23533,
    ID_SPI0 = 23542,
    ID_SMBUS = 23534,
    ID_CP0 = 23535,
    ID_CP0A = 23578,
    ID_CP1 = 23536,
    ID_CP1A = 23589,
    ID_SYSCLK = 23539,
    ID_ECI = 23582,
    ID_T0 = 23583,
    ID_T1 = 23585,
    ID_ENABLE_XBAR = 23537,
    ID_WEAK_PULLUP = 23538,
    ID_GRID = 23531,
    ID_PREVIEW = 23368,
    ID_CP1_LABEL = 23795,
};

// The one-bit signals after SMBus, in priority order: box, register, mask.
struct OnePin {
    UINT box;
    int reg;
    BYTE mask;
};
const OnePin kComparatorsAndSysclk[] = {{ID_CP0, CCrossbarPage::kXbr0, 0x10},
                                        {ID_CP0A, CCrossbarPage::kXbr0, 0x20},
                                        {ID_CP1, CCrossbarPage::kXbr0, 0x40},
                                        {ID_CP1A, CCrossbarPage::kXbr0, 0x80},
                                        {ID_SYSCLK, CCrossbarPage::kXbr0, 0x08}};
const OnePin kTimerInputs[] = {
    {ID_ECI, CCrossbarPage::kXbr1, 0x08}, {ID_T0, CCrossbarPage::kXbr1, 0x10}, {ID_T1, CCrossbarPage::kXbr1, 0x20}};

CString PinName(int pin) { return FormatString("P%d.%d", pin / 8, pin % 8); }

} // namespace

const UINT CCrossbarPage::kSkipBox[24] = {23595, 23596, 23597, 23598, 23622, 23634, 23635, 23636,
                                          23569, 23570, 23571, 23572, 23573, 23574, 23575, 23576,
                                          23637, 23638, 23639, 23640, 23641, 23642, 23643, 23644};
const UINT CCrossbarPage::kModeButton[24] = {23540, 23541, 23544, 23546, 23549, 23551, 23553, 23555,
                                             23557, 23559, 23560, 23562, 23577, 23586, 23587, 23588,
                                             23561, 23563, 23564, 23565, 23566, 23567, 23568, 23584};
const UINT CCrossbarPage::kOutputButton[24] = {23599, 23600, 23601, 23602, 23603, 23604, 23605, 23606,
                                               23607, 23608, 23609, 23610, 23611, 23613, 23616, 23620,
                                               23623, 23625, 23627, 23629, 23630, 23631, 23632, 23633};
const UINT CCrossbarPage::kCexBox[6] = {23579, 23580, 23581, 23590, 23591, 23592};

IMPLEMENT_DYNAMIC(CCrossbarPage, CPropertyPage)
IMPLEMENT_DYNCREATE(CPortIOCrossbarHiresPropPage, CCrossbarPage)
IMPLEMENT_DYNCREATE(CPortIOCrossbarLoresPropPage, CCrossbarPage)

#define SIGNAL(id) ON_CONTROL_RANGE(BN_CLICKED, id, id, &CCrossbarPage::OnSignal)
#define SKIPS(a, b) ON_CONTROL_RANGE(BN_CLICKED, a, b, &CCrossbarPage::OnSkip)

BEGIN_MESSAGE_MAP(CCrossbarPage, CPropertyPage)
SIGNAL(ID_UART0)
SIGNAL(ID_SPI1)
SIGNAL(ID_SPI0)
SIGNAL(ID_SMBUS)
SIGNAL(ID_CP0)
SIGNAL(ID_CP0A)
SIGNAL(ID_CP1)
SIGNAL(ID_CP1A)
SIGNAL(ID_SYSCLK)
SIGNAL(ID_ECI)
SIGNAL(ID_T0)
SIGNAL(ID_T1)
ON_CONTROL_RANGE(BN_CLICKED, 23579, 23581, &CCrossbarPage::OnSignal)
ON_CONTROL_RANGE(BN_CLICKED, 23590, 23592, &CCrossbarPage::OnSignal)
SKIPS(23595, 23598)
SKIPS(23622, 23622)
SKIPS(23634, 23636)
SKIPS(23569, 23576)
SKIPS(23637, 23644)
ON_CONTROL_RANGE(BN_CLICKED, 23540, 23541, &CCrossbarPage::OnPinMode)
ON_CONTROL_RANGE(BN_CLICKED, 23544, 23544, &CCrossbarPage::OnPinMode)
ON_CONTROL_RANGE(BN_CLICKED, 23546, 23546, &CCrossbarPage::OnPinMode)
ON_CONTROL_RANGE(BN_CLICKED, 23549, 23549, &CCrossbarPage::OnPinMode)
ON_CONTROL_RANGE(BN_CLICKED, 23551, 23551, &CCrossbarPage::OnPinMode)
ON_CONTROL_RANGE(BN_CLICKED, 23553, 23553, &CCrossbarPage::OnPinMode)
ON_CONTROL_RANGE(BN_CLICKED, 23555, 23555, &CCrossbarPage::OnPinMode)
ON_CONTROL_RANGE(BN_CLICKED, 23557, 23557, &CCrossbarPage::OnPinMode)
ON_CONTROL_RANGE(BN_CLICKED, 23559, 23568, &CCrossbarPage::OnPinMode)
ON_CONTROL_RANGE(BN_CLICKED, 23577, 23577, &CCrossbarPage::OnPinMode)
ON_CONTROL_RANGE(BN_CLICKED, 23584, 23584, &CCrossbarPage::OnPinMode)
ON_CONTROL_RANGE(BN_CLICKED, 23586, 23588, &CCrossbarPage::OnPinMode)
ON_CONTROL_RANGE(BN_CLICKED, 23599, 23611, &CCrossbarPage::OnOutputMode)
ON_CONTROL_RANGE(BN_CLICKED, 23613, 23613, &CCrossbarPage::OnOutputMode)
ON_CONTROL_RANGE(BN_CLICKED, 23616, 23616, &CCrossbarPage::OnOutputMode)
ON_CONTROL_RANGE(BN_CLICKED, 23620, 23620, &CCrossbarPage::OnOutputMode)
ON_CONTROL_RANGE(BN_CLICKED, 23623, 23623, &CCrossbarPage::OnOutputMode)
ON_CONTROL_RANGE(BN_CLICKED, 23625, 23625, &CCrossbarPage::OnOutputMode)
ON_CONTROL_RANGE(BN_CLICKED, 23627, 23627, &CCrossbarPage::OnOutputMode)
ON_CONTROL_RANGE(BN_CLICKED, 23629, 23633, &CCrossbarPage::OnOutputMode)
ON_BN_CLICKED(ID_ENABLE_XBAR, &CCrossbarPage::OnEnableCrossbar)
ON_BN_CLICKED(ID_WEAK_PULLUP, &CCrossbarPage::OnWeakPullup)
ON_COMMAND(8888, &CCrossbarPage::OnResetDefaults)
END_MESSAGE_MAP()

CCrossbarPage::CCrossbarPage(UINT templateId) : CPropertyPage(templateId) {}

void CCrossbarPage::DoDataExchange(CDataExchange* dx) {
    CPropertyPage::DoDataExchange(dx);
    DDX_Control(dx, ID_GRID, grid);
}

BOOL CCrossbarPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    UpdateControls();
    return TRUE;
}

BOOL CCrossbarPage::OnSetActive() {
    UpdateControls();
    RefreshPreview();
    return CPropertyPage::OnSetActive();
}

void CCrossbarPage::OnOK() {
    AskToEnableCrossbar();
    WritePinTables();
    CPropertyPage::OnOK();
}

// ---------------------------------------------------------------------------------------------
// Part kinds and loading

CrossbarPartKind CCrossbarPage::Kind() const {
    if (kind16) return CrossbarPartKind::Kind16;
    if (kind16NoSpi1) return CrossbarPartKind::Kind16NoSpi1;
    if (kind17NoSpi1) return CrossbarPartKind::Kind17NoSpi1;
    if (kind24) return CrossbarPartKind::Kind24;
    if (kind16Port2) return CrossbarPartKind::Kind16Port2;
    if (kindPagedOdd) return CrossbarPartKind::KindPagedOdd;
    if (kindPagedEven) return CrossbarPartKind::KindPagedEven;
    return CrossbarPartKind::None;
}

void CCrossbarPage::SelectPartKind() {
    kind16 = kind16NoSpi1 = kind17NoSpi1 = kind24 = kind16Port2 = kindPagedOdd = kindPagedEven = 0;
    CDeviceDocument* doc = GetDeviceDocument();
    int id = doc ? doc->deviceId : 0;
    pinCount = 24; // parts outside the table: every pin
    if (id >= 230 && id <= 233) {
        kind16 = 1;
        pinCount = 16;
    } else if (id == 0x2000000 || id == 0x2000001) {
        kind16NoSpi1 = 1;
        pinCount = 16;
    } else if (id == 0x2000006 || id == 0x2000007) {
        kind17NoSpi1 = 1;
        pinCount = 17;
    } else if (id == 220 || id == 222) {
        kind24 = 1;
    } else if (id == 221 || id == 223) {
        kind16Port2 = 1;
        pinCount = 16;
    } else if (IsBriskoId(id)) {
        (id % 2 ? kindPagedOdd : kindPagedEven) = 1;
    }
}

BOOL CCrossbarPage::IsSPI0FourWire() const {
    return spiPeriph && kSpi0cn < int(spiPeriph->regs.size()) && (spiPeriph->regs[kSpi0cn].value & 0x0C) != 0;
}

BOOL CCrossbarPage::IsSPI1FourWire() const {
    return spiPeriph && kSpi1cn < int(spiPeriph->regs.size()) && (spiPeriph->regs[kSpi1cn].value & 0x0C) != 0;
}

void CCrossbarPage::LoadPeripheralCheck(int box, int reg, BYTE mask, int pins) {
    bool on = TestRegBits(reg, mask);
    CheckDlgButton(box, on ? BST_CHECKED : BST_UNCHECKED);
    if (on) neededPins += pins;
}

void CCrossbarPage::LoadSkipCheck(int box, int reg, BYTE mask, int pin) {
    bool on = TestRegBits(reg, mask);
    CheckDlgButton(box, on ? BST_CHECKED : BST_UNCHECKED);
    if (on) {
        ++skippedPins;
        if (pin >= 0 && pin < 24) skipPin[pin] = 1;
    }
}

static void SetCaption(CWnd* page, UINT id, const char* text) {
    if (CWnd* w = page->GetDlgItem(int(id))) w->SetWindowText(text);
}

void CCrossbarPage::LoadPinButtons() {
    for (int pin = 0; pin < 24; ++pin) {
        if (pin < 23 || IsPaged()) {
            bool digital = TestRegBits(kMdin + pin / 8, BYTE(1 << (pin % 8)));
            CheckDlgButton(int(kModeButton[pin]), digital);
            SetCaption(this, kModeButton[pin], digital ? "D" : "A");
        }
        bool pushPull = TestRegBits(kMdout + pin / 8, BYTE(1 << (pin % 8)));
        CheckDlgButton(int(kOutputButton[pin]), pushPull);
        SetCaption(this, kOutputButton[pin], pushPull ? "P" : "O");
    }
}

static void Show(CWnd* page, UINT id, bool show) {
    if (CWnd* w = page->GetDlgItem(int(id))) w->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

static void Enable(CWnd* page, UINT id, bool enable) {
    if (CWnd* w = page->GetDlgItem(int(id))) w->EnableWindow(enable);
}

void CCrossbarPage::UpdateControls() {
    SelectPartKind();
    Show(this, kSkipBox[23], IsPaged());
    Show(this, kModeButton[23], IsPaged());
    for (UINT legend : {23327u, 23861u, 23862u}) Show(this, legend, false);

    // Counters and tables from the registers.
    neededPins = skippedPins = 0;
    for (int pin = 0; pin < pinCount && pin < 24; ++pin) fixedPin[pin] = skipPin[pin] = 0;
    for (int& c : reservedColumn) c = 0;
    LoadPeripheralCheck(ID_UART0, kXbr0, 0x01, 2);
    LoadPeripheralCheck(ID_SPI1, kXbr1, 0x40, IsSPI1FourWire() ? 4 : 3);
    LoadPeripheralCheck(ID_SPI0, kXbr0, 0x02, IsSPI0FourWire() ? 4 : 3);
    LoadPeripheralCheck(ID_SMBUS, kXbr0, 0x04, 2);
    for (const OnePin& s : kComparatorsAndSysclk) LoadPeripheralCheck(int(s.box), s.reg, s.mask, 1);
    if (IsDlgButtonChecked(ID_UART0)) fixedPin[4] = fixedPin[5] = 1;
    if (IsDlgButtonChecked(ID_SPI1))
        for (int k = 0; k < (IsSPI1FourWire() ? 4 : 3); ++k) fixedPin[Spi1FirstPin() + k] = 1;
    int cex = GetRegValue(kXbr1) & 0x07;
    if (cex <= 6) {
        for (int k = 0; k < 6; ++k) CheckDlgButton(int(kCexBox[k]), k < cex);
        neededPins += cex;
    }
    for (const OnePin& s : kTimerInputs) LoadPeripheralCheck(int(s.box), s.reg, s.mask, 1);
    for (int pin = 0; pin < 23; ++pin) LoadSkipCheck(int(kSkipBox[pin]), kSkip + pin / 8, BYTE(1 << (pin % 8)), pin);
    if (IsPaged()) {
        LoadSkipCheck(int(kSkipBox[23]), kSkip + 2, 0x80, 23);
    } else {
        skipPin[23] = 1;
        ++skippedPins;
    }
    if (IsNoPort2())
        for (int c = 17; c <= 23; ++c) reservedColumn[c] = 1;
    if (IsDlgButtonChecked(ID_UART0)) {
        Enable(this, kSkipBox[4], false);
        Enable(this, kSkipBox[5], false);
    }
    if (IsDlgButtonChecked(ID_SPI1))
        for (int k = 0; k < (IsSPI1FourWire() ? 4 : 3); ++k) Enable(this, kSkipBox[Spi1FirstPin() + k], false);

    LoadPinButtons();
    CheckDlgButton(ID_ENABLE_XBAR, TestRegBits(kXbr2, 0x40));
    CheckDlgButton(ID_WEAK_PULLUP, TestRegBits(kXbr2, 0x80));
    UpdateUartEnable();
    UpdateSpi1Enable();

    if (IsNoPort2())
        for (int pin = 16; pin < 23; ++pin) {
            Show(this, kModeButton[pin], false);
            Show(this, kSkipBox[pin], false);
            Show(this, kOutputButton[pin], false);
        }
    if (IsNoSpi1())
        for (UINT id : {ID_CP1, ID_CP1A, ID_SPI1, ID_CP1_LABEL}) Enable(this, id, false);

    UpdateSignalEnables();
    UpdateGrid();
}

void CCrossbarPage::UpdateUartEnable() {
    Enable(this, ID_UART0, !IsDlgButtonChecked(int(kSkipBox[4])) && !IsDlgButtonChecked(int(kSkipBox[5])));
}

void CCrossbarPage::UpdateSpi1Enable() {
    if (IsNoSpi1()) return;
    // The paged parts test all of P2.0 to P2.3; the others test P1.3 only in 4-wire mode.
    int pins = IsPaged() || IsSPI1FourWire() ? 4 : 3;
    bool anySkipped = false;
    for (int k = 0; k < pins; ++k)
        if (IsDlgButtonChecked(int(kSkipBox[Spi1FirstPin() + k]))) anySkipped = true;
    Enable(this, ID_SPI1, !anySkipped);
}

// ---------------------------------------------------------------------------------------------
// Enables

void CCrossbarPage::UpdateSignalEnables() {
    int used = neededPins + skippedPins;
    if (used == pinCount)
        DisableUncheckedCheckboxes();
    else if (used < pinCount)
        EnableAllCheckboxes();
    CDeviceDocument* doc = GetDeviceDocument();
    if (doc && doc->deviceId == 0x2000007) {
        Enable(this, kSkipBox[14], false);
        Enable(this, kSkipBox[15], false);
    }
}

void CCrossbarPage::DisableUncheckedCheckboxes() {
    std::vector<UINT> boxes = {ID_UART0, ID_SPI1, ID_SPI0, ID_SMBUS, ID_CP0, ID_CP0A, ID_CP1, ID_CP1A, ID_SYSCLK,
                               ID_ECI,   ID_T0,   ID_T1};
    boxes.insert(boxes.end(), std::begin(kCexBox), std::end(kCexBox));
    boxes.insert(boxes.end(), std::begin(kSkipBox), std::begin(kSkipBox) + 23);
    for (UINT id : boxes)
        if (!IsDlgButtonChecked(int(id))) Enable(this, id, false);
}

void CCrossbarPage::EnableAllCheckboxes() {
    UpdateUartEnable();
    UpdateSpi1Enable();
    for (UINT id : {ID_SPI0, ID_SMBUS, ID_CP0, ID_CP0A, ID_SYSCLK}) Enable(this, id, true);
    if (!IsNoSpi1()) {
        Enable(this, ID_CP1, true);
        Enable(this, ID_CP1A, true);
    }
    Enable(this, kCexBox[0], true);
    for (int k = 1; k < 6; ++k) Enable(this, kCexBox[k], IsDlgButtonChecked(int(kCexBox[k - 1])) != 0);
    for (UINT id : {ID_ECI, ID_T0, ID_T1}) Enable(this, id, true);
    for (int pin = 0; pin < 4; ++pin) Enable(this, kSkipBox[pin], true);
    bool uart = IsDlgButtonChecked(ID_UART0) != 0;
    Enable(this, kSkipBox[4], !uart);
    Enable(this, kSkipBox[5], !uart);
    Enable(this, kSkipBox[6], true);
    Enable(this, kSkipBox[7], true);
    int first = Spi1FirstPin();
    if (IsNoSpi1()) {
        for (int pin = 8; pin < 12; ++pin) Enable(this, kSkipBox[pin], true);
    } else if (IsDlgButtonChecked(ID_SPI1)) {
        for (int k = 0; k < 3; ++k) Enable(this, kSkipBox[first + k], false);
        if (IsSPI1FourWire()) Enable(this, kSkipBox[first + 3], false);
    } else {
        for (int k = 0; k < 4; ++k) Enable(this, kSkipBox[first + k], true);
    }
    if (IsPaged())
        for (int pin = 8; pin < 12; ++pin) Enable(this, kSkipBox[pin], true);
    for (int pin = 12; pin < 16; ++pin) Enable(this, kSkipBox[pin], true);
    if (!IsNoPort2()) {
        bool spi1Held = IsPaged() && IsDlgButtonChecked(ID_SPI1);
        for (int pin = 16; pin < 23; ++pin) {
            bool held = spi1Held && pin < 16 + (IsSPI1FourWire() ? 4 : 3);
            if (!held) Enable(this, kSkipBox[pin], true);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Handlers

void CCrossbarPage::TogglePeripheral(int box, int reg, BYTE mask, int pins) {
    if (IsDlgButtonChecked(box)) {
        neededPins += pins;
        if (neededPins + skippedPins > pinCount) {
            CheckDlgButton(box, BST_UNCHECKED);
            neededPins -= pins;
            return;
        }
        SetRegBits(TRUE, reg, mask);
    } else {
        neededPins -= pins;
        SetRegBits(FALSE, reg, mask);
    }
}

void CCrossbarPage::ToggleSkip(int box, int reg, BYTE mask, int pin) {
    if (IsDlgButtonChecked(box)) {
        ++skippedPins;
        if (neededPins + skippedPins > pinCount) {
            CheckDlgButton(box, BST_UNCHECKED);
            --skippedPins;
            return;
        }
        skipPin[pin] = 1;
        SetRegBits(TRUE, reg, mask);
    } else {
        --skippedPins;
        skipPin[pin] = 0;
        SetRegBits(FALSE, reg, mask);
    }
}

void CCrossbarPage::OnSignal(UINT id) {
    int spi1Pins = IsSPI1FourWire() ? 4 : 3;
    switch (id) {
    case ID_UART0:
        TogglePeripheral(int(id), kXbr0, 0x01, 2);
        fixedPin[4] = fixedPin[5] = IsDlgButtonChecked(ID_UART0) ? 1 : 0;
        Enable(this, kSkipBox[4], !IsDlgButtonChecked(ID_UART0));
        Enable(this, kSkipBox[5], !IsDlgButtonChecked(ID_UART0));
        break;
    case ID_SPI1: {
        TogglePeripheral(int(id), kXbr1, 0x40, spi1Pins);
        bool on = IsDlgButtonChecked(ID_SPI1) != 0;
        for (int k = 0; k < spi1Pins; ++k) {
            fixedPin[Spi1FirstPin() + k] = on ? 1 : 0;
            Enable(this, kSkipBox[Spi1FirstPin() + k], !on);
        }
        break;
    }
    case ID_SPI0: TogglePeripheral(int(id), kXbr0, 0x02, IsSPI0FourWire() ? 4 : 3); break;
    case ID_SMBUS: TogglePeripheral(int(id), kXbr0, 0x04, 2); break;
    default: {
        bool handled = false;
        for (const OnePin* table : {std::begin(kComparatorsAndSysclk), std::begin(kTimerInputs)}) {
            size_t n = table == std::begin(kComparatorsAndSysclk) ? std::size(kComparatorsAndSysclk) : std::size(kTimerInputs);
            for (size_t i = 0; i < n; ++i)
                if (table[i].box == id) {
                    TogglePeripheral(int(id), table[i].reg, table[i].mask, 1);
                    handled = true;
                }
        }
        if (handled) break;
        // The PCA chain: CEXk is routed while the field is greater than k.
        for (int k = 0; k < 6; ++k) {
            if (kCexBox[k] != id) continue;
            SetRegField(kXbr1, 0x07, 0);
            if (IsDlgButtonChecked(int(id))) {
                ++neededPins;
                if (neededPins + skippedPins > pinCount) {
                    CheckDlgButton(int(id), BST_UNCHECKED);
                    --neededPins;
                    SetRegField(kXbr1, 0x07, BYTE(k));
                } else {
                    SetRegField(kXbr1, 0x07, BYTE(k + 1));
                    if (k < 5) Enable(this, kCexBox[k + 1], true);
                }
            } else {
                --neededPins;
                SetRegField(kXbr1, 0x07, BYTE(k));
                for (int j = k + 1; j < 6; ++j) {
                    if (IsDlgButtonChecked(int(kCexBox[j]))) {
                        CheckDlgButton(int(kCexBox[j]), BST_UNCHECKED);
                        --neededPins;
                    }
                    Enable(this, kCexBox[j], false);
                }
            }
        }
        break;
    }
    }
    AfterSignalChange();
}

void CCrossbarPage::OnSkip(UINT id) {
    int pin = 0;
    while (pin < 24 && kSkipBox[pin] != id) ++pin;
    if (pin == 24) return;
    ToggleSkip(int(id), kSkip + pin / 8, BYTE(1 << (pin % 8)), pin);
    if (pin == 4 || pin == 5) {
        if (IsDlgButtonChecked(int(id)))
            Enable(this, ID_UART0, false);
        else if (!IsDlgButtonChecked(int(kSkipBox[pin == 4 ? 5 : 4])))
            Enable(this, ID_UART0, true);
    }
    if (pin >= 8 && pin <= 11 && !IsNoSpi1()) {
        // On the paged parts these handlers look at the skip boxes of P2.0 to P2.3.
        int base = IsPaged() ? 16 : 8;
        int own = base + (pin - 8);
        if (IsDlgButtonChecked(int(kSkipBox[own]))) {
            Enable(this, ID_SPI1, false);
        } else {
            bool other = false;
            for (int k = 0; k < 4; ++k)
                if (base + k != own && IsDlgButtonChecked(int(kSkipBox[base + k]))) other = true;
            if (!other) Enable(this, ID_SPI1, true);
        }
    }
    AfterSignalChange();
}

void CCrossbarPage::OnPinMode(UINT id) {
    for (int pin = 0; pin < 24; ++pin)
        if (kModeButton[pin] == id) {
            bool on = IsDlgButtonChecked(int(id)) != 0;
            SetRegBits(on, kMdin + pin / 8, BYTE(1 << (pin % 8)));
            SetCaption(this, id, on ? "D" : "A");
        }
    AfterModeChange();
}

void CCrossbarPage::OnOutputMode(UINT id) {
    for (int pin = 0; pin < 24; ++pin)
        if (kOutputButton[pin] == id) {
            bool on = IsDlgButtonChecked(int(id)) != 0;
            SetRegBits(on, kMdout + pin / 8, BYTE(1 << (pin % 8)));
            SetCaption(this, id, on ? "P" : "O");
        }
    AfterModeChange();
}

void CCrossbarPage::OnEnableCrossbar() {
    SetRegBits(IsDlgButtonChecked(ID_ENABLE_XBAR), kXbr2, 0x40);
    AfterModeChange();
}

void CCrossbarPage::OnWeakPullup() {
    SetRegBits(IsDlgButtonChecked(ID_WEAK_PULLUP), kXbr2, 0x80);
    AfterModeChange();
}

void CCrossbarPage::OnResetDefaults() {
    if (MessageBox("Reset all registers to default for this peripheral?", "", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    for (int pos = 0; pos < 19; ++pos)
        if (Reg* r = RegAt(pos)) r->value = r->resetValue;
    EnableAllCheckboxes();
    UpdateControls();
    if (IsPaged() && periph) UpdateSfrPaging(*periph, PagingClearsP2Skip());
    RefreshPreview();
}

void CCrossbarPage::AfterSignalChange() {
    UpdateSignalEnables();
    UpdateGrid();
    AfterModeChange();
}

void CCrossbarPage::AfterModeChange() {
    if (IsPaged() && periph) UpdateSfrPaging(*periph, PagingClearsP2Skip());
    RefreshPreview();
}

void CCrossbarPage::RefreshPreview() { SetDlgItemText(ID_PREVIEW, GetCodePreview()); }

// ---------------------------------------------------------------------------------------------
// Grid

void CCrossbarPage::InitGrid() {
    ClearPinGrid(grid);
    long cols = grid.GetCols(0);
    for (long c = 1; c <= 24; ++c) grid.SetTextArray(c, c <= 8 ? "P0" : c <= 16 ? "P1" : "P2");
    grid.SetTextArray(cols, "Pin I/O");
    for (long c = 1; c <= 24; ++c) grid.SetTextArray(cols + c, FormatString("%ld", (c - 1) % 8));
    const char* labels[] = {"TX0",  "RX0", "SCK1", "MISO1", "MOSI1", IsSPI1FourWire() ? "NSS1" : "NSS1*",
                            "SCK0", "MISO0", "MOSI0", IsSPI0FourWire() ? "NSS0" : "NSS0*", "SDA", "SCL", "CP0",
                            "CP0A", "CP1",  "CP1A", "SYSCLK", "CEX0", "CEX1", "CEX2", "CEX3", "CEX4", "CEX5", "ECI",
                            "T0",   "T1"};
    for (long r = 0; r < 26; ++r) grid.SetTextArray((r + 2) * cols, labels[r]);
    grid.Refresh();
}

void CCrossbarPage::MarkCell(int row, int column) {
    grid.SetRow(row);
    grid.SetCol(column);
    grid.SetCellBackColor(kMarked);
}

void CCrossbarPage::PaintColumn(int column, COLORREF color) {
    for (int row = kFirstSignalRow; row <= kLastRow; ++row) {
        grid.SetRow(row);
        grid.SetCol(column);
        grid.SetCellBackColor(color);
    }
}

void CCrossbarPage::AssignPins(int& row, int& column, int count) {
    int placed = 0;
    // A loaded configuration may claim more pins than the part has: what does not fit stays unmarked.
    while (placed < count && column - 1 < std::min(pinCount, 24)) {
        int pin = column - 1;
        if (skipPin[pin] || fixedPin[pin]) {
            ++column;
            continue;
        }
        MarkCell(row, column);
        ++row;
        ++column;
        ++placed;
    }
    row += count - placed;
}

void CCrossbarPage::UpdateGrid() {
    grid.SetRedraw(FALSE);
    InitGrid();
    if (IsDlgButtonChecked(ID_UART0)) {
        MarkCell(2, 5);
        MarkCell(3, 6);
    }
    if (IsDlgButtonChecked(ID_SPI1)) {
        int column = Spi1FirstPin() + 1;
        for (int k = 0; k < 3; ++k) MarkCell(4 + k, column + k);
        if (IsSPI1FourWire()) MarkCell(7, column + 3);
    }
    int row = 8, column = 1;
    if (IsDlgButtonChecked(ID_SPI0)) {
        if (IsSPI0FourWire()) {
            AssignPins(row, column, 4);
        } else {
            AssignPins(row, column, 3);
            row += 1;
        }
    } else {
        row += 4;
    }
    if (IsDlgButtonChecked(ID_SMBUS))
        AssignPins(row, column, 2);
    else
        row += 2;
    std::vector<UINT> singles = {ID_CP0, ID_CP0A, ID_CP1, ID_CP1A, ID_SYSCLK};
    singles.insert(singles.end(), std::begin(kCexBox), std::end(kCexBox));
    singles.insert(singles.end(), {ID_ECI, ID_T0, ID_T1});
    for (UINT box : singles) {
        if (IsDlgButtonChecked(int(box)))
            AssignPins(row, column, 1);
        else
            row += 1;
    }
    for (int pin = 0; pin < std::min(pinCount, 24); ++pin)
        if (skipPin[pin]) PaintColumn(pin + 1, kSkippedColor);
    for (int c = 0; c < 24; ++c)
        if (reservedColumn[c]) PaintColumn(c, kAbsentColor);
    grid.SetRedraw(TRUE);
}

// ---------------------------------------------------------------------------------------------
// Pin table

static BYTE ValueAt(const Periph& p, int pos) { return pos >= 0 && pos < int(p.regs.size()) ? p.regs[size_t(pos)].value : 0; }

CString CCrossbarPage::GetOutputModeText(const Periph& port, int pin) const {
    return ValueAt(port, kMdout + pin / 8) & (1 << (pin % 8)) ? "Push-Pull,  " : "Open-Drain, ";
}

CString CCrossbarPage::GetInputModeText(const Periph& port, int pin) const {
    if (pin == 23 && !IsPaged()) return "Digital";
    return ValueAt(port, kMdin + pin / 8) & (1 << (pin % 8)) ? "Digital" : "Analog";
}

CString CCrossbarPage::GetPinTableLine(const Periph& port, int pin, int& walk, int asmFlag) const {
    CString marker = asmFlag ? "    ; " : "    // ";
    CString line = (pin == 8 || pin == 16) ? CString("\r\n") : CString();
    line += marker + PinName(pin);
    BYTE xbr0 = ValueAt(port, kXbr0), xbr1 = ValueAt(port, kXbr1);
    if (pin == 23 && !IsPaged()) return marker + "P2.7  -  Skipped,     ";
    if (ValueAt(port, kSkip + pin / 8) & (1 << (pin % 8))) return line + "  -  Skipped,     ";
    if (xbr0 & 0x01) {
        if (pin == 4) return marker + "P0.4  -  TX0 (UART0), ";
        if (pin == 5) return marker + "P0.5  -  RX0 (UART0), ";
    }
    if (xbr1 & 0x40) {
        static const char* const kSpi1[] = {"  -  SCK  (SPI1), ", "  -  MISO (SPI1), ", "  -  MOSI (SPI1), ",
                                            "  -  NSS  (SPI1), "};
        int k = pin - Spi1FirstPin();
        if (k >= 0 && k < (IsSPI1FourWire() ? 4 : 3)) return marker + PinName(pin) + kSpi1[k];
    }
    return line + GetNextSignalText(port, walk);
}

CString CCrossbarPage::GetNextSignalText(const Periph& port, int& s) const {
    BYTE xbr0 = ValueAt(port, kXbr0), xbr1 = ValueAt(port, kXbr1);
    int cex = xbr1 & 0x07;
    while (s < 20) {
        switch (s) {
        case 0:
            if (xbr0 & 0x02) {
                s = 1;
                return "  -  SCK  (SPI0), ";
            }
            s = 4;
            continue;
        case 1: s = 2; return "  -  MISO (SPI0), ";
        case 2: s = IsSPI0FourWire() ? 3 : 4; return "  -  MOSI (SPI0), ";
        case 3: s = 4; return "  -  NSS  (SPI0), ";
        case 4:
            if (xbr0 & 0x04) {
                s = 5;
                return "  -  SDA (SMBus), ";
            }
            s = 6;
            continue;
        case 5: s = 6; return "  -  SCL (SMBus), ";
        default: break;
        }
        int state = s++;
        switch (state) {
        case 6: if (xbr0 & 0x10) return "  -  CP0 (Cmp0),  "; break;
        case 7: if (xbr0 & 0x20) return "  -  CP0A (Cmp0), "; break;
        case 8: if (xbr0 & 0x40) return "  -  CP1 (Cmp1),  "; break;
        case 9: if (xbr0 & 0x80) return "  -  CP1A (Cmp1), "; break;
        case 10: if (xbr0 & 0x08) return "  -  SYSCLK,      "; break;
        case 17: if (xbr1 & 0x08) return "  -  ECI,         "; break;
        case 18: if (xbr1 & 0x10) return "  -  T0 (Timer0), "; break;
        case 19: if (xbr1 & 0x20) return "  -  T1 (Timer1), "; break;
        default:
            if (state >= 11 && state <= 16 && cex >= state - 10 && cex <= 6)
                return FormatString("  -  CEX%d (PCA),  ", state - 11);
            break;
        }
    }
    return "  -  Unassigned,  ";
}

CString CCrossbarPage::LegacyPageLine(int asmFlag) const {
    return asmFlag ? "    mov  SFRPAGE,   #LEGACY_PAGE\r\n" : "    SFRPAGE   = LEGACY_PAGE ;\r\n";
}

void CCrossbarPage::AskToEnableCrossbar() {
    auto changed = [&](int pos, BYTE mask) {
        Reg* r = RegAt(pos);
        return r && ((r->value ^ r->resetValue) & mask) != 0;
    };
    bool used = changed(kXbr0, 0xFF) || changed(kXbr1, 0xFF) || changed(kMdout, 0xFF) || changed(kMdout + 1, 0xFF) ||
                changed(kMdout + 2, 0xFF) || changed(kXbr2, 0x7F);
    if (!used || TestRegBits(kXbr2, 0x40)) return;
    if (MessageBox("You have enabled peripherals on the crossbar or set\n a pin to push-pull but have not enabled the "
                   "crossbar;\n would you like to do so now?",
                   "", MB_YESNO) == IDYES)
        SetRegBits(TRUE, kXbr2, 0x40);
}

void CCrossbarPage::WritePinTables() {
    if (!periph) return;
    for (int asmFlag = 0; asmFlag <= 1; ++asmFlag) {
        CString text;
        int walk = 0;
        for (int pin = 0; pin < std::min(pinCount, 24); ++pin)
            text += GetPinTableLine(*periph, pin, walk, asmFlag) + GetOutputModeText(*periph, pin) +
                    GetInputModeText(*periph, pin) + "\r\n";
        text += "\r\n";
        if (IsPaged()) text += LegacyPageLine(asmFlag);
        (asmFlag ? periph->asmPrefix : periph->cPrefix) = text;
    }
}

// ---------------------------------------------------------------------------------------------
// The nested sheet

INT_PTR RunNestedCrossbar(Periph* portIO) {
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    Periph spi;
    if (doc) doc->GetPeripheral(&spi, kSPI);
    CDeviceDlg sheet("Port I/O");
    CPortIOCrossbarHiresPropPage hires;
    CPortIOCrossbarLoresPropPage lores;
    auto* view = dynamic_cast<CDeviceView*>(CRegisterPageHelper::GetDeviceView());
    CCrossbarPage& page = view && view->highRes ? static_cast<CCrossbarPage&>(hires) : lores;
    page.periph = portIO;
    page.spiPeriph = &spi;
    sheet.AddPage(&page);
    INT_PTR result = sheet.DoModal();
    if (result == IDOK && doc) {
        doc->SetPeripheral(portIO, kPortIO);
        doc->SetModifiedFlag();
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// Template

void AddLoresTemplate(CResourceModule& module);

namespace {

// A framed picture whose pixels come from a rule.
BitmapResource FramedBitmap(UINT id, int cx, int cy, const std::function<COLORREF(int, int)>& pixel) {
    BitmapResource b{id, cx, cy, {}};
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            b.pixels.push_back(x == 0 || y == 0 || x == cx - 1 || y == cy - 1 ? RGB(0, 0, 0) : pixel(x, y));
    return b;
}

// The legend's colour samples and the four pictures of the visible quarter of the crossbar.
void AddCrossbarBitmaps(CResourceModule& module) {
    module.AddBitmap(FramedBitmap(23055, 16, 12, [](int, int) { return CCrossbarPage::kMarked; }));
    module.AddBitmap(FramedBitmap(23056, 16, 12, [](int, int) { return CCrossbarPage::kSkippedColor; }));
    constexpr int kCx = 43, kCy = 30;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const int h = quarter % 2, v = quarter / 2;
        module.AddBitmap(FramedBitmap(UINT(23020 + quarter), kCx, kCy, [=](int x, int y) {
            if (x == kCx / 2 || y == kCy / 2) return RGB(0, 0, 0);
            return (x > kCx / 2) == (h == 1) && (y > kCy / 2) == (v == 1) ? RGB(0, 0, 128) : RGB(255, 255, 255);
        }));
    }
}

} // namespace

void AddCrossbarTemplates(CResourceModule& module) {
    AddCrossbarBitmaps(module);
    AddLoresTemplate(module);
    using namespace dlg;
    DlgTemplate t;
    t.id = 23054;
    t.caption = "Priority Crossbar";
    t.cx = 556;
    t.cy = 390;
    auto& items = t.items;
    items.push_back(At(Group("Crossbar Priority Decoder Setup", {}), 7, 7, 542, 323));
    items.push_back(At(Grid(ID_GRID, 28, 25), 62, 20, 404, 276));
    items.push_back(At(Check(ID_UART0, "UART0"), 19, 46, 41, 8));
    items.push_back(At(Check(ID_SPI1, "SPI1"), 23, 76, 37, 8));
    items.push_back(At(Check(ID_SPI0, "SPI0"), 23, 115, 37, 8));
    items.push_back(At(Check(ID_SMBUS, "SMBus"), 25, 143, 35, 11));
    items.push_back(At(Label("CP0"), 34, 163, 14, 8));
    items.push_back(At(Check(ID_CP0, ""), 51, 158, 9, 9));
    items.push_back(At(Check(ID_CP0A, ""), 51, 168, 9, 9));
    items.push_back(At(Label("CP1", ID_CP1_LABEL), 34, 183, 14, 8));
    items.push_back(At(Check(ID_CP1, ""), 49, 179, 11, 9));
    items.push_back(At(Check(ID_CP1A, ""), 49, 188, 11, 9));
    items.push_back(At(Check(ID_SYSCLK, "SYSCLK"), 9, 198, 51, 10));
    items.push_back(At(Label("PCA"), 32, 232, 16, 8));
    const int cexY[6] = {208, 217, 227, 237, 247, 257};
    for (int k = 0; k < 6; ++k)
        items.push_back(k == 1 ? At(Check(CCrossbarPage::kCexBox[k], ""), 27, 217, 33, 9)
                               : At(Check(CCrossbarPage::kCexBox[k], ""), 49, cexY[k], 11, 9));
    items.push_back(At(Check(ID_ECI, "ECI"), 35, 267, 25, 9));
    items.push_back(At(Check(ID_T0, "Timer 0"), 21, 276, 39, 9));
    items.push_back(At(Check(ID_T1, "Timer 1"), 23, 286, 37, 10));
    items.push_back(At(Check(ID_ENABLE_XBAR, "Enable Crossbar", BS_AUTOCHECKBOX | BS_MULTILINE), 474, 15, 42, 22));
    items.push_back(At(Check(ID_WEAK_PULLUP, "Disable Weak Pull-Up", BS_AUTOCHECKBOX | BS_MULTILINE), 474, 36, 60, 20));
    items.push_back(At(Picture(23055), 474, 261, 10, 8));
    items.push_back(At(Label("Assigned"), 488, 261, 55, 8));
    items.push_back(At(Picture(23056), 474, 274, 10, 8));
    items.push_back(At(Label("Skipped"), 488, 274, 55, 8));
    items.push_back(At(Label("D - Digital\nA - Analog"), 474, 291, 70, 18));
    items.push_back(At(Label("O- Open Drain\nP - Push-Pull"), 474, 311, 70, 18));
    items.push_back(At(Label("Analog / Digital -->"), 38, 300, 62, 8));
    items.push_back(At(Label("Push-Pull / Open Drain -->"), 14, 309, 86, 8));
    items.push_back(At(Label("Pin Skip -->"), 60, 319, 40, 8));
    for (UINT legend : {23327u, 23861u, 23862u}) items.push_back(At(Label("P0.0 - VREF", legend), 474, 60, 70, 100));
    const int buttonX[24] = {101, 116, 132, 147, 162, 177, 192, 208, 223, 239, 254, 270,
                             285, 300, 315, 330, 346, 362, 378, 393, 408, 423, 438, 453};
    const int skipX[24] = {101, 117, 133, 147, 163, 178, 193, 209, 224, 240, 255, 271,
                           285, 301, 316, 331, 347, 363, 379, 394, 409, 423, 438, 453};
    for (int pin = 0; pin < 24; ++pin) {
        items.push_back(At(Check(CCrossbarPage::kModeButton[pin], "A", BS_AUTOCHECKBOX | BS_PUSHLIKE), buttonX[pin], 300, 9, 8));
        items.push_back(At(Check(CCrossbarPage::kOutputButton[pin], "O", BS_AUTOCHECKBOX | BS_PUSHLIKE), buttonX[pin], 309, 9, 8));
        items.push_back(At(Check(CCrossbarPage::kSkipBox[pin], ""), skipX[pin], 319, pin >= 22 ? 11 : 9, 8));
    }
    items.push_back(At(Preview(ID_PREVIEW), 7, 331, 542, 52));
    module.AddDialog(t);
}

} // namespace abrel

// ---------------------------------------------------------------------------------------------
// The low-resolution page: a quarter of the crossbar at a time, chosen by two scroll bars.

namespace abrel {

namespace {
enum : UINT { ID_HSCROLL = 23245, ID_VSCROLL = 23246, ID_PCA_LABEL = 23793 };
const UINT kRegionBitmaps[4] = {23250, 23247, 23248, 23249}; // (H, V) = (0,0), (1,0), (0,1), (1,1)
} // namespace

BEGIN_MESSAGE_MAP(CPortIOCrossbarLoresPropPage, CCrossbarPage)
ON_WM_HSCROLL()
ON_WM_VSCROLL()
END_MESSAGE_MAP()

void CPortIOCrossbarLoresPropPage::DoDataExchange(CDataExchange* dx) {
    CCrossbarPage::DoDataExchange(dx);
    DDX_Control(dx, ID_HSCROLL, horizontal);
    DDX_Control(dx, ID_VSCROLL, vertical);
}

void CPortIOCrossbarLoresPropPage::UpdateControls() {
    H = V = 0;
    horizontal.SetScrollRange(0, 1);
    horizontal.SetScrollPos(0);
    vertical.SetScrollRange(0, 1);
    vertical.SetScrollPos(0);
    CCrossbarPage::UpdateControls();
    ShowPeripheralChecks();
    ShowPortControls();
    ShowPortBitmap();
}

void CPortIOCrossbarLoresPropPage::ShowPeripheralChecks() {
    for (UINT id : {ID_UART0, ID_SPI1, ID_SPI0, ID_SMBUS, ID_CP0}) Show(this, id, V == 0);
    std::vector<UINT> second = {ID_CP0A, ID_CP1, ID_CP1A, ID_SYSCLK, ID_PCA_LABEL, ID_ECI, ID_T0, ID_T1};
    second.insert(second.end(), std::begin(kCexBox), std::end(kCexBox));
    for (UINT id : second) Show(this, id, V == 1);
}

void CPortIOCrossbarLoresPropPage::ShowPortControls() {
    auto showPin = [&](int pin, bool show) {
        Show(this, kModeButton[pin], show);
        Show(this, kOutputButton[pin], show);
        Show(this, kSkipBox[pin], show);
    };
    for (int pin = 0; pin < 24; ++pin) showPin(pin, false);
    if (H == 0) {
        for (int pin = 0; pin < 12; ++pin) showPin(pin, true);
    } else {
        for (int pin = 12; pin < 16; ++pin) showPin(pin, true);
        Show(this, kOutputButton[23], true);
        if (!IsNoPort2())
            for (int pin = 16; pin < 23; ++pin) showPin(pin, true);
        if (IsPaged()) {
            Show(this, kSkipBox[23], true);
            Show(this, kModeButton[23], true);
        }
    }
    for (UINT legend : {23327u, 23328u, 23861u}) Show(this, legend, false);
}

void CPortIOCrossbarLoresPropPage::ShowPortBitmap() {
    for (UINT id : kRegionBitmaps) Show(this, id, false);
    Show(this, kRegionBitmaps[H + 2 * V], true);
}

void CPortIOCrossbarLoresPropPage::UpdateSignalEnables() {
    int used = neededPins + skippedPins;
    if (used == pinCount) {
        DisableUncheckedCheckboxes();
        if (IsPaged() && !IsDlgButtonChecked(int(kSkipBox[23]))) Enable(this, kSkipBox[23], false);
    } else if (used < pinCount) {
        EnableAllCheckboxes();
    }
}

void CPortIOCrossbarLoresPropPage::EnableAllCheckboxes() {
    CCrossbarPage::EnableAllCheckboxes();
    if (IsPaged()) Enable(this, kSkipBox[23], true);
}

void CPortIOCrossbarLoresPropPage::InitGrid() {
    ClearPinGrid(grid);
    long cols = grid.GetCols(0);
    for (long c = 1; c <= 12; ++c) {
        int pin = c - 1 + 12 * H;
        grid.SetTextArray(c, FormatString("P%d", pin / 8));
        grid.SetTextArray(cols + c, FormatString("%d", pin % 8));
    }
    grid.SetTextArray(cols, "Pin I/O");
    const char* top[] = {"TX0",  "RX0",  "SCK1", "MISO1", "MOSI1", IsSPI1FourWire() ? "NSS1" : "NSS1*", "SCK0",
                         "MISO0", "MOSI0", IsSPI0FourWire() ? "NSS0" : "NSS0*", "SDA", "SCL", "CP0"};
    const char* bottom[] = {"CP0A", "CP1", "CP1A", "SYSCLK", "CEX0", "CEX1", "CEX2",
                            "CEX3", "CEX4", "CEX5", "ECI", "T0", "T1"};
    for (long r = 0; r < 13; ++r) grid.SetTextArray((r + 2) * cols, V ? bottom[r] : top[r]);
    grid.Refresh();
}

// Cells of the full layout are drawn where they fall into the visible quarter.
void CPortIOCrossbarLoresPropPage::MarkCell(int row, int column) {
    int c = column - 12 * H, r = row - 13 * V;
    if (c < 1 || c > 12 || r < 2 || r > 14) return;
    CCrossbarPage::MarkCell(r, c);
}

void CPortIOCrossbarLoresPropPage::PaintColumn(int column, COLORREF color) {
    int c = column - 12 * H;
    if (c < 1 || c > 12) return;
    for (int row = 2; row <= 14; ++row) {
        grid.SetRow(row);
        grid.SetCol(c);
        grid.SetCellBackColor(color);
    }
}

CString CPortIOCrossbarLoresPropPage::LegacyPageLine(int asmFlag) const {
    return asmFlag ? kLegacyPageAsm : kLegacyPageC;
}

static int NewScrollPosition(UINT code, UINT pos, int current) {
    switch (code) {
    case SB_LINEDOWN:
    case SB_PAGEDOWN:
    case SB_BOTTOM: return 1;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return int(pos) > 0 ? 1 : 0;
    case SB_LINEUP:
    case SB_PAGEUP:
    case SB_TOP: return 0;
    default: return current;
    }
}

void CPortIOCrossbarLoresPropPage::OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
    if (code == SB_ENDSCROLL) return;
    UpdateData(TRUE);
    H = NewScrollPosition(code, pos, H);
    horizontal.SetScrollPos(H);
    UpdateData(FALSE);
    ShowPortBitmap();
    ShowPortControls();
    EnableAllCheckboxes();
    UpdateSignalEnables();
    UpdateGrid();
}

void CPortIOCrossbarLoresPropPage::OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
    if (code == SB_ENDSCROLL) return;
    UpdateData(TRUE);
    V = NewScrollPosition(code, pos, V);
    vertical.SetScrollPos(V);
    UpdateData(FALSE);
    ShowPortBitmap();
    ShowPeripheralChecks();
    EnableAllCheckboxes();
    UpdateSignalEnables();
    UpdateGrid();
}

void AddLoresTemplate(CResourceModule& module) {
    using namespace dlg;
    DlgTemplate t;
    t.id = 23094;
    t.caption = "Priority Crossbar";
    t.cx = 379;
    t.cy = 290;
    auto& items = t.items;
    items.push_back(At(Group("Crossbar Priority Decoder Setup", {}), 7, 7, 365, 218));
    items.push_back(At(Grid(ID_GRID, 15, 13), 62, 20, 220, 148));
    items.push_back(At(Check(ID_UART0, "UART0"), 19, 46, 41, 8));
    items.push_back(At(Check(ID_SPI1, "SPI1"), 23, 76, 37, 8));
    items.push_back(At(Check(ID_SPI0, "SPI0"), 23, 115, 37, 8));
    items.push_back(At(Check(ID_SMBUS, "SMBus"), 25, 143, 35, 11));
    items.push_back(At(Check(ID_CP0, "CP0"), 27, 158, 33, 9));
    items.push_back(At(Check(ID_CP0A, "CP0A"), 25, 41, 35, 9));
    items.push_back(At(Check(ID_CP1, "CP1"), 25, 52, 35, 9));
    items.push_back(At(Check(ID_CP1A, "CP1A"), 21, 61, 39, 9));
    items.push_back(At(Check(ID_SYSCLK, "SYSCLK"), 9, 71, 51, 10));
    const int cexY[6] = {81, 90, 100, 110, 120, 130};
    for (int k = 0; k < 6; ++k)
        items.push_back(k == 1 ? At(Check(CCrossbarPage::kCexBox[k], ""), 27, 90, 33, 9)
                               : At(Check(CCrossbarPage::kCexBox[k], ""), 49, cexY[k], 11, 9));
    items.push_back(At(Label("PCA", ID_PCA_LABEL), 32, 105, 16, 8));
    items.push_back(At(Check(ID_ECI, "ECI"), 35, 140, 25, 9));
    items.push_back(At(Check(ID_T0, "Timer 0"), 21, 149, 39, 9));
    items.push_back(At(Check(ID_T1, "Timer 1"), 23, 159, 37, 10));
    items.push_back(At(Check(ID_ENABLE_XBAR, "Enable Crossbar", BS_AUTOCHECKBOX | BS_MULTILINE), 303, 15, 42, 17));
    items.push_back(At(Check(ID_WEAK_PULLUP, "Disable Weak Pull-Up", BS_AUTOCHECKBOX | BS_MULTILINE), 303, 32, 60, 16));
    items.push_back(At(Scroll(ID_HSCROLL, SBS_HORZ), 96, 168, 185, 9));
    items.push_back(At(Scroll(ID_VSCROLL, SBS_VERT), 281, 40, 10, 128));
    items.push_back(At(Label("Crossbar Region:"), 309, 169, 60, 8));
    for (int k = 0; k < 4; ++k)
        items.push_back(At(Picture(UINT(23020 + k), kRegionBitmaps[k]), 302, k == 2 ? 190 : 191, 43, 30));
    items.push_back(At(Picture(23055), 303, 104, 10, 8));
    items.push_back(At(Label("Assigned"), 317, 104, 50, 8));
    items.push_back(At(Picture(23056), 303, 115, 10, 8));
    items.push_back(At(Label("Skipped"), 317, 115, 50, 8));
    items.push_back(At(Label("D - Digital\nA - Analog"), 303, 128, 65, 18));
    items.push_back(At(Label("O- Open Drain\nP - Push-Pull"), 303, 148, 65, 18));
    for (UINT legend : {23327u, 23328u, 23861u}) items.push_back(At(Label("P0.0 - VREF", legend), 303, 60, 60, 30));
    const int buttonX[12] = {101, 116, 131, 147, 162, 177, 192, 208, 223, 238, 254, 269};
    const int skipX[12] = {101, 117, 132, 147, 162, 178, 193, 208, 224, 239, 254, 270};
    for (int pin = 0; pin < 24; ++pin) {
        int place = pin % 12;
        items.push_back(At(Check(CCrossbarPage::kModeButton[pin], "A", BS_AUTOCHECKBOX | BS_PUSHLIKE), buttonX[place], 182, 9, 8));
        items.push_back(At(Check(CCrossbarPage::kOutputButton[pin], "O", BS_AUTOCHECKBOX | BS_PUSHLIKE), buttonX[place], 191, 9, 8));
        items.push_back(At(Check(CCrossbarPage::kSkipBox[pin], ""), skipX[place], 201, 9, 8));
    }
    items.push_back(At(Label("Analog / Digital -->"), 38, 182, 62, 8));
    items.push_back(At(Label("Push-Pull / Open Drain -->"), 14, 191, 86, 8));
    items.push_back(At(Label("Pin Skip -->"), 60, 201, 40, 8));
    items.push_back(At(Preview(ID_PREVIEW), 7, 231, 365, 52));
    module.AddDialog(t);
}

} // namespace abrel
