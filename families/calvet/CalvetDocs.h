// The part documents of the Calvet family.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace calvet {

// Peripheral ids of this module (1, 8 and 11 are not used).
enum PeriphId {
    kResetSources = 0,
    kPCA = 2,
    kTimers = 3,
    kUART = 4,
    kSMBus = 5,
    kSPI = 6,
    kADC = 7,
    kComparators = 9,
    kCompResetSource = 10,
    kVoltageRef = 12,
    kVoltageReg = 13,
    kPortIO = 14,
    kOscillators = 15,
    kInterrupts = 16,
    kTactara = 17,
};

// The peripheral sets: A with the ADC and capacitive sense, B with the ADC only, C with
// capacitive sense only, D with neither.
enum class PeripheralSet { A, B, C, D };

inline bool HasADC(PeripheralSet s) { return s == PeripheralSet::A || s == PeripheralSet::B; }
inline bool HasTactara(PeripheralSet s) { return s == PeripheralSet::A || s == PeripheralSet::C; }

struct CalvetPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
    PeripheralSet set;
    int pins; // pins the crossbar offers
};

// The 36 parts in template order.
const std::vector<CalvetPart>& CalvetParts();
// The part of a device id, or null.
const CalvetPart* FindPart(int deviceId);

// One document class per part derives from this; the part's set selects the builders run.
class CCalvetFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CCalvetFamilyDoc)
public:
    explicit CCalvetFamilyDoc(int partIndex);

    void InitializePeripherals() override;
    PeripheralSet Set() const { return m_set; }

    // The register tables (CalvetTables.cpp).
    void InitTimer();
    void InitUART();
    void InitOscillator();
    void InitInterrupts();
    void InitVoltageRef();
    void InitVoltageReg();
    void InitResetSources(); // peripherals 0 and 10
    void InitSPI();
    void InitComparators();
    void InitPortIO();
    void InitSMBus();
    void InitADC();
    void InitPCA();
    void InitTactara();

private:
    PeripheralSet m_set;
};

} // namespace calvet
