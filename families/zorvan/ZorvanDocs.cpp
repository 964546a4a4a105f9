/*
 * Builds a part document from its row in the parts table, then sets its default clocks and fills
 * its peripheral records in one fixed sequence. The constructor takes an index into that table, 0
 * to 3, not a device id.
 */
#include "ZorvanDocs.h"

#include <algorithm>

namespace zorvan {

const std::vector<ZorvanPart>& ZorvanParts() {
    static const std::vector<ZorvanPart> parts = {
        {"Parvik11", 6000, 72},
        {"Parvik12", 6001, 73},
        {"Zorvan01", 6002, 74},
        {"Zorvan02", 6003, 75},
    };
    return parts;
}

bool HasPortOutputPage(int deviceId) { return deviceId == 72 || deviceId == 74; }

IMPLEMENT_DYNAMIC(CZorvanFamilyDoc, CPartDocument)

CZorvanFamilyDoc::CZorvanFamilyDoc(int partIndex)
    : CPartDocument(ZorvanParts()[size_t(partIndex)].deviceId, "Parvik01_defs") {}

void CZorvanFamilyDoc::InitializePeripherals() {
    ClearPeripherals();
    // The first clock is the second divided by 8: 24500000 / 8 = 3062500.
    const int kClocks[5] = {3062500, 24500000, 0, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    InitPortIO();
    InitOscillator();
    InitTimer();
    InitSPI();
    InitInterrupts();
    InitComparator();
    InitVoltageRef();
    InitUART();
    InitResetSources();
    InitPCA();
    InitSMBus();
    InitADC();
    InitEMI();
}

} // namespace zorvan
