// The part documents of the Gorvan family.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace gorvan {

// Peripheral ids of this module; the EMI (8) only on the parts that have it.
enum PeriphId {
    kResetSources = 0,
    kDCDC = 1,
    kPCA = 2,
    kTimers = 3,
    kUART = 4,
    kSMBus = 5,
    kSPI = 6,
    kADC = 7,
    kEMI = 8,
    kComparators = 9,
    kCompResetSource = 10,
    kIREF = 11,
    kVoltageRef = 12,
    kPortIO = 13,
    kOscillators = 14,
    kInterrupts = 15,
};

struct GorvanPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The twelve parts in template registration order (Gorvan07 to Gorvan12, then Gorvan01 to Gorvan06).
const std::vector<GorvanPart>& GorvanParts();

// Gorvan01 to Gorvan06: the external memory interface and the second set of reset values.
bool HasEMI(int deviceId);

// One document class per part derives from this; the two groups differ by HasEMI only.
class CGorvanFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CGorvanFamilyDoc)
public:
    explicit CGorvanFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (GorvanTables.cpp).
    void InitDCDCConv();
    void InitOscillator();
    void InitUART();
    void InitTimer();
    void InitInterrupts();
    void InitVoltageRef();
    void InitSPI();
    void InitPortIO();
    void InitADC();
    void InitPCA();
    void InitSMBus();
    void InitComparators();
    void InitIREF();
    void InitResetSources(); // peripherals 0 and 10
    void InitEMI();
};

} // namespace gorvan
