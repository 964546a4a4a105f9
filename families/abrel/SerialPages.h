// The serial peripherals: the UART0 page, the SPI0 and SPI1 pages with their SCK calculator, and the
// SMBus page. Each edits the opener's copy of its peripheral and reads copies of the timers,
// interrupts and port I/O peripherals for its rate and status texts.
#pragma once

#include "RegisterPageHelper.h"
#include "afxwin.h"

namespace abrel {

void AddSerialTemplates(CResourceModule& module);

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
// Milliseconds to a Timer 3 overflow for the SCL low timeout: 65535 - reload counts of SYSCLK or
// SYSCLK / 12 (infinite or not a number at a clock of 0).
double Timer3OverflowMs(UINT sysclk, bool onSysclk, int reload);
// Whether that time is within 24 to 26 ms.
bool Timer3At25ms(double ms);

} // namespace serialrate

// "UART0": 8 or 9 bit mode, multiprocessor option and receive enable of SCON0; the Timer 1 baud
// rate, interrupt and crossbar status.
class CUART0PropPage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNCREATE(CUART0PropPage)
public:
    CUART0PropPage();

    Periph* timerPeriph = nullptr;
    Periph* interruptPeriph = nullptr;
    Periph* portIOPeriph = nullptr;
    int* sysclk = nullptr;
    int* externalFrequency = nullptr; // "External Oscillator / 8" of the Timer 1 prescaler
    BOOL pagedDevice = FALSE;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnOK() override;

    void UpdateControls();
    int GetBaudRate() const;
    void UpdateBaudRateDisplay();
    void UpdateInterruptStatus();
    void UpdateCrossbarStatus();

    void On8BitUart();
    void On9BitUart();
    void OnStopBitIgnored();
    void OnStopBitChecked();
    void OnNinthBitIgnored();
    void OnNinthBitChecked();
    void OnEnableReception();
    void OnConfigureBaudRate();
    void OnConfigureUartInterrupts();
    void OnConfigurePortIO();
    void OnResetDefaults();

private:
    void ShowMode(bool nineBit);
    void SetMultiprocessor(bool on);
    void RefreshPreview();
    DECLARE_MESSAGE_MAP()
};

// Register positions and control ids of one SPI interface.
struct SpiLayout {
    int cfg, cn, ckr;            // positions in the SPI peripheral
    int intReg;                  // interrupt enable register and bit
    BYTE intMask;
    int xbarReg;                 // crossbar enable register and bit
    BYTE xbarMask;
    const char* name;            // "SPI0" / "SPI1"
    UINT enable, slave, master, firstEdge, secondEdge, idleLow, idleHigh, intText, configureInt;
    UINT threeWire, fourWireSlave, singleMaster, nss, sckRate, changeSck, ckrBox, xbarText, configurePortIO;
};

// What the SPI0 and SPI1 pages share; both edit one copy of the SPI peripheral (SPI0CFG, SPI0CN,
// SPI0CKR, SPI1CFG, SPI1CN, SPI1CKR at positions 0 to 5).
class CSPIPage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNAMIC(CSPIPage)
public:
    CSPIPage(UINT templateId, const SpiLayout& layout) : CPropertyPage(templateId), m_layout(layout) {}

    Periph* interruptPeriph = nullptr;
    Periph* portIOPeriph = nullptr;
    int* sysclk = nullptr;
    BOOL pagedDevice = FALSE;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    void UpdateControls();
    BOOL CanChangeWireMode() const;
    UINT GetSckRate() const;
    void UpdateSckDisplay();
    void UpdateCrossbarStatus();
    void UpdateInterruptStatus();
    void UpdateSfrPaging();

    void OnEnable();
    void OnSlaveMode();
    void OnMasterMode();
    void OnFirstEdge();
    void OnSecondEdge();
    void OnIdleLow();
    void OnIdleHigh();
    void OnWireMode(UINT id);
    void OnNss();
    void OnChangeCkr();
    void OnChangeSck();
    void OnConfigureSpiInterrupts();
    void OnConfigurePortIO();
    void OnResetDefaults();

protected:
    const SpiLayout& m_layout;

private:
    void AfterChange();
    void EnableItem(UINT id, BOOL enable);
};

class CSPI0PropPage : public CSPIPage {
    DECLARE_DYNCREATE(CSPI0PropPage)
public:
    CSPI0PropPage();
    DECLARE_MESSAGE_MAP()
};

class CSPI1PropPage : public CSPIPage {
    DECLARE_DYNCREATE(CSPI1PropPage)
public:
    CSPI1PropPage();
    DECLARE_MESSAGE_MAP()
};

// "Calculate SCK": the SPInCKR value for a wanted SCK frequency, written into `periph` on Yes.
class CCalculateSCKDlg : public CDialog, public CRegisterPageHelper {
public:
    explicit CCalculateSCKDlg(CWnd* parent = nullptr) : CDialog(23058, parent) {}

    int registerPosition = 2; // 2 SPI0CKR, 5 SPI1CKR
    UINT sysclkHz = 0;
    UINT targetSck = 0;
    int registerValue = 0;

    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnChangeClockFrequency();
    DECLARE_MESSAGE_MAP()
};

// "SMBus": SMB0CF, the slave address and mask (three-state address bits), the bit rate of the
// chosen timer, the Timer 3 SCL low timeout check, interrupt and crossbar status.
class CSMBusPropPage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNCREATE(CSMBusPropPage)
public:
    CSMBusPropPage();

    Periph* timerPeriph = nullptr;
    Periph* portIOPeriph = nullptr;
    Periph* interruptPeriph = nullptr;
    int* sysclk = nullptr;
    int* externalFrequency = nullptr; // "External Oscillator / 8" of the Timer 0/1 prescaler
    BOOL pagedDevice = FALSE;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnOK() override;

    void UpdateControls();
    // Source 0 Timer 0, 1 Timer 1, 2 Timer 2 low byte, 3 Timer 2 high byte; others give 0.
    int GetBitRate(int source);
    void ShowMinSclLowTime(UINT clock, BYTE reload);
    void UpdateBitRateDisplay();
    void UpdateTimeoutStatus();
    void UpdateInterruptStatus();
    void UpdateCrossbarStatus();
    void LoadTriStateButton(UINT id, int valueReg, int maskReg, BYTE valueMask, BYTE maskMask);
    void ToggleTriStateButton(UINT id, int valueReg, int maskReg, BYTE valueMask, BYTE maskMask);

    void OnEnableSmbus();
    void OnInhibitSlave();
    void OnExtendedHold();
    void OnFreeTimeout();
    void OnSclTimeout();
    void OnClockSource(UINT id);
    void OnHardwareAck();
    void OnIgnoreGeneralCall();
    void OnRecognizeGeneralCall();
    void OnAddressBit(UINT id);
    void OnConfigureBitRate();
    void OnConfigureTimer3();
    void OnConfigureSmbusInterrupts();
    void OnConfigurePortIO();
    void OnResetDefaults();

private:
    void SetBit(int reg, UINT box, BYTE mask);
    void EnableAddressControls(BOOL enable);
    void RefreshPreview();
    BYTE Timer(int position) const;
    UINT Sysclk() const { return sysclk ? UINT(*sysclk) : 0; }
    DECLARE_MESSAGE_MAP()
};

} // namespace abrel
