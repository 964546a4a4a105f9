// The part documents of the Ambrek family.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace ambrek {

// Peripheral ids of the Ambrek records; the generated file lists the functions in this order.
enum : int {
    kResetSources = 0,
    kPCA = 1,
    kTimers = 2,
    kUART = 3,
    kSMBus = 4,
    kSPI = 5,
    kADC = 6,
    kDAC = 7,
    kComparator = 8,
    kCompResetSource = 9,
    kVoltageRef = 10,
    kVoltageReg = 11,
    kPortIO = 12,
    kOscillators = 13,
    kInterrupts = 14,
};

struct AmbrekPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The six parts in template order.
const std::vector<AmbrekPart>& AmbrekParts();

// The odd-numbered parts (Ambrek01, 03, 05) have the ADC, DAC and Voltage Reference commands.
bool HasAnalog(int deviceId);

// One document class per part derives from this; every part builds the same fifteen records.
class CAmbrekFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CAmbrekFamilyDoc)
public:
    explicit CAmbrekFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (AmbrekTables.cpp).
    void InitTimer();
    void InitUART();
    void InitOscillator();
    void InitInterrupts();
    void InitVoltageRef();
    void InitVoltageReg();
    void InitResetSources(); // peripherals 0 and 9
    void InitSPI();
    void InitComparator();
    void InitPortIO();
    void InitADC();
    void InitDAC();
    void InitPCA();
    void InitSMBus();
};

} // namespace ambrek
