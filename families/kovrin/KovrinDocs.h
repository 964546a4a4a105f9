// The part documents of the Kovrin family.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace kovrin {

// Peripheral ids of the Kovrin records; the generated file lists the functions in this order.
enum : int {
    kResetSources = 0,
    kTimers = 1,
    kUART = 2,
    kVoltageReg = 3,
    kPortIO = 4,
    kOscillators = 5,
    kInterrupts = 6,
};

struct KovrinPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The two parts in template order.
const std::vector<KovrinPart>& KovrinParts();

// One document class per part derives from this; both parts share one register set.
class CKovrinFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CKovrinFamilyDoc)
public:
    explicit CKovrinFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (KovrinTables.cpp).
    void InitPortIO();
    void InitOscillator();
    void InitInterrupts();
    void InitUART();
    void InitTimer();
    void InitVoltageReg();
    void InitResetSources();
};

} // namespace kovrin
