// The part documents of the Erwold family.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace erwold {

// Peripheral ids of this module; every part builds all of them.
enum PeriphId {
    kResetSources, kPCA0, kPCA1, kTimers, kUART, kSMBus, kSPI, kADC, kEMI,
    kLIN, kCAN, kComparators, kCompResetSource, kVoltageRef, kVoltageReg, kPortIO, kOscillators, kInterrupts,
};

struct ErwoldPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The twelve parts in template order.
const std::vector<ErwoldPart>& ErwoldParts();

// Package and feature tests by device id; an id that is neither 48 nor 40 pins counts as 32.
bool Is48PinDevice(int deviceId);
bool Is40PinDevice(int deviceId);
bool IsCanLinDevice(int deviceId);

// One document class per part derives from this; every part builds the same tables.
class CErwoldFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CErwoldFamilyDoc)
public:
    explicit CErwoldFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (ErwoldTables.cpp).
    void InitOscillator();
    void InitUART();
    void InitTimer();
    void InitInterrupts();
    void InitVoltageRef();
    void InitVoltageReg();
    void InitResetSources(); // peripherals 0 and 12
    void InitSPI();
    void InitComparators();
    void InitPortIO();
    void InitADC();
    void InitPCA0();
    void InitPCA1();
    void InitSMBus();
    void InitEMI();
    void InitLIN();
    void InitCAN();
};

} // namespace erwold
