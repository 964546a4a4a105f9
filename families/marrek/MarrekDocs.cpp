/*
 * Keeps the table of the fourteen parts and works out from a part's place in it which peripheral
 * records its document gets. The table, PartIndex and the three part tests rest on one rule:
 * device ids run without a gap from 0x1000040 to 0x100004d, in table order. InitializePeripherals
 * puts the tests to the document's device id while it walks the Init methods, which insert the
 * records.
 */
#include "MarrekDocs.h"

#include <algorithm>

namespace marrek {

const std::vector<MarrekPart>& MarrekParts() {
    // The resource ids can't be computed from the place in the table, because they skip 25276,
    // 25284 and 25286. The device ids have no gap, and a new row must keep it so, or PartIndex
    // returns the wrong place.
    static const std::vector<MarrekPart> parts = {
        {"Marrek01", 25271, 0x1000040}, {"Marrek02", 25272, 0x1000041}, {"Marrek03", 25273, 0x1000042},
        {"Marrek04", 25274, 0x1000043}, {"Marrek05", 25275, 0x1000044}, {"Marrek06", 25277, 0x1000045},
        {"Marrek07", 25278, 0x1000046}, {"Marrek08", 25279, 0x1000047}, {"Marrek09", 25280, 0x1000048},
        {"Marrek10", 25281, 0x1000049}, {"Marrek11", 25282, 0x100004a}, {"Marrek12", 25283, 0x100004b},
        {"Marrek13", 25285, 0x100004c}, {"Marrek14", 25287, 0x100004d},
    };
    return parts;
}

namespace {

// The part's place in the table (0 for Marrek01), -1 for another device.
int PartIndex(int deviceId) { return deviceId >= 0x1000040 && deviceId <= 0x100004d ? deviceId - 0x1000040 : -1; }

} // namespace

bool HasAdc(int deviceId) {
    // An unknown device gives -1 and fails the first test. Marrek14 is place 13 and fails the
    // second.
    const int n = PartIndex(deviceId);
    return n >= 0 && n < 13;
}

// Marrek01, 03, ... 13.
bool HasTempSensor(int deviceId) {
    // Places count from 0, so the odd-numbered parts have even places: Marrek03 is 0x1000042,
    // place 2.
    const int n = PartIndex(deviceId);
    return n >= 0 && n % 2 == 0 && n < 13;
}

int PackageFlag(int deviceId) {
    // Places 0 to 5 are Marrek01 to 06, and 8 and 9 are Marrek09 and 10. An unknown id, such as
    // the 0 the port I/O sheet passes without a document, gives 0, the smaller package.
    const int n = PartIndex(deviceId);
    return (n >= 0 && n <= 5) || n == 8 || n == 9 ? 1 : 0;
}

IMPLEMENT_DYNAMIC(CMarrekFamilyDoc, CPartDocument)

CMarrekFamilyDoc::CMarrekFamilyDoc(int partIndex)
    : CPartDocument(MarrekParts()[size_t(partIndex)].deviceId, "Marrek05_defs") {}

void CMarrekFamilyDoc::InitializePeripherals() {
    // The records are cleared first because the builders below insert the whole set again.
    ClearPeripherals();
    const int kClocks[5] = {3062500, 24500000, 80000, 0, 0};
    // Copies five values, so clocks must have room for at least five.
    std::copy(kClocks, kClocks + 5, clocks);
    using Builder = void (CMarrekFamilyDoc::*)();
    // Member pointers keep the build order in one list and let the loop leave out single builders
    // by comparing them.
    static const Builder kBuilders[] = {
        &CMarrekFamilyDoc::InitTimer,   &CMarrekFamilyDoc::InitUART,       &CMarrekFamilyDoc::InitOscillator,
        &CMarrekFamilyDoc::InitInterrupts, &CMarrekFamilyDoc::InitVoltageRef, &CMarrekFamilyDoc::InitResetSources,
        &CMarrekFamilyDoc::InitSPI,     &CMarrekFamilyDoc::InitComparator, &CMarrekFamilyDoc::InitPortIO,
        &CMarrekFamilyDoc::InitADC,     &CMarrekFamilyDoc::InitDACs,       &CMarrekFamilyDoc::InitPCA,
        &CMarrekFamilyDoc::InitSMBus,   &CMarrekFamilyDoc::InitTempSensor,
    };
    const int id = PartDeviceId();
    for (Builder build : kBuilders) {
        // Marrek14 skips ADC, DACs and the temperature sensor and runs 11 of the 14 builders;
        // Marrek02 skips only the sensor and runs 13.
        if (!HasAdc(id) && (build == &CMarrekFamilyDoc::InitADC || build == &CMarrekFamilyDoc::InitDACs)) continue;
        if (!HasTempSensor(id) && build == &CMarrekFamilyDoc::InitTempSensor) continue;
        (this->*build)();
    }
}

} // namespace marrek
