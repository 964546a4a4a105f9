// The part documents of the Belvor family.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace belvor {

// Peripheral ids of the Belvor records; the generated file lists the functions in this order.
enum : int {
    kResetSources = 0,
    kTimers = 1,
    kPCA = 2,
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

struct BelvorPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The four parts in template order.
const std::vector<BelvorPart>& BelvorParts();

// Belvor01 and Belvor03: the port output page (ports 4 to 7) in the Port I/O sheet.
bool HasPortOutputPage(int deviceId);

// Every part builds the same fifteen records; none of them is paged.
class CBelvorFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CBelvorFamilyDoc)
public:
    explicit CBelvorFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (BelvorTables.cpp).
    void InitPortIO();
    void InitOscillator();
    void InitTimer();
    void InitSPI();
    void InitInterrupts();
    void InitComparator();
    void InitDAC();
    void InitVoltageRef();
    void InitUART();
    void InitResetSources(); // peripherals 0 and 10
    void InitPCA();
    void InitSMBus();
    void InitADC();
    void InitEMI();
};

} // namespace belvor
