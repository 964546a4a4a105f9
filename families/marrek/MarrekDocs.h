// The part documents of the Marrek family.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace marrek {

// Peripheral ids of the Marrek records; the generated file lists the functions in this order.
enum : int {
    kResetSources = 0,
    kPCA = 1,
    kTimers = 2,
    kUART = 3,
    kSMBus = 4,
    kSPI = 5,
    kADC = 6,
    kDACs = 7,
    kComparator = 8,
    kCompResetSource = 9,
    kVoltageRef = 10,
    kPortIO = 11,
    kOscillators = 12,
    kInterrupts = 13,
    kTempSensor = 14,
};

struct MarrekPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The fourteen parts in template order.
const std::vector<MarrekPart>& MarrekParts();

// The parts with ADC and current DACs (records 6 and 7): all but Marrek14.
bool HasAdc(int deviceId);
// The parts with the temperature sensor (record 14) and the full Peripherals menu.
bool HasTempSensor(int deviceId);
// The crossbar page's package flag: 1 for Marrek01-06, 09 and 10, 0 for the others.
int PackageFlag(int deviceId);

// One document class per part derives from this; the parts differ by the records they build.
class CMarrekFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CMarrekFamilyDoc)
public:
    explicit CMarrekFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (MarrekTables.cpp).
    void InitOscillator();
    void InitPortIO();
    void InitSPI();
    void InitInterrupts();
    void InitADC();
    void InitDACs();
    void InitVoltageRef();
    void InitComparator();
    void InitResetSources(); // peripherals 0 and 9
    void InitTimer();
    void InitUART();
    void InitSMBus();
    void InitPCA();
    void InitTempSensor();
};

} // namespace marrek
