/*
 * Supplies the part table and the document base class that fills in a part's clocks and peripheral
 * records.
 */
#include "ParvikDocs.h"

#include <algorithm>

namespace parvik {

const std::vector<ParvikPart>& ParvikParts() {
    static const std::vector<ParvikPart> parts = {
        {"Parvik01", 5000, 64}, {"Parvik02", 5001, 65}, {"Parvik03", 5002, 66}, {"Parvik04", 5003, 67},
        {"Parvik05", 5004, 68}, {"Parvik06", 5005, 69}, {"Parvik07", 5006, 70}, {"Parvik08", 5007, 71},
    };
    return parts;
}

// Even ids in the range are the odd-numbered parts: 66 is Parvik03 and passes, 67 is Parvik04 and
// fails.
bool HasPortOutputPage(int deviceId) { return deviceId >= 64 && deviceId <= 70 && deviceId % 2 == 0; }

IMPLEMENT_DYNAMIC(CParvikFamilyDoc, CPartDocument)

CParvikFamilyDoc::CParvikFamilyDoc(int partIndex)
    : CPartDocument(ParvikParts()[size_t(partIndex)].deviceId, "Parvik01_defs") {}

void CParvikFamilyDoc::InitializePeripherals() {
    // Old records go first, so a repeated call rebuilds the set instead of adding to it.
    ClearPeripherals();
    const int kClocks[5] = {3062500, 24500000, 0, 0, 0};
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
    InitEMI();
}

} // namespace parvik
