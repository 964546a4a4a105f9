#include "AmbrekDocs.h"

#include <algorithm>

namespace ambrek {

// The resource ids skip 10727.
const std::vector<AmbrekPart>& AmbrekParts() {
    static const std::vector<AmbrekPart> parts = {
        {"Ambrek01", 10717, 0x19}, {"Ambrek02", 10719, 0x1A}, {"Ambrek03", 10721, 0x1B},
        {"Ambrek04", 10723, 0x1C}, {"Ambrek05", 10725, 0x1D}, {"Ambrek06", 10728, 0x1E},
    };
    return parts;
}

bool HasAnalog(int deviceId) { return deviceId == 0x19 || deviceId == 0x1B || deviceId == 0x1D; }

IMPLEMENT_DYNAMIC(CAmbrekFamilyDoc, CPartDocument)

CAmbrekFamilyDoc::CAmbrekFamilyDoc(int partIndex)
    : CPartDocument(AmbrekParts()[size_t(partIndex)].deviceId, "Ambrek01_defs") {}

// SYSCLK is the 24.5 MHz oscillator divided by 8; 80 kHz is the low-frequency oscillator.
void CAmbrekFamilyDoc::InitializePeripherals() {
    ClearPeripherals();
    const int kClocks[5] = {3062500, 24500000, 80000, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    using Builder = void (CAmbrekFamilyDoc::*)();
    static const Builder kBuilders[] = {
        &CAmbrekFamilyDoc::InitTimer,      &CAmbrekFamilyDoc::InitUART,         &CAmbrekFamilyDoc::InitOscillator,
        &CAmbrekFamilyDoc::InitInterrupts, &CAmbrekFamilyDoc::InitVoltageRef,   &CAmbrekFamilyDoc::InitVoltageReg,
        &CAmbrekFamilyDoc::InitResetSources, &CAmbrekFamilyDoc::InitSPI,        &CAmbrekFamilyDoc::InitComparator,
        &CAmbrekFamilyDoc::InitPortIO,     &CAmbrekFamilyDoc::InitADC,          &CAmbrekFamilyDoc::InitDAC,
        &CAmbrekFamilyDoc::InitPCA,        &CAmbrekFamilyDoc::InitSMBus,
    };
    for (Builder build : kBuilders) (this->*build)();
}

} // namespace ambrek
