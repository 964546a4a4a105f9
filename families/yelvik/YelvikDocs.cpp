/*
 * Sets up the document of a part: the constructor looks up the device id by part index, and
 * InitializePeripherals fills in the clocks and runs every register table builder. The parts
 * differ here only in name, resource id and device id.
 */
#include "YelvikDocs.h"

#include <algorithm>

namespace yelvik {

// Built at the first call. A part index is a position in this list, 0 to 3: index 1 is Yelvik02
// with device id 0x91.
const std::vector<YelvikPart>& YelvikParts() {
    static const std::vector<YelvikPart> parts = {
        {"Yelvik01", 13001, 0x90}, {"Yelvik02", 13002, 0x91}, {"Yelvik03", 13003, 0x92}, {"Yelvik04", 13004, 0x93}};
    return parts;
}

IMPLEMENT_DYNAMIC(CYelvikFamilyDoc, CPartDocument)

CYelvikFamilyDoc::CYelvikFamilyDoc(int partIndex)
    : CPartDocument(YelvikParts()[size_t(partIndex)].deviceId, "Yelvik01_defs") {}

// SYSCLK is the internal oscillator divided by 128; slot 2 holds the real-time clock.
void CYelvikFamilyDoc::InitializePeripherals() {
    // Clearing first lets a repeated call start from empty tables.
    ClearPeripherals();
    // 24500000 / 128 is 191406.25, kept as a whole number.
    const int kClocks[5] = {191406, 24500000, 32768, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    using Builder = void (CYelvikFamilyDoc::*)();
    static const Builder kBuilders[] = {
        &CYelvikFamilyDoc::InitTimer,      &CYelvikFamilyDoc::InitUART,         &CYelvikFamilyDoc::InitOscillator,
        &CYelvikFamilyDoc::InitInterrupts, &CYelvikFamilyDoc::InitVoltageRef,   &CYelvikFamilyDoc::InitVoltageReg,
        &CYelvikFamilyDoc::InitResetSources, &CYelvikFamilyDoc::InitSPI,        &CYelvikFamilyDoc::InitComparator,
        &CYelvikFamilyDoc::InitPortIO,     &CYelvikFamilyDoc::InitADC,          &CYelvikFamilyDoc::InitDAC,
        &CYelvikFamilyDoc::InitPCA,        &CYelvikFamilyDoc::InitSMBus,        &CYelvikFamilyDoc::InitPrefetch,
        &CYelvikFamilyDoc::InitFlash,
    };
    for (Builder build : kBuilders) (this->*build)();
}

} // namespace yelvik
