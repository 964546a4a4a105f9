// The register tables of the families built on the Dunmar design: seventeen peripherals, their
// numbering, and the page switch rules of the registers off the active page.
#pragma once

#include "PartDocument.h"

namespace dunmar {

// Peripheral ids; every part builds all of them.
enum PeriphId {
    kResetSources = 0,
    kPCA = 1,
    kTimers = 2,
    kUART = 3,
    kSMBus = 4,
    kSPI = 5,
    kADC = 6,
    kEMI = 7,
    kLIN = 8,
    kCAN = 9,
    kComparators = 10,
    kCompResetSource = 11,
    kVoltageRef = 12,
    kVoltageReg = 13,
    kPortIO = 14,
    kOscillators = 15,
    kInterrupts = 16,
};

// A part document that builds the tables at reset values, with the clock defaults
// 187500 (SYSCLK) and 24000000 (internal oscillator).
class CDunmarTableDocument : public CPartDocument {
    DECLARE_DYNAMIC(CDunmarTableDocument)
public:
    using CPartDocument::CPartDocument;

    void InitializePeripherals() override;

    void InitOscillator();
    void InitUART();
    void InitTimer();
    void InitInterrupts();
    void InitVoltageRef();
    void InitVoltageReg();
    void InitResetSources(); // peripherals 0 and 11
    void InitSPI();
    void InitComparators();
    void InitPortIO();
    void InitADC();
    void InitPCA();
    void InitSMBus();
    void InitEMI();
    void InitLIN();
    void InitCAN();
};

// Page switch lines: the configuration page before the first register that differs from its
// reset value, the active page after the last one, nothing around the others.
// The baud-rate generator registers (SBRLL0 to the end).
void UpdateUartPaging(Periph& uart);
// EMI0CF and EMI0TC.
void UpdateEmiPaging(Periph& emi);
// The port registers up to XBR2 (positions 0 to 15); the match and mask registers keep theirs.
void UpdatePortIOPaging(Periph& portIO);

} // namespace dunmar
