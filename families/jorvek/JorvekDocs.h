// The part documents of the Jorvek family.
#pragma once

#include "AbrelDesignIds.h"
#include "PartDocument.h"

#include <vector>

namespace jorvek {

// Peripheral ids of this module: those of the design; the EMI (8) only on the parts that have it.
using namespace abreldesign;

struct JorvekPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The twelve parts in template registration order (Jorvek01 to Jorvek12).
const std::vector<JorvekPart>& JorvekParts();

// Jorvek01 to Jorvek06: the external memory interface and the "Jorvek01" headers.
bool HasEMI(int deviceId);

// One document class per part derives from this; the two groups differ by HasEMI only.
class CJorvekFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CJorvekFamilyDoc)
public:
    explicit CJorvekFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (JorvekTables.cpp).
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

} // namespace jorvek
