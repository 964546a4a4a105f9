// The part documents of the Gorvan family.
#pragma once

#include "AbrelDesignIds.h"
#include "PartDocument.h"

#include <vector>

namespace gorvan {

// Peripheral ids of this module: those of the design; the EMI (8) only on the parts that have it.
using namespace abreldesign;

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
