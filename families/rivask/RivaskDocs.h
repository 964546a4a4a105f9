// The part documents of the Rivask family: eight parts on one set of register tables.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace rivask {

// Peripheral ids of the Rivask records; the generated file lists the functions in this order.
enum : int {
    kResetSources = 0,
    kPCA = 1,
    kTimers = 2,
    kUART = 3,
    kSMBus = 4,
    kSPI = 5,
    kADC = 6,
    kLIN = 7,
    kComparators = 8,
    kCompResetSource = 9,
    kVoltageRef = 10,
    kVoltageReg = 11,
    kPortIO = 12,
    kOscillators = 13,
    kInterrupts = 14,
};

struct RivaskPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The eight parts in template order.
const std::vector<RivaskPart>& RivaskParts();

// The 24-pin package (Rivask03, 04, 07, 08); every other id counts as 32 pins.
int PartIs24Pin(int deviceId);
// The parts with the LIN controller (Rivask01, 03, 05, 07).
int PartHasLin(int deviceId);

// One document class per part derives from this; every part builds the same tables.
class CRivaskFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CRivaskFamilyDoc)
public:
    explicit CRivaskFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (RivaskTables.cpp).
    void InitOscillator();
    void InitUART();
    void InitTimer();
    void InitInterrupts();
    void InitVoltageRef();
    void InitVoltageReg();
    void InitResetSources(); // peripherals 0 and 9
    void InitSPI();
    void InitComparators();
    void InitPortIO();
    void InitADC();
    void InitPCA();
    void InitSMBus();
    void InitLIN();
};

// The configuration-page switches of the port registers up to XBR2 (positions 0 to 14); the
// match and mask registers get none.
void UpdatePortIOPaging(Periph& portIO);

} // namespace rivask
