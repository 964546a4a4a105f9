/*
 * Holds the part list and fills a new document with its reset state. A part index from 0 to 3
 * selects the device id in the constructor; InitializePeripherals then sets the clocks and builds
 * the register records.
 */
#include "ForskDocs.h"

#include <algorithm>

namespace forsk {

const std::vector<ForskPart>& ForskParts() {
    static const std::vector<ForskPart> parts = {
        {"Forsk01", 12000, 112}, {"Forsk02", 12001, 113}, {"Forsk03", 12002, 114}, {"Forsk04", 12003, 115}};
    return parts;
}

IMPLEMENT_DYNAMIC(CForskFamilyDoc, CPartDocument)

CForskFamilyDoc::CForskFamilyDoc(int partIndex)
    : CPartDocument(ForskParts()[size_t(partIndex)].deviceId, "Forsk01_defs") {}

// 3062500 Hz is the 24.5 MHz internal oscillator divided by 8.
void CForskFamilyDoc::InitializePeripherals() {
    // Emptying comes first so that a repeated call starts afresh. The fourteen Init calls below
    // fill fifteen records, as InitResetSources supplies two.
    ClearPeripherals();
    const int kClocks[5] = {3062500, 24500000, 0, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    InitTimer();
    InitUART();
    InitOscillator();
    InitInterrupts();
    InitVoltageRef();
    InitResetSources();
    InitSPI();
    InitComparator();
    InitPortIO();
    InitADC();
    InitDAC();
    InitPCA();
    InitSMBus();
    InitPrefetch();
}

} // namespace forsk
