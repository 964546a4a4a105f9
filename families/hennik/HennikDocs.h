// The part documents of the Hennik family.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace hennik {

// Peripheral ids of the Hennik records; the generated file lists the functions in this order.
enum : int {
    kResetSources = 0,
    kPCA = 1,
    kTimers = 2,
    kUART = 3,
    kSMBus = 4,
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

struct HennikPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    const char* docString;
    int deviceId;
};

// The two parts in template order.
const std::vector<HennikPart>& HennikParts();

// Hennik01 has P2.4 to P2.7; Hennik02 only P3.0 off the crossbar.
bool IsHennik01(int deviceId);

// Both document classes derive from this; they differ only in the device id.
class CHennikFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CHennikFamilyDoc)
public:
    explicit CHennikFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (HennikTables.cpp).
    void InitTimer();
    void InitUART();
    void InitOscillator();
    void InitInterrupts();
    void InitVoltageRef();
    void InitVoltageReg();
    void InitResetSources(); // peripherals 0 and 8
    void InitSPI();
    void InitComparator();
    void InitPortIO();
    void InitADC();
    void InitPCA();
    void InitSMBus();
};

} // namespace hennik
