#include "UlvricDocs.h"

#include <algorithm>

namespace ulvric {

const std::vector<UlvricPart>& UlvricParts() {
    static const std::vector<UlvricPart> parts = {
        {"Ulvric01", 12576, 0xD0}, {"Ulvric02", 12577, 0xD1}, {"Ulvric03", 12578, 0xD2}, {"Ulvric04", 12579, 0xD3},
        {"Ulvric05", 12580, 0xD4}, {"Ulvric06", 12581, 0xD5}, {"Ulvric07", 12582, 0xD6}, {"Ulvric08", 12583, 0xD7},
        {"Ulvric09", 12584, 0xD8}, {"Ulvric10", 12585, 0xD9}, {"Ulvric11", 12586, 0xDA}, {"Ulvric12", 12587, 0xDB},
    };
    return parts;
}

bool IsSixPinPart(int deviceId) { return deviceId >= 0xD0 && deviceId <= 0xD5; }

bool IsSixteenPinPart(int deviceId) { return deviceId >= 0xD6 && deviceId <= 0xDB; }

int PackagePins(int deviceId) { return IsSixPinPart(deviceId) ? 6 : 16; }

int PartHasLin(int deviceId) {
    switch (deviceId) {
    case 0xD0: case 0xD2: case 0xD4: case 0xD6: case 0xD8: case 0xDA: return 1;
    default: return 0;
    }
}

IMPLEMENT_DYNAMIC(CUlvricFamilyDoc, CPartDocument)

CUlvricFamilyDoc::CUlvricFamilyDoc(int partIndex)
    : CPartDocument(UlvricParts()[size_t(partIndex)].deviceId, "Ulvric01_defs") {}

// 191406 Hz is the internal oscillator divided by 128.
void CUlvricFamilyDoc::InitializePeripherals() {
    ClearPeripherals();
    const int kClocks[5] = {191406, 24500000, 0, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    using Builder = void (CUlvricFamilyDoc::*)();
    static const Builder kBuilders[] = {
        &CUlvricFamilyDoc::InitTimer,       &CUlvricFamilyDoc::InitUART,       &CUlvricFamilyDoc::InitOscillator,
        &CUlvricFamilyDoc::InitInterrupts,  &CUlvricFamilyDoc::InitVoltageRef, &CUlvricFamilyDoc::InitVoltageReg,
        &CUlvricFamilyDoc::InitResetSources, &CUlvricFamilyDoc::InitComparator, &CUlvricFamilyDoc::InitPortIO,
        &CUlvricFamilyDoc::InitADC,         &CUlvricFamilyDoc::InitPCA,        &CUlvricFamilyDoc::InitSPI,
    };
    for (Builder build : kBuilders) (this->*build)();
}

} // namespace ulvric
