// The part documents of the Ostrel family.
#pragma once

#include "PartDocument.h"
#include "SfrPaging.h"

#include <vector>

namespace ostrel {

// Peripheral ids of the Ostrel records; the generated file lists the functions in this order.
enum : int {
    kResetSources = 0,
    kTimers = 1,
    kPCA = 2,
    kUART = 3,
    kSMBus = 4,
    kSPI = 5,
    kADC = 6,
    kDAC = 7,
    kEMI = 8,
    kComparators = 9,
    kCompResetSource = 10,
    kVoltageRef = 11,
    kPortIO = 12,
    kOscillators = 13,
    kInterrupts = 14,
};

struct OstrelPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
    const char* docString;
};

// The eight parts in template order.
const std::vector<OstrelPart>& OstrelParts();

// Ostrel01, 03, 05 and 07: the port output page of the Port I/O sheet.
bool HasPortOutputPage(int deviceId);
// Ostrel01 to Ostrel04: the ADC2 page of the ADCs sheet.
bool HasAdc2Page(int deviceId);

// One document class per part derives from this; every part gets every record.
class COstrelFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(COstrelFamilyDoc)
public:
    explicit COstrelFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (OstrelTables.cpp).
    void InitPortIO();
    void InitOscillator();
    void InitTimer();
    void InitPCA();
    void InitUART();
    void InitSMBus();
    void InitSPI();
    void InitADC();
    void InitDAC();
    void InitEMI();
    void InitComparator();
    void InitVoltageRef();
    void InitResetSources(); // peripherals 0 and 10
    void InitInterrupts();
};

// ---- SFR paging ----------------------------------------------------------------------------

// The UART0 registers (SCON0, SSTA0) and the ADC0 (0-9) and ADC2 (10-15) groups that the view's
// commands rewrite on OK: the first changed register of each group gets its page's switch.
void UpdateUartPaging(Periph& uarts);
void UpdateAdcPaging(Periph& adcs);
// The timer pages' groups (Timer 0/1, 2, 3, 4) and the comparator pages' (one per comparator).
void UpdateTimerPaging(Periph& timers);
void UpdateComparatorPaging(Periph& comparators);
// The oscillator record on OK: the configuration page switch after the C prefix while the record
// writes a register and the prefix does not end with it; a prefix that starts with the loop
// variable becomes the variable and the switch, the variable kept only while a wait uses it.
void CompleteOscillatorPrefix(Periph& oscillators);

} // namespace ostrel
