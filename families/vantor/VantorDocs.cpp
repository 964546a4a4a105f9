#include "VantorDocs.h"

#include <algorithm>

namespace vantor {

const std::vector<VantorPart>& VantorParts() {
    static const std::vector<VantorPart> parts = {
        {"Vantor01", 9912, 0x24}, {"Vantor02", 9914, 0x25}, {"Vantor03", 9916, 0x26}, {"Vantor04", 9918, 0x27},
        {"Vantor05", 9919, 0x28}, {"Vantor06", 9920, 0x29}, {"Vantor07", 9921, 0x2A}, {"Vantor08", 9922, 0x2B},
    };
    return parts;
}

bool PartHasAdc(int deviceId) {
    return deviceId >= 0x24 && deviceId <= 0x2B && deviceId != 0x28 && deviceId != 0x29 && deviceId != 0x2B;
}

bool PartSkipsP16P17(int deviceId) { return deviceId == 0x2A || deviceId == 0x2B; }

IMPLEMENT_DYNAMIC(CVantorFamilyDoc, CPartDocument)

CVantorFamilyDoc::CVantorFamilyDoc(int partIndex)
    : CPartDocument(VantorParts()[size_t(partIndex)].deviceId, "Vantor01_defs") {}

// 3062500 Hz is the internal oscillator divided by 8.
void CVantorFamilyDoc::InitializePeripherals() {
    ClearPeripherals();
    const int kClocks[5] = {3062500, 24500000, 0, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    using Builder = void (CVantorFamilyDoc::*)();
    static const Builder kBuilders[] = {
        &CVantorFamilyDoc::InitTimer,        &CVantorFamilyDoc::InitUART,       &CVantorFamilyDoc::InitOscillator,
        &CVantorFamilyDoc::InitInterrupts,   &CVantorFamilyDoc::InitVoltageRef, &CVantorFamilyDoc::InitVoltageReg,
        &CVantorFamilyDoc::InitResetSources, &CVantorFamilyDoc::InitSPI,        &CVantorFamilyDoc::InitComparator,
        &CVantorFamilyDoc::InitPortIO,       &CVantorFamilyDoc::InitADC,        &CVantorFamilyDoc::InitPCA,
        &CVantorFamilyDoc::InitSMBus,
    };
    for (Builder build : kBuilders) (this->*build)();
}

} // namespace vantor
