// The part documents of the Jastel family.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace jastel {

// Peripheral ids of the Jastel records; the generated file lists the functions in this order.
enum : int {
    kResetSources = 0,
    kTimers = 1,
    kUART = 3,
    kSPI = 5,
    kADC = 6,
    kComparators = 9,
    kCompResetSource = 10,
    kVoltageRef = 11,
    kPortIO = 12,
    kOscillators = 13,
    kInterrupts = 14,
};

struct JastelPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The seven parts in template order.
const std::vector<JastelPart>& JastelParts();

constexpr int kJastel02Id = 192;
// Jastel04 and Jastel07 have 22 multiplexed pins and no port 3 page; the others 24.
bool IsSmallPackage(int deviceId);
int MuxPins(int deviceId);
// Jastel06 to Jastel08 offer no ADC and no Voltage Reference command (the records are there).
bool HasAdcCommand(int deviceId);

// One document class per part derives from this; all parts build the same tables.
class CJastelFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CJastelFamilyDoc)
public:
    explicit CJastelFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (JastelTables.cpp).
    void InitPortIO();
    void InitOscillator();
    void InitTimer();
    void InitSPI();
    void InitInterrupts();
    void InitComparator();
    void InitVoltageRef();
    void InitUART();
    void InitResetSources(); // peripherals 0 and 10
    void InitADC();
};

} // namespace jastel
