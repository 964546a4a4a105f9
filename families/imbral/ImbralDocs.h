// The part documents of the Imbral family.
#pragma once

#include "CrossbarLineIds.h"
#include "PartDocument.h"

#include <vector>

namespace imbral {

using namespace crossbarline;

struct ImbralPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The thirteen parts in template order.
const std::vector<ImbralPart>& ImbralParts();

// The parts with port 4: 32 crossbar pins, the EMI and the "Ports 4 Input/Output" page.
bool HasPort4(int deviceId);
// The parts whose menu offers ADC and Voltage Reference (not Imbral05 to Imbral08).
bool HasAdc(int deviceId);
// The parts whose Oscillators sheet has the "USB Clock Source" page.
bool HasUsbClock(int deviceId);

// One document class per part derives from this; every part builds the same sixteen records.
class CImbralFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CImbralFamilyDoc)
public:
    explicit CImbralFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (ImbralTables.cpp).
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

// The SFR page switches the timer pages keep around CKCON1 and the timer 4 and 5 registers.
void UpdateTimerPaging(Periph& timers);
// The SFR page switches the SMBus1 page keeps around SMB1CF, SMB1ADR, SMB1ADM and SMBTC.
void UpdateSmbus1Paging(Periph& smbus);

} // namespace imbral
