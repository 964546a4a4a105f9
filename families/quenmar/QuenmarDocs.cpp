#include "QuenmarDocs.h"

#include <algorithm>

namespace quenmar {

const std::vector<QuenmarPart>& QuenmarParts() {
    static const std::vector<QuenmarPart> parts = {
        {"Quenmar01", 16394, 0x36}, {"Quenmar02", 16395, 0x37}, {"Quenmar03", 16396, 0x38},
        {"Quenmar04", 16397, 0x39}, {"Quenmar05", 16398, 0x3A}, {"Quenmar06", 16399, 0x3B},
        {"Quenmar07", 16400, 0x3C}, {"Quenmar08", 16401, 0x3D}, {"Quenmar09", 16402, 0x3E},
        {"Quenmar10", 16403, 0x3F},
    };
    return parts;
}

bool HasPort4(int deviceId) { return deviceId == 0x36 || deviceId == 0x39; }

bool HasAnalog(int deviceId) { return deviceId >= 0x36 && deviceId <= 0x3F && (deviceId < 0x39 || deviceId > 0x3B); }

IMPLEMENT_DYNAMIC(CQuenmarFamilyDoc, CPartDocument)

CQuenmarFamilyDoc::CQuenmarFamilyDoc(int partIndex)
    : CPartDocument(QuenmarParts()[size_t(partIndex)].deviceId, "Quenmar01_defs") {}

void CQuenmarFamilyDoc::InitializePeripherals() {
    ClearPeripherals();
    const int kClocks[5] = {3062500, 24500000, 80000, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    using Builder = void (CQuenmarFamilyDoc::*)();
    static const Builder kBuilders[] = {
        &CQuenmarFamilyDoc::InitTimer,      &CQuenmarFamilyDoc::InitUART,     &CQuenmarFamilyDoc::InitOscillator,
        &CQuenmarFamilyDoc::InitInterrupts, &CQuenmarFamilyDoc::InitVoltageRef, &CQuenmarFamilyDoc::InitResetSources,
        &CQuenmarFamilyDoc::InitSPI,        &CQuenmarFamilyDoc::InitComparator, &CQuenmarFamilyDoc::InitPortIO,
        &CQuenmarFamilyDoc::InitADC,        &CQuenmarFamilyDoc::InitDAC,      &CQuenmarFamilyDoc::InitPCA,
        &CQuenmarFamilyDoc::InitSMBus,      &CQuenmarFamilyDoc::InitEMI,
    };
    for (Builder build : kBuilders) (this->*build)();
}

} // namespace quenmar
