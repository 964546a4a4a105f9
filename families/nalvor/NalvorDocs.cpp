#include "NalvorDocs.h"

#include <algorithm>

namespace nalvor {

const std::vector<NalvorPart>& NalvorParts() {
    static const std::vector<NalvorPart> parts = {
        {"Nalvor01", 4000, 80}, {"Nalvor02", 4001, 81}, {"Nalvor03", 4002, 82}, {"Nalvor04", 4003, 83},
        {"Nalvor05", 4004, 1},  {"Nalvor06", 4005, 2},  {"Nalvor07", 4006, 3},  {"Nalvor08", 4007, 4},
    };
    return parts;
}

bool HasDacs(int deviceId) { return deviceId >= 80 && deviceId <= 83; }

// Nalvor01, 03, 05 and 07 have the even device ids of 80-83 and the odd ones of 1-4.
bool HasEmiCommand(int deviceId) {
    if (HasDacs(deviceId)) return deviceId % 2 == 0;
    return deviceId >= 1 && deviceId <= 4 && deviceId % 2 == 1;
}

int CrossbarPins(int deviceId) { return HasEmiCommand(deviceId) ? 32 : 24; }

IMPLEMENT_DYNAMIC(CNalvorFamilyDoc, CPartDocument)

CNalvorFamilyDoc::CNalvorFamilyDoc(int partIndex)
    : CPartDocument(NalvorParts()[size_t(partIndex)].deviceId, "Nalvor01_defs") {}

void CNalvorFamilyDoc::InitializePeripherals() {
    ClearPeripherals();
    const int kClocks[5] = {3062500, 24500000, 0, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    using Builder = void (CNalvorFamilyDoc::*)();
    static const Builder kBuilders[] = {
        &CNalvorFamilyDoc::InitPortIO,       &CNalvorFamilyDoc::InitOscillator, &CNalvorFamilyDoc::InitTimer,
        &CNalvorFamilyDoc::InitSPI,          &CNalvorFamilyDoc::InitInterrupts, &CNalvorFamilyDoc::InitComparator,
        &CNalvorFamilyDoc::InitDAC,          &CNalvorFamilyDoc::InitVoltageRef, &CNalvorFamilyDoc::InitUART,
        &CNalvorFamilyDoc::InitDMA,          &CNalvorFamilyDoc::InitResetSources, &CNalvorFamilyDoc::InitPCA,
        &CNalvorFamilyDoc::InitSMBus,        &CNalvorFamilyDoc::InitADC,        &CNalvorFamilyDoc::InitEMI,
    };
    const bool dacs = HasDacs(PartDeviceId());
    for (Builder build : kBuilders)
        if (dacs || build != &CNalvorFamilyDoc::InitDAC) (this->*build)();
}

} // namespace nalvor
