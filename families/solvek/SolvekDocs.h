// The part documents of the Solvek family.
#pragma once

#include "PartDocument.h"

#include <vector>

namespace solvek {

// Peripheral ids of the Solvek records; the generated file lists the functions in this order.
enum : int {
    kResetSources = 0,
    kTimers = 1,
    kPCA = 2,
    kUART = 3,
    kSMBus = 4,
    kSPI = 5,
    kADC = 6,
    kDAC = 7,
    kComparators = 8,
    kCompResetSource = 9,
    kVoltageRef = 10,
    kPortIO = 11,
    kOscillators = 12,
    kInterrupts = 13,
};

struct SolvekPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The fourteen parts in template order.
const std::vector<SolvekPart>& SolvekParts();

// Package groups by device id: A has ports 0-2 on the crossbar and the port 3 page, B ports 0
// and 1, C port 0 only (comparator 0 only, no CP1 output).
enum class Package { A, B, C };
Package PackageOf(int deviceId);
int CrossbarPins(int deviceId);
// Solvek19 and Solvek20 have no "DACs" command (the record is there all the same).
bool HasDacsCommand(int deviceId);

// One document class per part derives from this; the parts differ only by their device id.
class CSolvekFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CSolvekFamilyDoc)
public:
    explicit CSolvekFamilyDoc(int partIndex);

    void InitializePeripherals() override;

    // The register tables (SolvekTables.cpp).
    void InitPortIO();
    void InitOscillator();
    void InitTimer();
    void InitSPI();
    void InitInterrupts();
    void InitComparator();
    void InitDAC();
    void InitVoltageRef();
    void InitUART();
    void InitResetSources(); // peripherals 0 and 9
    void InitPCA();
    void InitSMBus();
    void InitADC();
};

} // namespace solvek
