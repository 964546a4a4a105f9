#include "ImbralDocs.h"

#include <algorithm>

namespace imbral {

const std::vector<ImbralPart>& ImbralParts() {
    static const std::vector<ImbralPart> parts = {
        {"Imbral01", 20500, 0x04000000}, {"Imbral02", 20501, 0x04000001}, {"Imbral03", 20502, 0x04000002},
        {"Imbral04", 20503, 0x04000003}, {"Imbral05", 20504, 0x04000004}, {"Imbral06", 20505, 0x04000005},
        {"Imbral07", 20506, 0x04000006}, {"Imbral08", 20507, 0x04000007}, {"Imbral09", 21112, 0x04000008},
        {"Imbral10", 21113, 0x04000009}, {"Imbral11", 21114, 0x0400000A}, {"Imbral12", 21115, 0x0400000B},
        {"Imbral13", 21116, 0x0400000C},
    };
    return parts;
}

// Imbral01, 03, 05, 07, 09 and 11.
bool HasPort4(int deviceId) { return deviceId >= 0x04000000 && deviceId <= 0x0400000A && deviceId % 2 == 0; }

bool HasAdc(int deviceId) { return deviceId < 0x04000004 || deviceId > 0x04000007; }

bool HasUsbClock(int deviceId) { return deviceId <= 0x04000007 || deviceId == 0x0400000C; }

IMPLEMENT_DYNAMIC(CImbralFamilyDoc, CPartDocument)

CImbralFamilyDoc::CImbralFamilyDoc(int partIndex)
    : CPartDocument(ImbralParts()[size_t(partIndex)].deviceId, "Imbral01_defs") {}

void CImbralFamilyDoc::InitializePeripherals() {
    ClearPeripherals();
    const int kClocks[5] = {1500000, 12000000, 80000, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    using Builder = void (CImbralFamilyDoc::*)();
    static const Builder kBuilders[] = {
        &CImbralFamilyDoc::InitTimer,       &CImbralFamilyDoc::InitUART,         &CImbralFamilyDoc::InitOscillator,
        &CImbralFamilyDoc::InitInterrupts,  &CImbralFamilyDoc::InitVoltageRef,   &CImbralFamilyDoc::InitVoltageReg,
        &CImbralFamilyDoc::InitResetSources, &CImbralFamilyDoc::InitSPI,         &CImbralFamilyDoc::InitComparator,
        &CImbralFamilyDoc::InitPortIO,      &CImbralFamilyDoc::InitADC,          &CImbralFamilyDoc::InitPCA,
        &CImbralFamilyDoc::InitSMBus,       &CImbralFamilyDoc::InitPrefetch,     &CImbralFamilyDoc::InitEMI,
    };
    for (Builder build : kBuilders) (this->*build)();
}

} // namespace imbral
