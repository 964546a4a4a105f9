#include "WendalDocs.h"

#include <algorithm>

namespace wendal {

const std::vector<WendalPart>& WendalParts() {
    static const std::vector<WendalPart> parts = {
        {"Wendal01", 8000, "\nWendal01 \nWendal01 ", 0x5C}, {"Wendal02", 8001, "\nWendal02 \nWendal02 ", 0x5D},
        {"Wendal03", 8002, "\nWendal03 \nWendal03 ", 0x05}, {"Wendal04", 8003, "\nWendal04 \nWendal04 ", 0x06},
        {"Wendal05", 8004, "\nWendal05 \nWendal05 ", 0x07}, {"Wendal06", 8005, "\nWendal06 \nWendal06 ", 0x08},
        {"Wendal07", 8439, "\nWendal07 \nWendal07 ", 0x13}, {"Wendal08", 8436, "\nWendal08 \nWendal08 ", 0x14},
    };
    return parts;
}

bool PartHasAdc(int deviceId) {
    return deviceId == 0x5C || deviceId == 0x5D || deviceId == 0x05 || deviceId == 0x06 || deviceId == 0x13;
}

bool PartSkipsP16P17(int deviceId) { return deviceId == 0x13 || deviceId == 0x14; }

IMPLEMENT_DYNAMIC(CWendalFamilyDoc, CPartDocument)

CWendalFamilyDoc::CWendalFamilyDoc(int partIndex)
    : CPartDocument(WendalParts()[size_t(partIndex)].deviceId, "Wendal01_defs") {}

// 3062500 Hz is the internal oscillator divided by 8.
void CWendalFamilyDoc::InitializePeripherals() {
    ClearPeripherals();
    const int kClocks[5] = {3062500, 24500000, 0, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    using Builder = void (CWendalFamilyDoc::*)();
    static const Builder kBuilders[] = {
        &CWendalFamilyDoc::InitTimer,        &CWendalFamilyDoc::InitUART,       &CWendalFamilyDoc::InitOscillator,
        &CWendalFamilyDoc::InitInterrupts,   &CWendalFamilyDoc::InitVoltageRef, &CWendalFamilyDoc::InitResetSources, &CWendalFamilyDoc::InitSPI,        &CWendalFamilyDoc::InitComparator,
        &CWendalFamilyDoc::InitPortIO,       &CWendalFamilyDoc::InitADC,        &CWendalFamilyDoc::InitPCA,
        &CWendalFamilyDoc::InitSMBus,
    };
    for (Builder build : kBuilders) (this->*build)();
}

} // namespace wendal
