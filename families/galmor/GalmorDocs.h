// The part documents of the Galmor family.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace galmor {

// Peripheral ids; the generated file lists the functions in this order (8 to 10 unused).
enum : int {
    kResetSources = 0,
    kPCA = 1,
    kTimers = 2,
    kUART = 3,
    kSMBus = 4,
    kSPI = 5,
    kEMI = 6,
    kCompResetSource = 7,
    kVoltageReg = 11,
    kPrefetch = 12,
    kPortIO = 13,
    kOscillators = 14,
    kInterrupts = 15,
};

struct GalmorPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The four parts in template order (Galmor03, Galmor04, Galmor01, Galmor02).
const std::vector<GalmorPart>& GalmorParts();

// One document class per part derives from this: every part builds the same thirteen records.
class CGalmorFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CGalmorFamilyDoc)
public:
    explicit CGalmorFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (GalmorTables.cpp).
    void InitOscillator();
    void InitTimer();
    void InitPortIO();
    void InitInterrupts();
    void InitVoltageReg();
    void InitSMBus();
    void InitSPI();
    void InitUART();
    void InitPCA();
    void InitResetSources(); // peripherals 0 and 7
    void InitPrefetch();
    void InitEMI();
};

} // namespace galmor
