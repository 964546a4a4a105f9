/*
 * Holds the table of parts and builds a part's document from it: the constructor turns a table
 * position into a device id, and InitializePeripherals sets the clocks and inserts the register
 * records anew.
 */
#include "JastelDocs.h"

#include <algorithm>

namespace jastel {

const std::vector<JastelPart>& JastelParts() {
    static const std::vector<JastelPart> parts = {
        {"Jastel02", 1838, 192}, {"Jastel03", 1839, 193}, {"Jastel04", 1840, 194}, {"Jastel05", 1841, 195},
        {"Jastel06", 1842, 196}, {"Jastel07", 1843, 197}, {"Jastel08", 1844, 198},
    };
    return parts;
}

bool IsSmallPackage(int deviceId) { return deviceId == 194 || deviceId == 197; }

int MuxPins(int deviceId) { return IsSmallPackage(deviceId) ? 22 : 24; }

bool HasAdcCommand(int deviceId) { return deviceId >= 192 && deviceId <= 195; }

IMPLEMENT_DYNAMIC(CJastelFamilyDoc, CPartDocument)

CJastelFamilyDoc::CJastelFamilyDoc(int partIndex)
    : CPartDocument(JastelParts()[size_t(partIndex)].deviceId, "Jastel01_defs") {}

void CJastelFamilyDoc::InitializePeripherals() {
    ClearPeripherals();
    // The first clock equals resetSysclk in OscillatorPages.cpp, 16 MHz / 8 = 2000000 Hz, so both
    // have to change together.
    const int kClocks[5] = {2000000, 16000000, 0, 0, 0};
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
    InitADC();
}

} // namespace jastel
