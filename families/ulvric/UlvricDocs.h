// The part documents of the Ulvric family.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace ulvric {

// Peripheral ids of the Ulvric records; the generated file lists the functions in this order.
// Id 4 is not used.
enum : int {
    kResetSources = 0,
    kPCA = 1,
    kTimers = 2,
    kUART = 3,
    kSPI = 5,
    kADC = 6,
    kComparator = 7,
    kCompResetSource = 8,
    kVoltageRef = 9,
    kVoltageReg = 10,
    kPortIO = 11,
    kOscillators = 12,
    kInterrupts = 13,
};

struct UlvricPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The twelve parts in template order.
const std::vector<UlvricPart>& UlvricParts();

// The six-pin packages: device ids 0xD0 to 0xD5.
bool IsSixPinPart(int deviceId);
// The sixteen-pin packages: device ids 0xD6 to 0xDB.
bool IsSixteenPinPart(int deviceId);
// The package's port pins: 6, 16, or 16 for a device id outside the family.
int PackagePins(int deviceId);
// The parts with the LIN interface: the even device ids of the family.
int PartHasLin(int deviceId);

// One document class per part derives from this; all parts build the same tables.
class CUlvricFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CUlvricFamilyDoc)
public:
    explicit CUlvricFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (UlvricTables.cpp).
    void InitTimer();
    void InitUART();
    void InitOscillator();
    void InitInterrupts();
    void InitVoltageRef();
    void InitVoltageReg();
    void InitResetSources(); // peripherals 0 and 8
    void InitComparator();
    void InitPortIO();
    void InitADC();
    void InitPCA();
    void InitSPI();
};

} // namespace ulvric
