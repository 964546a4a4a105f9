/*
 * Holds the part table and turns a part's index into a document with its peripheral records at
 * start values. The constructor looks up the device id by index and lets HasEMI pick the header
 * name. InitializePeripherals then runs the register builders and asks HasEMI again whether the
 * EMI record belongs.
 */
#include "JorvekDocs.h"

#include <algorithm>

namespace jorvek {

const std::vector<JorvekPart>& JorvekParts() {
    static const std::vector<JorvekPart> parts = {
        {"Jorvek01", 24010, 0x1000024}, {"Jorvek02", 24011, 0x1000025}, {"Jorvek03", 24012, 0x1000026},
        {"Jorvek04", 24014, 0x1000027}, {"Jorvek05", 24016, 0x1000028}, {"Jorvek06", 24018, 0x1000029},
        {"Jorvek07", 24020, 0x1000030}, {"Jorvek08", 24022, 0x1000031}, {"Jorvek09", 24024, 0x1000032},
        {"Jorvek10", 24026, 0x1000033}, {"Jorvek11", 24028, 0x1000034}, {"Jorvek12", 24030, 0x1000035},
    };
    return parts;
}

// Jorvek06 is 0x1000029 and gives true, Jorvek07 is 0x1000030 and gives false. An id outside the
// table also gives true unless it lies between the two limits.
bool HasEMI(int deviceId) { return deviceId < 0x1000030 || deviceId > 0x1000035; }

IMPLEMENT_DYNAMIC(CJorvekFamilyDoc, CPartDocument)

CJorvekFamilyDoc::CJorvekFamilyDoc(int partIndex)
    : CPartDocument(JorvekParts()[size_t(partIndex)].deviceId,
                    HasEMI(JorvekParts()[size_t(partIndex)].deviceId) ? "Jorvek01_defs" : "Jorvek07_defs") {}

void CJorvekFamilyDoc::InitializePeripherals() {
    // Old records go first, so that a repeated call starts over instead of adding a second set.
    ClearPeripherals();
    const int kClocks[5] = {2500000, 24500000, 20000000, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    using Builder = void (CJorvekFamilyDoc::*)();
    static const Builder kBuilders[] = {
        &CJorvekFamilyDoc::InitDCDCConv,     &CJorvekFamilyDoc::InitTimer,      &CJorvekFamilyDoc::InitUART,
        &CJorvekFamilyDoc::InitOscillator,   &CJorvekFamilyDoc::InitInterrupts, &CJorvekFamilyDoc::InitVoltageRef,
        &CJorvekFamilyDoc::InitResetSources, &CJorvekFamilyDoc::InitSPI,        &CJorvekFamilyDoc::InitComparators,
        &CJorvekFamilyDoc::InitPortIO,       &CJorvekFamilyDoc::InitADC,        &CJorvekFamilyDoc::InitPCA,
        &CJorvekFamilyDoc::InitSMBus,        &CJorvekFamilyDoc::InitIREF,
    };
    for (Builder build : kBuilders) (this->*build)();
    if (HasEMI(PartDeviceId())) InitEMI();
}

} // namespace jorvek
