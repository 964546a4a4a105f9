// The part documents of the Forsk family.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace forsk {

// Peripheral ids of the Forsk records; the generated file lists the functions in this order.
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
    kPrefetch = 11,
    kPortIO = 12,
    kOscillators = 13,
    kInterrupts = 14,
};

struct ForskPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The four parts in template order; they differ only in the device id.
const std::vector<ForskPart>& ForskParts();

// One document class per part derives from this.
class CForskFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CForskFamilyDoc)
public:
    explicit CForskFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (ForskTables.cpp).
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
    void InitPrefetch();
};

} // namespace forsk
