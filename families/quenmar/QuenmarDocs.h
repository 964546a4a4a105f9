// The part documents of the Quenmar family.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace quenmar {

// Peripheral ids of the Quenmar records; the generated file lists the functions in this order.
enum : int {
    kResetSources = 0,
    kPCA = 1,
    kTimers = 2,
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

struct QuenmarPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The ten parts in template order.
const std::vector<QuenmarPart>& QuenmarParts();

// Quenmar01 and Quenmar04 (0x36, 0x39): port 4 and the EMI command.
bool HasPort4(int deviceId);
// The parts whose menu has ADC, DAC and Voltage Reference: all but Quenmar04 to 06.
bool HasAnalog(int deviceId);

// The page switches the port match page keeps around P0MAT to P2MASK.
void UpdatePortMatchPaging(Periph& portIO);

// One document class per part derives from this; every part builds the same fifteen records.
class CQuenmarFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CQuenmarFamilyDoc)
public:
    explicit CQuenmarFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (QuenmarTables.cpp).
    void InitTimer();
    void InitUART();
    void InitOscillator();
    void InitInterrupts();
    void InitVoltageRef();
    void InitResetSources(); // peripherals 0 and 10
    void InitSPI();
    void InitComparator();
    void InitPortIO();
    void InitADC();
    void InitDAC();
    void InitPCA();
    void InitSMBus();
    void InitEMI();
};

} // namespace quenmar
