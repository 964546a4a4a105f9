#include "SolvekDocs.h"

#include <algorithm>

namespace solvek {

const std::vector<SolvekPart>& SolvekParts() {
    static const std::vector<SolvekPart> parts = {
        {"Solvek01", 15040, 176}, {"Solvek02", 15041, 177}, {"Solvek03", 15042, 178}, {"Solvek06", 15043, 179},
        {"Solvek07", 15044, 180}, {"Solvek08", 15045, 181}, {"Solvek11", 15046, 182}, {"Solvek12", 15047, 183},
        {"Solvek13", 15048, 184}, {"Solvek16", 15049, 185}, {"Solvek17", 15050, 186}, {"Solvek18", 15051, 187},
        {"Solvek19", 15052, 188}, {"Solvek20", 15053, 189},
    };
    return parts;
}

// The parts come in threes (A, B, C) from 176; the last two are A and B.
Package PackageOf(int deviceId) {
    switch ((deviceId - 176) % 3) {
    case 1: return Package::B;
    case 2: return Package::C;
    default: return Package::A;
    }
}

int CrossbarPins(int deviceId) {
    switch (PackageOf(deviceId)) {
    case Package::A: return 24;
    case Package::B: return 16;
    default: return 8;
    }
}

bool HasDacsCommand(int deviceId) { return deviceId < 188; }

IMPLEMENT_DYNAMIC(CSolvekFamilyDoc, CPartDocument)

CSolvekFamilyDoc::CSolvekFamilyDoc(int partIndex)
    : CPartDocument(SolvekParts()[size_t(partIndex)].deviceId, "Solvek01_defs") {}

void CSolvekFamilyDoc::InitializePeripherals() {
    ClearPeripherals();
    const int kClocks[5] = {2000000, 16000000, 0, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    InitPortIO();
    InitOscillator();
    InitTimer();
    InitSPI();
    InitInterrupts();
    InitComparator();
    InitDAC();
    InitVoltageRef();
    InitUART();
    InitResetSources();
    InitPCA();
    InitSMBus();
    InitADC();
}

} // namespace solvek
