#include "GorvanDocs.h"

#include <algorithm>

namespace gorvan {

const std::vector<GorvanPart>& GorvanParts() {
    static const std::vector<GorvanPart> parts = {
        {"Gorvan07", 25506, 0x1000080}, {"Gorvan08", 25507, 0x1000081}, {"Gorvan09", 25508, 0x1000082},
        {"Gorvan10", 25509, 0x1000083}, {"Gorvan11", 25510, 0x1000084}, {"Gorvan12", 25511, 0x1000085},
        {"Gorvan01", 25500, 0x1000060}, {"Gorvan02", 25501, 0x1000061}, {"Gorvan03", 25502, 0x1000062},
        {"Gorvan04", 25503, 0x1000063}, {"Gorvan05", 25504, 0x1000064}, {"Gorvan06", 25505, 0x1000065},
    };
    return parts;
}

bool HasEMI(int deviceId) { return deviceId < 0x1000080 || deviceId > 0x1000085; }

IMPLEMENT_DYNAMIC(CGorvanFamilyDoc, CPartDocument)

CGorvanFamilyDoc::CGorvanFamilyDoc(int partIndex)
    : CPartDocument(GorvanParts()[size_t(partIndex)].deviceId,
                    HasEMI(GorvanParts()[size_t(partIndex)].deviceId) ? "Gorvan01_defs" : "Gorvan07_defs") {}

void CGorvanFamilyDoc::InitializePeripherals() {
    ClearPeripherals();
    const int kClocks[5] = {2500000, 24500000, 20000000, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    using Builder = void (CGorvanFamilyDoc::*)();
    static const Builder kBuilders[] = {
        &CGorvanFamilyDoc::InitDCDCConv,   &CGorvanFamilyDoc::InitTimer,        &CGorvanFamilyDoc::InitUART,
        &CGorvanFamilyDoc::InitOscillator, &CGorvanFamilyDoc::InitInterrupts,   &CGorvanFamilyDoc::InitVoltageRef,
        &CGorvanFamilyDoc::InitResetSources, &CGorvanFamilyDoc::InitSPI,        &CGorvanFamilyDoc::InitComparators,
        &CGorvanFamilyDoc::InitPortIO,     &CGorvanFamilyDoc::InitADC,          &CGorvanFamilyDoc::InitPCA,
        &CGorvanFamilyDoc::InitSMBus,      &CGorvanFamilyDoc::InitIREF,
    };
    for (Builder build : kBuilders) (this->*build)();
    if (HasEMI(PartDeviceId())) InitEMI();
}

} // namespace gorvan
