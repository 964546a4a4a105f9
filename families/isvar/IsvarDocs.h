// The part documents of the Isvar family.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace isvar {

// Peripheral ids of the Isvar records; the generated file lists the functions in this order.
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
    kPortIO = 9,
    kOscillators = 10,
    kInterrupts = 11,
};

struct IsvarPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
    int sysclk;      // default SYSCLK: the internal oscillator / 8
    int internalOsc; // internal oscillator at divider 1
    BYTE oscicnReset;
};

// The six parts in template order.
const std::vector<IsvarPart>& IsvarParts();

// The parts whose menu offers ADC and Voltage Reference: Isvar01 and Isvar03.
bool PartHasAdc(int deviceId);

// One document class per part derives from this; the parts differ in their clocks and, on
// Isvar04, in OSCICN's reset value.
class CIsvarFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CIsvarFamilyDoc)
public:
    explicit CIsvarFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (IsvarTables.cpp).
    void InitTimer();
    void InitUART();
    void InitOscillator();
    void InitInterrupts();
    void InitVoltageRef();
    void InitResetSources(); // peripherals 0 and 7
    void InitComparator();
    void InitPortIO();
    void InitADC();
    void InitPCA();
    void InitSMBus();

private:
    const IsvarPart& m_part;
};

} // namespace isvar
