// The part documents of the Vantor family.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace vantor {

// Peripheral ids of the Vantor records; the generated file lists the functions in this order.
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

struct VantorPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The eight parts in template order.
const std::vector<VantorPart>& VantorParts();

// The parts whose menus offer the ADC and the voltage reference.
bool PartHasAdc(int deviceId);
// The parts whose Port I/O record starts with P1.6 and P1.7 skipped.
bool PartSkipsP16P17(int deviceId);

// One document class per part derives from this.
class CVantorFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CVantorFamilyDoc)
public:
    explicit CVantorFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (VantorTables.cpp).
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

} // namespace vantor
