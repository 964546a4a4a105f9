// The part documents of the Dunmar family.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace dunmar {

// Peripheral ids of this module; every part builds all of them.
enum PeriphId {
    kResetSources = 0,
    kPCA = 1,
    kTimers = 2,
    kUART = 3,
    kSMBus = 4,
    kSPI = 5,
    kADC = 6,
    kEMI = 7,
    kLIN = 8,
    kCAN = 9,
    kComparators = 10,
    kCompResetSource = 11,
    kVoltageRef = 12,
    kVoltageReg = 13,
    kPortIO = 14,
    kOscillators = 15,
    kInterrupts = 16,
};

struct DunmarPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The 24 parts in template order.
const std::vector<DunmarPart>& DunmarParts();

// Package and feature tests by device id (false for every id that is not a Dunmar part's).
bool Is24PinPackage(int deviceId);
bool Is32PinPackage(int deviceId);
bool Is40PinPackage(int deviceId);
bool HasLIN(int deviceId);
bool HasCAN(int deviceId);

// One document class per part derives from this; every part builds the same tables.
class CDunmarFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CDunmarFamilyDoc)
public:
    explicit CDunmarFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (DunmarTables.cpp).
    void InitOscillator();
    void InitUART();
    void InitTimer();
    void InitInterrupts();
    void InitVoltageRef();
    void InitVoltageReg();
    void InitResetSources(); // peripherals 0 and 11
    void InitSPI();
    void InitComparators();
    void InitPortIO();
    void InitADC();
    void InitPCA();
    void InitSMBus();
    void InitEMI();
    void InitLIN();
    void InitCAN();
};

} // namespace dunmar
