/*
 * Builds a part's document from an index of 0 to 11 into a fixed part list, which gives the base
 * class its device id, and a table of member functions, which add the peripheral records. The id
 * tests keep their own lists, so a new part has to be considered there as well as in the part
 * list.
 */
#include "ErwoldDocs.h"

#include <algorithm>

namespace erwold {

const std::vector<ErwoldPart>& ErwoldParts() {
    static const std::vector<ErwoldPart> parts = {
        {"Erwold01", 7475, 0x54}, {"Erwold02", 7476, 0x55}, {"Erwold03", 7477, 0x62}, {"Erwold04", 7478, 0x63},
        {"Erwold05", 7479, 0x64}, {"Erwold06", 7480, 0x65}, {"Erwold07", 7481, 0x66}, {"Erwold08", 7482, 0x67},
        {"Erwold09", 7483, 0x68}, {"Erwold10", 7484, 0x69}, {"Erwold11", 7485, 0x6A}, {"Erwold12", 7486, 0x6B},
    };
    return parts;
}

bool Is48PinDevice(int deviceId) { return deviceId == 84 || deviceId == 85 || deviceId == 100 || deviceId == 101; }

bool Is40PinDevice(int deviceId) { return deviceId >= 104 && deviceId <= 107; }

// Of each neighbouring pair in the part list, such as 98 and 99, the even id is the one that
// passes.
bool IsCanLinDevice(int deviceId) {
    static const int kIds[] = {84, 98, 100, 102, 104, 106};
    return std::find(std::begin(kIds), std::end(kIds), deviceId) != std::end(kIds);
}

IMPLEMENT_DYNAMIC(CErwoldFamilyDoc, CPartDocument)

CErwoldFamilyDoc::CErwoldFamilyDoc(int partIndex)
    : CPartDocument(ErwoldParts()[size_t(partIndex)].deviceId, "Erwold01_defs") {}

void CErwoldFamilyDoc::InitializePeripherals() {
    // Emptied first, so that a repeat call starts over from reset values.
    ClearPeripherals();
    const int kClocks[5] = {187500, 24000000, 0, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    using Builder = void (CErwoldFamilyDoc::*)();
    // Run from first to last by the loop below; a new Init method takes effect here once it is
    // added to this table.
    static const Builder kBuilders[] = {
        &CErwoldFamilyDoc::InitOscillator, &CErwoldFamilyDoc::InitUART,        &CErwoldFamilyDoc::InitTimer,
        &CErwoldFamilyDoc::InitInterrupts, &CErwoldFamilyDoc::InitVoltageRef,  &CErwoldFamilyDoc::InitVoltageReg,
        &CErwoldFamilyDoc::InitResetSources, &CErwoldFamilyDoc::InitSPI,       &CErwoldFamilyDoc::InitComparators,
        &CErwoldFamilyDoc::InitPortIO,     &CErwoldFamilyDoc::InitADC,         &CErwoldFamilyDoc::InitPCA0,
        &CErwoldFamilyDoc::InitPCA1,       &CErwoldFamilyDoc::InitSMBus,       &CErwoldFamilyDoc::InitEMI,
        &CErwoldFamilyDoc::InitLIN,        &CErwoldFamilyDoc::InitCAN,
    };
    for (Builder build : kBuilders) (this->*build)();
}

} // namespace erwold
