// The part documents of the Lorvin family.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace lorvin {

// Peripheral ids of the Lorvin records; the generated file lists the functions in this order.
enum : int {
    kWatchdog = 0,
    kResetSources = 1,
    kPCA = 2,
    kTimers = 3,
    kUART = 4,
    kSMBus = 5,
    kSPI = 6,
    kADC = 7,
    kComparators = 9,
    kCompResetSource = 10,
    kVoltageRef = 11,
    kPortIO = 12,
    kOscillators = 13,
    kInterrupts = 14,
};

struct LorvinPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
    int pins;        // package pins (24, 20 or 16)
};

// The eighteen parts in template order.
const std::vector<LorvinPart>& LorvinParts();

// The parts with the ADC and the voltage reference (records 7 and 11, their menu items).
bool HasAdc(int deviceId);
// The package's pin count of a part (24 when the device id is not a Lorvin part).
int PackagePins(int deviceId);

// One document class per part derives from this; the parts differ by HasAdc and two reset values.
class CLorvinFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CLorvinFamilyDoc)
public:
    explicit CLorvinFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (LorvinTables.cpp).
    void InitTimer();
    void InitUART();
    void InitOscillator();
    void InitInterrupts();
    void InitVoltageRef();
    void InitResetSources(); // peripherals 1 and 10
    void InitSPI();
    void InitComparator();
    void InitPortIO();
    void InitADC();
    void InitPCA();
    void InitSMBus();
    void InitWDT();
};

} // namespace lorvin
