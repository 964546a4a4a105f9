// The part documents of the Zorvan family.
#pragma once

#include "PartDocument.h"
#include "SfrPaging.h"

#include <vector>

namespace zorvan {

// Peripheral ids of the Zorvan records; the generated file lists the functions in this order.
enum : int {
    kResetSources = 0,
    kTimers = 1,
    kPCA = 2,
    kUART = 3,
    kSMBus = 4,
    kSPI = 5,
    kADC = 6,
    kEMI = 7,
    kComparators = 8,
    kCompResetSource = 9,
    kVoltageRef = 10,
    kPortIO = 11,
    kOscillators = 12,
    kInterrupts = 13,
};

struct ZorvanPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The four parts in template order.
const std::vector<ZorvanPart>& ZorvanParts();

// Parvik11 and Zorvan01 (the large package): the port output page of the Port I/O sheet.
bool HasPortOutputPage(int deviceId);

// Every part builds the same fourteen records.
class CZorvanFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CZorvanFamilyDoc)
public:
    explicit CZorvanFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (ZorvanTables.cpp).
    void InitPortIO();
    void InitOscillator();
    void InitTimer();
    void InitSPI();
    void InitInterrupts();
    void InitComparator();
    void InitVoltageRef();
    void InitUART();
    void InitResetSources(); // peripherals 0 and 9
    void InitPCA();
    void InitSMBus();
    void InitADC();
    void InitEMI();
};

// ---- SFR paging ----------------------------------------------------------------------------

extern const PageSwitch kToUart0Page, kToEmi0Page, kToAdc0Page;

// The page switch groups of the UART, EMI and ADC records that the view's commands rewrite on
// OK: the first changed register of each group gets its page's switch.
void UpdateUartPaging(Periph& uarts);
void UpdateEmiPaging(Periph& emi);
void UpdateAdcPaging(Periph& adc);
// The oscillator command's prefix rule on OK: the configuration page switch ends the prefix unless
// it is there already; a prefix that opens with the loop variable and ends with the switch keeps
// only those two lines.
void CompleteOscillatorPrefix(Periph& oscillators);

} // namespace zorvan
