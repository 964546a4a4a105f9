// The part documents of the Tarven family.
#pragma once

#include "CrossbarLineIds.h"
#include "PartDocument.h"

#include <vector>

namespace tarven {

using namespace crossbarline;

struct TarvenPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The eight parts in template order (Tarven05 to Tarven08, then Tarven01 to Tarven04).
const std::vector<TarvenPart>& TarvenParts();

// The parts with the ADC and the voltage reference (all but Tarven03, Tarven04 and Tarven06).
bool HasAdc(int deviceId);
// Tarven02 and Tarven04: P2.4 to P2.7 are missing.
bool LacksUpperP2(int deviceId);

// One document class per part derives from this: sixteen records, fourteen without the ADC.
class CTarvenFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CTarvenFamilyDoc)
public:
    explicit CTarvenFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (TarvenTables.cpp).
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
    void InitPCA();
    void InitSMBus();
    void InitPrefetch();
    void InitEMI();
};

} // namespace tarven
