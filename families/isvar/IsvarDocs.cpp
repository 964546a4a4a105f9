#include "IsvarDocs.h"

#include <algorithm>

namespace isvar {

const std::vector<IsvarPart>& IsvarParts() {
    static const std::vector<IsvarPart> parts = {
        {"Isvar01", 1200, 0x56, 3062500, 24500000, 0x04}, {"Isvar02", 1201, 0x57, 3062500, 24500000, 0x04},
        {"Isvar03", 1202, 0x58, 2500000, 20000000, 0x04}, {"Isvar04", 1203, 0x59, 2500000, 20000000, 0x10},
        {"Isvar05", 1204, 0x5A, 2500000, 20000000, 0x04}, {"Isvar06", 1205, 0x5B, 2500000, 20000000, 0x04},
    };
    return parts;
}

bool PartHasAdc(int deviceId) { return deviceId == 0x56 || deviceId == 0x58; }

IMPLEMENT_DYNAMIC(CIsvarFamilyDoc, CPartDocument)

CIsvarFamilyDoc::CIsvarFamilyDoc(int partIndex)
    : CPartDocument(IsvarParts()[size_t(partIndex)].deviceId, "Isvar01_defs"),
      m_part(IsvarParts()[size_t(partIndex)]) {}

void CIsvarFamilyDoc::InitializePeripherals() {
    ClearPeripherals();
    const int kClocks[5] = {m_part.sysclk, m_part.internalOsc, 0, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    using Builder = void (CIsvarFamilyDoc::*)();
    static const Builder kBuilders[] = {
        &CIsvarFamilyDoc::InitTimer,        &CIsvarFamilyDoc::InitUART,       &CIsvarFamilyDoc::InitOscillator,
        &CIsvarFamilyDoc::InitInterrupts,   &CIsvarFamilyDoc::InitVoltageRef, &CIsvarFamilyDoc::InitResetSources,
        &CIsvarFamilyDoc::InitComparator,   &CIsvarFamilyDoc::InitPortIO,     &CIsvarFamilyDoc::InitADC,
        &CIsvarFamilyDoc::InitPCA,          &CIsvarFamilyDoc::InitSMBus,
    };
    for (Builder build : kBuilders) (this->*build)();
}

} // namespace isvar
