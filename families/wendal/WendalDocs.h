// The part documents of the Wendal family.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace wendal {

// Peripheral ids of the Wendal records; the generated file lists the functions in this order.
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
    kPortIO = 10,
    kOscillators = 11,
    kInterrupts = 12,
};

struct WendalPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    const char* docString;
    int deviceId;
};

// The eight parts in template order (Wendal07's resource before Wendal08's lower one).
const std::vector<WendalPart>& WendalParts();

// The parts whose menus offer the ADC and the voltage reference.
bool PartHasAdc(int deviceId);
// The parts whose Port I/O record starts with P1.6 and P1.7 skipped.
bool PartSkipsP16P17(int deviceId);

// One document class per part derives from this.
class CWendalFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CWendalFamilyDoc)
public:
    explicit CWendalFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (WendalTables.cpp).
    void InitTimer();
    void InitUART();
    void InitOscillator();
    void InitInterrupts();
    void InitVoltageRef();
    void InitResetSources(); // peripherals 0 and 8
    void InitSPI();
    void InitComparator();
    void InitPortIO();
    void InitADC();
    void InitPCA();
    void InitSMBus();
};

} // namespace wendal
