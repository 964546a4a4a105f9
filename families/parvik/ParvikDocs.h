// The part documents of the Parvik family.
#pragma once

#include "PartDocument.h"
#include "SfrPaging.h"

#include <vector>

namespace parvik {

// Peripheral ids of the Parvik records; the generated file lists the functions in this order.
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

struct ParvikPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The eight parts in template order.
const std::vector<ParvikPart>& ParvikParts();

// Parvik01, 03, 05 and 07: the port output page of the Port I/O sheet.
bool HasPortOutputPage(int deviceId);

// Every part builds the same fifteen records.
class CParvikFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CParvikFamilyDoc)
public:
    explicit CParvikFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (ParvikTables.cpp).
    void InitPortIO();
    void InitOscillator();
    void InitTimer();
    void InitSPI();
    void InitInterrupts();
    void InitComparator();
    void InitDAC();
    void InitVoltageRef();
    void InitUART();
    void InitResetSources(); // peripherals 0 and 10
    void InitPCA();
    void InitSMBus();
    void InitADC();
    void InitEMI();
};

// ---- SFR paging ----------------------------------------------------------------------------

extern const PageSwitch kToUart0Page, kToEmi0Page, kToAdc0Page, kToAdc2Page;

// The page switch groups of the UART, EMI and ADC records that the view's commands rewrite on
// OK: the first changed register of each group gets its page's switch.
void UpdateUartPaging(Periph& uarts);
void UpdateEmiPaging(Periph& emi);
void UpdateAdcPaging(Periph& adcs);
// The oscillator command's prefix rule on OK: the configuration page switch is added once while
// the record writes a register, or after a lone loop variable.
void CompleteOscillatorPrefix(Periph& oscillators);

} // namespace parvik
