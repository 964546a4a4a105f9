// The part documents of the Nalvor family.
#pragma once

#include "PartDocument.h"
#include "SfrPaging.h"

#include <vector>

namespace nalvor {

// Peripheral ids of the Nalvor records; the generated file lists the functions in this order.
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
    kDMA = 9,
    kComparators = 10,
    kCompResetSource = 11,
    kVoltageRef = 12,
    kPortIO = 13,
    kOscillators = 14,
    kInterrupts = 15,
};

struct NalvorPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The eight parts in template order.
const std::vector<NalvorPart>& NalvorParts();

// Nalvor01 to Nalvor04: the DACs (record 7, the "DACs" command) and the ADC2 page.
bool HasDacs(int deviceId);
// Nalvor01, 03, 05 and 07: the "EMI" command and 32 crossbar pins (24 on the others).
bool HasEmiCommand(int deviceId);
int CrossbarPins(int deviceId);

// One document class per part derives from this; the parts differ only by the DAC record.
class CNalvorFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CNalvorFamilyDoc)
public:
    explicit CNalvorFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (NalvorTables.cpp).
    void InitPortIO();
    void InitOscillator();
    void InitTimer();
    void InitSPI();
    void InitInterrupts();
    void InitComparator();
    void InitDAC();
    void InitVoltageRef();
    void InitUART();
    void InitDMA();
    void InitResetSources(); // peripherals 0 and 11
    void InitPCA();
    void InitSMBus();
    void InitADC();
    void InitEMI();
};

// ---- SFR paging ----------------------------------------------------------------------------

extern const PageSwitch kToUart0Page, kToDma0Page, kToEmi0Page, kToAdc0Page, kToAdc1Page, kToAdc2Page;

// The page switch groups of the UART, DMA, EMI and ADC records that the view's commands rewrite
// on OK: the first changed register of each group gets its page's switch.
void UpdateUartPaging(Periph& uarts);
void UpdateDmaPaging(Periph& dma);
void UpdateEmiPaging(Periph& emi);
void UpdateAdcPaging(Periph& adcs);
// The timer pages' groups (Timer 0/1, 2, 3, 4) and the comparator pages' (one per comparator).
void UpdateTimerPaging(Periph& timers);
void UpdateComparatorPaging(Periph& comparators);
// The oscillator record's C prefix ends with the configuration page switch (added once).
void CompleteOscillatorPrefix(Periph& oscillators);

} // namespace nalvor
