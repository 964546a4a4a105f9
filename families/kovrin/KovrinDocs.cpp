#include "KovrinDocs.h"

#include <algorithm>

namespace kovrin {

const std::vector<KovrinPart>& KovrinParts() {
    static const std::vector<KovrinPart> parts = {{"Kovrin01", 3721, 0x11}, {"Kovrin02", 3722, 0x12}};
    return parts;
}

IMPLEMENT_DYNAMIC(CKovrinFamilyDoc, CPartDocument)

CKovrinFamilyDoc::CKovrinFamilyDoc(int partIndex)
    : CPartDocument(KovrinParts()[size_t(partIndex)].deviceId, "Kovrin01_defs") {}

// SYSCLK is the 12 MHz internal oscillator divided by 8; 88 kHz is the low-frequency oscillator.
void CKovrinFamilyDoc::InitializePeripherals() {
    ClearPeripherals();
    const int kClocks[5] = {1500000, 12000000, 88000, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    using Builder = void (CKovrinFamilyDoc::*)();
    static const Builder kBuilders[] = {
        &CKovrinFamilyDoc::InitPortIO, &CKovrinFamilyDoc::InitOscillator, &CKovrinFamilyDoc::InitInterrupts,
        &CKovrinFamilyDoc::InitUART,   &CKovrinFamilyDoc::InitTimer,      &CKovrinFamilyDoc::InitVoltageReg,
        &CKovrinFamilyDoc::InitResetSources,
    };
    for (Builder build : kBuilders) (this->*build)();
}

} // namespace kovrin
