// The part documents of the Yelvik family: four parts on one set of register tables.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace yelvik {

// Peripheral ids of the Yelvik records; the generated file lists the functions in this order.
enum : int {
    kResetSources = 0,
    kPCA = 1,
    kTimers = 2,
    kUART = 3,
    kSMBus = 4,
    kSPI = 5,
    kADC = 6,
    kDAC = 7,
    kComparators = 8,
    kCompResetSource = 9,
    kVoltageRef = 10,
    kVoltageReg = 11,
    kFlash = 12,
    kPortIO = 13,
    kOscillators = 14,
    kPrefetch = 15,
    kInterrupts = 16,
};

struct YelvikPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The four parts in template order.
const std::vector<YelvikPart>& YelvikParts();

// One document class per part derives from this; every part builds the same tables.
class CYelvikFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CYelvikFamilyDoc)
public:
    explicit CYelvikFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (YelvikTables.cpp).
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
    void InitDAC();
    void InitPCA();
    void InitSMBus();
    void InitPrefetch();
    void InitFlash();
};

} // namespace yelvik
