// The part documents of the Faskin family.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace faskin {

// Peripheral ids of this module.
enum PeriphId {
    kResetSources = 0,
    kPCA = 1,
    kTimers = 2,
    kUART = 3,
    kSMBus = 4,
    kSPI = 5,
    kADC = 6,
    kComparators = 7,
    kCompResetSource = 8,
    kVoltageRef = 9,
    kVoltageReg = 10,
    kPortIO = 11,
    kOscillators = 12,
    kInterrupts = 13,
    kTactara = 14,
    kEEPROM = 15,
};

// The peripheral sets: A with the ADC, the voltage reference and the EEPROM, B with the EEPROM
// only, C with the ADC and the voltage reference only, D with none of them.
enum class PeripheralSet { A, B, C, D };

inline bool HasADC(PeripheralSet s) { return s == PeripheralSet::A || s == PeripheralSet::C; }
inline bool HasEEPROM(PeripheralSet s) { return s == PeripheralSet::A || s == PeripheralSet::B; }

// The parts whose package lacks some crossbar pins.
enum class Package { Full, Faskin17, Faskin18 };

struct FaskinPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
    PeripheralSet set;
    Package package;
};

// The 18 parts in template order.
const std::vector<FaskinPart>& FaskinParts();
// The part of a device id, or null.
const FaskinPart* FindPart(int deviceId);
// The crossbar pins (0 = P0.0 ... 23 = P2.7) that the part's package lacks, one bit each.
unsigned MissingPins(int deviceId);

// One document class per part derives from this; the part's set selects the builders run.
class CFaskinFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CFaskinFamilyDoc)
public:
    explicit CFaskinFamilyDoc(int partIndex);

    void InitializePeripherals() override;
    PeripheralSet Set() const { return m_set; }

    // The register tables (FaskinTables.cpp).
    void InitTimer();
    void InitUART();
    void InitOscillator();
    void InitInterrupts();
    void InitVoltageRef();
    void InitVoltageReg();
    void InitResetSources(); // peripherals 0 and 8
    void InitSPI();
    void InitComparators();
    void InitPortIO();
    void InitSMBus();
    void InitADC();
    void InitPCA();
    void InitTactara();
    void InitEEPROM();

private:
    PeripheralSet m_set;
};

} // namespace faskin
