/*
 * Defines the part list, the per-part page choices and the setup of a new document. The document
 * constructor takes a part index, looks up the device id in the list, and the same register
 * records are then built for every part.
 */
#include "OstrelDocs.h"

#include <algorithm>

namespace ostrel {

// The list is built on the first call and kept, so it is ready even for callers that run during
// static initialization, and the returned reference stays valid.
const std::vector<OstrelPart>& OstrelParts() {
    static const std::vector<OstrelPart> parts = {
        {"Ostrel01", 3000, 32, "\nOstrel01 \nOstrel01"},  {"Ostrel02", 3001, 33, "\nOstrel02 \nOstrel02"},
        {"Ostrel03", 3002, 34, "\nOstrel03 \nOstrel03"},  {"Ostrel04", 3003, 35, "\nOstrel04 \nOstrel04 "},
        {"Ostrel05", 3598, 13, "\nOstrel05 \nOstrel05 "}, {"Ostrel06", 3599, 14, "\nOstrel06 \nOstrel06 "},
        {"Ostrel07", 3600, 15, "\nOstrel07 \nOstrel07 "}, {"Ostrel08", 3594, 16, "\nOstrel08 \nOstrel08 "},
    };
    return parts;
}

bool HasPortOutputPage(int deviceId) {
    return deviceId == 32 || deviceId == 34 || deviceId == 13 || deviceId == 15;
}

bool HasAdc2Page(int deviceId) { return deviceId >= 32 && deviceId <= 35; }

IMPLEMENT_DYNAMIC(COstrelFamilyDoc, CPartDocument)

COstrelFamilyDoc::COstrelFamilyDoc(int partIndex)
    : CPartDocument(OstrelParts()[size_t(partIndex)].deviceId, "Ostrel01_defs") {}

void COstrelFamilyDoc::InitializePeripherals() {
    // Clearing first lets the document be initialized again without keeping records from the
    // earlier run.
    ClearPeripherals();
    // The first two clocks are the reset system clock and the undivided internal oscillator:
    // 24500000 / 8 = 3062500. The first must match resetSysclk in the oscillator pages.
    const int kClocks[5] = {3062500, 24500000, 0, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    using Builder = void (COstrelFamilyDoc::*)();
    // Fourteen builders make fifteen records, as InitResetSources inserts two. The order here is
    // not that of the peripheral ids: InitPortIO comes first although kPortIO is 12.
    static const Builder kBuilders[] = {
        &COstrelFamilyDoc::InitPortIO,     &COstrelFamilyDoc::InitOscillator, &COstrelFamilyDoc::InitTimer,
        &COstrelFamilyDoc::InitPCA,        &COstrelFamilyDoc::InitUART,       &COstrelFamilyDoc::InitSMBus,
        &COstrelFamilyDoc::InitSPI,        &COstrelFamilyDoc::InitADC,        &COstrelFamilyDoc::InitDAC,
        &COstrelFamilyDoc::InitEMI,        &COstrelFamilyDoc::InitComparator, &COstrelFamilyDoc::InitVoltageRef,
        &COstrelFamilyDoc::InitResetSources, &COstrelFamilyDoc::InitInterrupts,
    };
    for (Builder build : kBuilders) (this->*build)();
}

} // namespace ostrel
