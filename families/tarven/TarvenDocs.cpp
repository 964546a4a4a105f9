/*
 * Keeps the part table and the two device id rules, and fills a document's register records from
 * them. The constructor turns a table index into a device id, on which InitializePeripherals and
 * the register tables later branch.
 */
#include "TarvenDocs.h"

#include <algorithm>

namespace tarven {

const std::vector<TarvenPart>& TarvenParts() {
    static const std::vector<TarvenPart> parts = {
        {"Tarven05", 21862, 0x34},      {"Tarven06", 21863, 0x35}, {"Tarven07", 21945, 0x100004E},
        {"Tarven08", 21946, 0x100004F}, {"Tarven01", 21864, 0x2C}, {"Tarven02", 21865, 0x2D},
        {"Tarven03", 21866, 0x2E},      {"Tarven04", 21867, 0x2F},
    };
    return parts;
}

bool HasAdc(int deviceId) { return deviceId != 0x2E && deviceId != 0x2F && deviceId != 0x35; }

bool LacksUpperP2(int deviceId) { return deviceId == 0x2D || deviceId == 0x2F; }

IMPLEMENT_DYNAMIC(CTarvenFamilyDoc, CPartDocument)

CTarvenFamilyDoc::CTarvenFamilyDoc(int partIndex)
    : CPartDocument(TarvenParts()[size_t(partIndex)].deviceId, "Tarven05_defs") {}

// Clearing comes before the Init calls because each of them inserts records. The voltage reference
// goes with the ADC, so device id 0x2E skips both.
void CTarvenFamilyDoc::InitializePeripherals() {
    ClearPeripherals();
    const int kClocks[5] = {1500000, 12000000, 80000, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    const bool adc = HasAdc(PartDeviceId());
    InitTimer();
    InitUART();
    InitOscillator();
    InitInterrupts();
    if (adc) InitVoltageRef();
    InitVoltageReg();
    InitResetSources();
    InitSPI();
    InitComparator();
    InitPortIO();
    if (adc) InitADC();
    InitPCA();
    InitSMBus();
    InitPrefetch();
    InitEMI();
}

} // namespace tarven
