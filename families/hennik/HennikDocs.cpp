/*
 * Holds the table of parts and sets up a part's document. The constructor takes its device id from
 * the table by part index, and InitializePeripherals then sets the clocks and runs the builders in
 * their listed order.
 */
#include "HennikDocs.h"

#include <algorithm>

namespace hennik {

const std::vector<HennikPart>& HennikParts() {
    // Row order is the part index that the document classes pass.
    static const std::vector<HennikPart> parts = {
        {"Hennik01", 8500, "\nHennik01 \nHennik01", 0x5E},
        {"Hennik02", 8501, "\nHennik02 \nHennik02", 0x5F},
    };
    return parts;
}

// Must equal the device id in the Hennik01 row.
bool IsHennik01(int deviceId) { return deviceId == 0x5E; }

IMPLEMENT_DYNAMIC(CHennikFamilyDoc, CPartDocument)

// Both parts write the Hennik01 header.
CHennikFamilyDoc::CHennikFamilyDoc(int partIndex)
    : CPartDocument(HennikParts()[size_t(partIndex)].deviceId, "Hennik01_defs") {}

void CHennikFamilyDoc::InitializePeripherals() {
    // Clearing first lets the builders start from an empty set when this runs again.
    ClearPeripherals();
    const int kClocks[5] = {1500000, 12000000, 0, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    using Builder = void (CHennikFamilyDoc::*)();
    static const Builder kBuilders[] = {
        &CHennikFamilyDoc::InitTimer,      &CHennikFamilyDoc::InitUART,       &CHennikFamilyDoc::InitOscillator,
        &CHennikFamilyDoc::InitInterrupts, &CHennikFamilyDoc::InitVoltageRef, &CHennikFamilyDoc::InitVoltageReg,
        &CHennikFamilyDoc::InitResetSources, &CHennikFamilyDoc::InitSPI,      &CHennikFamilyDoc::InitComparator,
        &CHennikFamilyDoc::InitPortIO,     &CHennikFamilyDoc::InitADC,        &CHennikFamilyDoc::InitPCA,
        &CHennikFamilyDoc::InitSMBus,
    };
    for (Builder build : kBuilders) (this->*build)();
}

} // namespace hennik
