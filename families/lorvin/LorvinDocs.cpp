/*
 * Holds the part table and answers questions about a part from its device id. A part document
 * takes its device id from the table by index, and InitializePeripherals then builds the part's
 * register records at reset values. HasAdc steers which records are built, while PackagePins
 * serves the pages' input lists.
 */
#include "LorvinDocs.h"

#include <algorithm>

namespace lorvin {

const std::vector<LorvinPart>& LorvinParts() {
    // A part's place here is the partIndex its document class passes, so the order must match
    // Entry.cpp. The GU and GM packages of one part have adjacent device ids, 0x1000090 and
    // 0x1000091 for Lorvin01, which IsPart in the register tables relies on.
    static const std::vector<LorvinPart> parts = {
        {"Lorvin01-GU/IU", 26534, 0x1000090, 24}, {"Lorvin02-GU/IU", 26535, 0x1000092, 24},
        {"Lorvin03-GU/IU", 26536, 0x1000094, 24}, {"Lorvin04-GU/IU", 26537, 0x1000096, 24},
        {"Lorvin05-GU/IU", 26538, 0x1000098, 24}, {"Lorvin06-GU/IU", 26539, 0x100009a, 24},
        {"Lorvin07-GS/IS", 26540, 0x100009c, 16}, {"Lorvin08-GS/IS", 26541, 0x100009d, 16},
        {"Lorvin09-GS/IS", 26542, 0x100009e, 16}, {"Lorvin10-GS/IS", 26543, 0x100009f, 16},
        {"Lorvin11-GS/IS", 26544, 0x10000a0, 16}, {"Lorvin12-GS/IS", 26545, 0x10000a1, 16},
        {"Lorvin01-GM/IM", 26550, 0x1000091, 20}, {"Lorvin02-GM/IM", 26551, 0x1000093, 20},
        {"Lorvin03-GM/IM", 26552, 0x1000095, 20}, {"Lorvin04-GM/IM", 26553, 0x1000097, 20},
        {"Lorvin05-GM/IM", 26554, 0x1000099, 20}, {"Lorvin06-GM/IM", 26555, 0x100009b, 20},
    };
    return parts;
}

namespace {

const LorvinPart* FindPart(int deviceId) {
    const auto& parts = LorvinParts();
    auto it = std::find_if(parts.begin(), parts.end(), [&](const LorvinPart& p) { return p.deviceId == deviceId; });
    // Points into the static table, so the result stays valid; null means the id is unknown.
    return it == parts.end() ? nullptr : &*it;
}

} // namespace

// Lorvin01-03 in both packages and Lorvin07-09.
bool HasAdc(int deviceId) {
    // Works on id ranges, not on the table, so a new part with an ADC needs its id covered here.
    return (deviceId >= 0x1000090 && deviceId <= 0x1000095) || (deviceId >= 0x100009c && deviceId <= 0x100009e);
}

int PackagePins(int deviceId) {
    const LorvinPart* part = FindPart(deviceId);
    return part ? part->pins : 24;
}

IMPLEMENT_DYNAMIC(CLorvinFamilyDoc, CPartDocument)

CLorvinFamilyDoc::CLorvinFamilyDoc(int partIndex)
    : CPartDocument(LorvinParts()[size_t(partIndex)].deviceId, "Lorvin01_defs") {}

void CLorvinFamilyDoc::InitializePeripherals() {
    // Clearing first keeps a second run from adding to the records of the first.
    ClearPeripherals();
    const int kClocks[5] = {3062500, 24500000, 80000, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    using Builder = void (CLorvinFamilyDoc::*)();
    static const Builder kBuilders[] = {
        &CLorvinFamilyDoc::InitTimer,  &CLorvinFamilyDoc::InitUART,       &CLorvinFamilyDoc::InitOscillator,
        &CLorvinFamilyDoc::InitInterrupts, &CLorvinFamilyDoc::InitVoltageRef, &CLorvinFamilyDoc::InitResetSources,
        &CLorvinFamilyDoc::InitSPI,    &CLorvinFamilyDoc::InitComparator, &CLorvinFamilyDoc::InitPortIO,
        &CLorvinFamilyDoc::InitADC,    &CLorvinFamilyDoc::InitPCA,        &CLorvinFamilyDoc::InitSMBus,
        &CLorvinFamilyDoc::InitWDT,
    };
    const bool adc = HasAdc(PartDeviceId());
    for (Builder build : kBuilders) {
        // The two builders are recognised by their member pointers, so neither has to test for the
        // ADC itself.
        if (!adc && (build == &CLorvinFamilyDoc::InitVoltageRef || build == &CLorvinFamilyDoc::InitADC)) continue;
        (this->*build)();
    }
}

} // namespace lorvin
