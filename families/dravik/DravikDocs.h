// The part documents of the Dravik family.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace dravik {

// Peripheral ids of the Dravik records; the generated file lists the functions in this order.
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
    kPortIO = 11,
    kOscillators = 12,
    kInterrupts = 13,
};

struct DravikPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The four parts in template order.
const std::vector<DravikPart>& DravikParts();

// The parts whose menus offer the ADC, the DAC and the voltage reference (Dravik01, Dravik03).
bool PartHasAdc(int deviceId);
// The parts with 20 crossbar pins, P0.0 to P2.3 (Dravik03, Dravik04); the others have 16.
bool PartHasPort2Pins(int deviceId);

// One document class per part derives from this; every part builds all fourteen records.
class CDravikFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CDravikFamilyDoc)
public:
    explicit CDravikFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (DravikTables.cpp).
    void InitTimer();
    void InitUART();
    void InitOscillator();
    void InitInterrupts();
    void InitVoltageRef();
    void InitResetSources(); // peripherals 0 and 9
    void InitSPI();
    void InitComparator();
    void InitPortIO();
    void InitADC();
    void InitDAC();
    void InitPCA();
    void InitSMBus();
};

} // namespace dravik
