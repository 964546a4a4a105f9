#include "GalmorDocs.h"

#include <algorithm>

namespace galmor {

const std::vector<GalmorPart>& GalmorParts() {
    static const std::vector<GalmorPart> parts = {
        {"Galmor03", 22949, 0x1000036},
        {"Galmor04", 22950, 0x1000037},
        {"Galmor01", 22951, 0x1000038},
        {"Galmor02", 22952, 0x1000039},
    };
    return parts;
}

IMPLEMENT_DYNAMIC(CGalmorFamilyDoc, CPartDocument)

CGalmorFamilyDoc::CGalmorFamilyDoc(int partIndex)
    : CPartDocument(GalmorParts()[size_t(partIndex)].deviceId, "Galmor03_defs") {}

void CGalmorFamilyDoc::InitializePeripherals() {
    ClearPeripherals();
    const int kClocks[5] = {1500000, 12000000, 80000, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    InitTimer();
    InitUART();
    InitOscillator();
    InitInterrupts();
    InitVoltageReg();
    InitResetSources();
    InitSPI();
    InitPortIO();
    InitPCA();
    InitSMBus();
    InitPrefetch();
    InitEMI();
}

} // namespace galmor
