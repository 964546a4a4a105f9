// The part documents of the Kelmar family.
#pragma once

#include "CrossbarLineIds.h"
#include "PartDocument.h"

#include <vector>

namespace kelmar {

using namespace crossbarline;

struct KelmarPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The fourteen parts in template order.
const std::vector<KelmarPart>& KelmarParts();

// The parts with port 4: the "Ports 4 Input/Output" page and the port-4 crossbar.
bool HasPort4(int deviceId);
// The parts with a second UART (the port-4 parts, Kelmar11 and Kelmar12).
bool HasUart1(int deviceId);
// The parts whose menu offers ADC and Voltage Reference.
bool HasAdc(int deviceId);
// The parts whose menu offers EMI.
bool HasEmi(int deviceId);
// The package flag of the ADC page.
bool AdcPackage(int deviceId);
// The parts whose Oscillators sheet has the low-frequency oscillator page.
bool HasLowFreqOsc(int deviceId);

// One document class per part derives from this; every part builds the same sixteen records.
class CKelmarFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CKelmarFamilyDoc)
public:
    explicit CKelmarFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (KelmarTables.cpp).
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
    void InitPCA();
    void InitSMBus();
    void InitPrefetch();
    void InitEMI();
};

} // namespace kelmar
