// The part documents of the Corvish family.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace corvish {

// Peripheral ids of the Corvish records; the generated file lists the functions in this order.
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

struct CorvishPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The six parts in template order.
const std::vector<CorvishPart>& CorvishParts();

// The parts with an ADC and a voltage reference (Corvish01, 03, 05).
bool PartHasAdc(int deviceId);
// The part with the current DAC (Corvish01).
bool PartHasDac(int deviceId);

// One document class per part derives from this.
class CCorvishFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CCorvishFamilyDoc)
public:
    explicit CCorvishFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (CorvishTables.cpp).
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

} // namespace corvish
