#include "CorvishDocs.h"

#include <algorithm>

namespace corvish {

const std::vector<CorvishPart>& CorvishParts() {
    static const std::vector<CorvishPart> parts = {
        {"Corvish01", 10000, 0x60}, {"Corvish02", 10001, 0x61}, {"Corvish03", 10002, 9},
        {"Corvish04", 10003, 10},   {"Corvish05", 10004, 11},   {"Corvish06", 10005, 12},
    };
    return parts;
}

bool PartHasAdc(int deviceId) { return deviceId == 0x60 || deviceId == 9 || deviceId == 11; }

bool PartHasDac(int deviceId) { return deviceId == 0x60; }

IMPLEMENT_DYNAMIC(CCorvishFamilyDoc, CPartDocument)

CCorvishFamilyDoc::CCorvishFamilyDoc(int partIndex)
    : CPartDocument(CorvishParts()[size_t(partIndex)].deviceId, "Corvish01_defs") {}

// 3062500 Hz is the 24.5 MHz internal oscillator divided by 8; 80 kHz the low-frequency one. The
// records follow the document's class (its part), also before a new document has its device id.
void CCorvishFamilyDoc::InitializePeripherals() {
    ClearPeripherals();
    const int part = PartDeviceId();
    const int kClocks[5] = {3062500, 24500000, 80000, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    InitTimer();
    InitUART();
    InitOscillator();
    InitInterrupts();
    if (PartHasAdc(part)) InitVoltageRef();
    InitResetSources();
    InitSPI();
    InitComparator();
    InitPortIO();
    if (PartHasAdc(part)) InitADC();
    if (PartHasDac(part)) InitDAC();
    InitPCA();
    InitSMBus();
}

} // namespace corvish
