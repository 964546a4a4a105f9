#include "RivaskDocs.h"

#include <algorithm>

namespace rivask {

const std::vector<RivaskPart>& RivaskParts() {
    static const std::vector<RivaskPart> parts = {
        {"Rivask01", 18000, 108}, {"Rivask02", 18001, 109}, {"Rivask03", 18002, 110}, {"Rivask04", 18003, 111},
        {"Rivask05", 18004, 172}, {"Rivask06", 18005, 173}, {"Rivask07", 18006, 174}, {"Rivask08", 18007, 175},
    };
    return parts;
}

int PartIs24Pin(int deviceId) {
    return deviceId == 110 || deviceId == 111 || deviceId == 174 || deviceId == 175 ? 1 : 0;
}

int PartHasLin(int deviceId) {
    return deviceId == 108 || deviceId == 110 || deviceId == 172 || deviceId == 174 ? 1 : 0;
}

IMPLEMENT_DYNAMIC(CRivaskFamilyDoc, CPartDocument)

CRivaskFamilyDoc::CRivaskFamilyDoc(int partIndex)
    : CPartDocument(RivaskParts()[size_t(partIndex)].deviceId, "Rivask01_defs") {}

void CRivaskFamilyDoc::InitializePeripherals() {
    ClearPeripherals();
    const int kClocks[5] = {187500, 24000000, 0, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    InitOscillator();
    InitUART();
    InitTimer();
    InitInterrupts();
    InitVoltageRef();
    InitVoltageReg();
    InitResetSources();
    InitSPI();
    InitComparators();
    InitPortIO();
    InitADC();
    InitPCA();
    InitSMBus();
    InitLIN();
}

} // namespace rivask
