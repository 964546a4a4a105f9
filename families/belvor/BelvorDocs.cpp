#include "BelvorDocs.h"

#include <algorithm>

namespace belvor {

const std::vector<BelvorPart>& BelvorParts() {
    static const std::vector<BelvorPart> parts = {
        {"Belvor01", 2000, 0x30}, {"Belvor02", 2001, 0x31}, {"Belvor03", 2002, 0x32}, {"Belvor04", 2003, 0x33}};
    return parts;
}

bool HasPortOutputPage(int deviceId) { return deviceId == 0x30 || deviceId == 0x32; }

IMPLEMENT_DYNAMIC(CBelvorFamilyDoc, CPartDocument)

CBelvorFamilyDoc::CBelvorFamilyDoc(int partIndex)
    : CPartDocument(BelvorParts()[size_t(partIndex)].deviceId, "Belvor01_defs") {}

// SYSCLK starts at 2 MHz from the 16 MHz internal oscillator.
void CBelvorFamilyDoc::InitializePeripherals() {
    ClearPeripherals();
    const int kClocks[5] = {2000000, 16000000, 0, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    using Builder = void (CBelvorFamilyDoc::*)();
    static const Builder kBuilders[] = {
        &CBelvorFamilyDoc::InitPortIO,   &CBelvorFamilyDoc::InitOscillator,   &CBelvorFamilyDoc::InitTimer,
        &CBelvorFamilyDoc::InitSPI,      &CBelvorFamilyDoc::InitInterrupts,   &CBelvorFamilyDoc::InitComparator,
        &CBelvorFamilyDoc::InitDAC,      &CBelvorFamilyDoc::InitVoltageRef,   &CBelvorFamilyDoc::InitUART,
        &CBelvorFamilyDoc::InitResetSources, &CBelvorFamilyDoc::InitPCA,      &CBelvorFamilyDoc::InitSMBus,
        &CBelvorFamilyDoc::InitADC,      &CBelvorFamilyDoc::InitEMI,
    };
    for (Builder build : kBuilders) (this->*build)();
}

} // namespace belvor
