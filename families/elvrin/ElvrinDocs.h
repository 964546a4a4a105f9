// The part documents of the Elvrin family.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace elvrin {

// Peripheral ids of the Elvrin records; the generated file lists the functions in this order.
enum : int {
    kResetSources = 0,
    kPCA = 1,
    kTimers = 2,
    kUART = 3,
    kSMBus = 4,
    kADC = 5,
    kComparator = 6,
    kCompResetSource = 7,
    kVoltageRef = 8,
    kVoltageReg = 9,
    kPortIO = 10,
    kOscillators = 11,
    kInterrupts = 12,
};

struct ElvrinPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The seven parts in template order.
const std::vector<ElvrinPart>& ElvrinParts();

// Elvrin07 (device id 31): P0.0 and P0.6 are not bonded out, and its project file has no marker byte.
constexpr int kElvrin07Id = 31;
bool IsElvrin07(int deviceId);
// The parts whose menu offers ADC and Voltage Reference: Elvrin01, 03 and 05.
bool PartHasAdc(int deviceId);

// One document class per part derives from this; all parts build the same tables.
class CElvrinFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CElvrinFamilyDoc)
public:
    explicit CElvrinFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (ElvrinTables.cpp).
    void InitTimer();
    void InitUART();
    void InitOscillator();
    void InitInterrupts();
    void InitVoltageRef();
    void InitVoltageReg();
    void InitResetSources(); // peripherals 0 and 7
    void InitComparator();
    void InitPortIO();
    void InitADC();
    void InitPCA();
    void InitSMBus();
};

// Elvrin07's project file: the 32-bit device id first, no 0xFF marker before it.
class CElvrin07Doc : public CElvrinFamilyDoc {
    DECLARE_DYNCREATE(CElvrin07Doc)
public:
    CElvrin07Doc();

    void Serialize(CArchive& ar) override;
};

} // namespace elvrin
