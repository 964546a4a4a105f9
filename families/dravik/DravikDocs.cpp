#include "DravikDocs.h"

#include <algorithm>

namespace dravik {

const std::vector<DravikPart>& DravikParts() {
    static const std::vector<DravikPart> parts = {
        {"Dravik01", 9000, 0x15}, {"Dravik02", 9001, 0x16}, {"Dravik03", 9002, 0x17}, {"Dravik04", 9003, 0x18}};
    return parts;
}

bool PartHasAdc(int deviceId) { return deviceId == 0x15 || deviceId == 0x17; }

bool PartHasPort2Pins(int deviceId) { return deviceId == 0x17 || deviceId == 0x18; }

IMPLEMENT_DYNAMIC(CDravikFamilyDoc, CPartDocument)

CDravikFamilyDoc::CDravikFamilyDoc(int partIndex)
    : CPartDocument(DravikParts()[size_t(partIndex)].deviceId, "Dravik01_defs") {}

// SYSCLK is the 24.5 MHz oscillator divided by 8; 80 kHz is the low-frequency oscillator.
void CDravikFamilyDoc::InitializePeripherals() {
    ClearPeripherals();
    const int kClocks[5] = {3062500, 24500000, 80000, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    using Builder = void (CDravikFamilyDoc::*)();
    static const Builder kBuilders[] = {
        &CDravikFamilyDoc::InitTimer,        &CDravikFamilyDoc::InitUART,       &CDravikFamilyDoc::InitOscillator,
        &CDravikFamilyDoc::InitInterrupts,   &CDravikFamilyDoc::InitVoltageRef, &CDravikFamilyDoc::InitResetSources,
        &CDravikFamilyDoc::InitSPI,          &CDravikFamilyDoc::InitComparator, &CDravikFamilyDoc::InitPortIO,
        &CDravikFamilyDoc::InitADC,          &CDravikFamilyDoc::InitDAC,        &CDravikFamilyDoc::InitPCA,
        &CDravikFamilyDoc::InitSMBus,
    };
    for (Builder build : kBuilders) (this->*build)();
}

} // namespace dravik
