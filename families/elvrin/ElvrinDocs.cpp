#include "ElvrinDocs.h"

#include "Host.h"

#include <algorithm>

namespace elvrin {

const std::vector<ElvrinPart>& ElvrinParts() {
    static const std::vector<ElvrinPart> parts = {
        {"Elvrin01", 11500, 0xE0}, {"Elvrin02", 11501, 0xE1}, {"Elvrin03", 11502, 0xE2}, {"Elvrin04", 11503, 0xE3},
        {"Elvrin05", 11504, 0xE4}, {"Elvrin06", 11505, 0xE5}, {"Elvrin07", 11825, kElvrin07Id},
    };
    return parts;
}

bool IsElvrin07(int deviceId) { return deviceId == kElvrin07Id; }

bool PartHasAdc(int deviceId) { return deviceId == 0xE0 || deviceId == 0xE2 || deviceId == 0xE4; }

IMPLEMENT_DYNAMIC(CElvrinFamilyDoc, CPartDocument)

CElvrinFamilyDoc::CElvrinFamilyDoc(int partIndex)
    : CPartDocument(ElvrinParts()[size_t(partIndex)].deviceId, "Elvrin01_defs") {}

// 3062500 Hz is the internal oscillator divided by 8.
void CElvrinFamilyDoc::InitializePeripherals() {
    ClearPeripherals();
    const int kClocks[5] = {3062500, 24500000, 0, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    using Builder = void (CElvrinFamilyDoc::*)();
    static const Builder kBuilders[] = {
        &CElvrinFamilyDoc::InitTimer,        &CElvrinFamilyDoc::InitUART,       &CElvrinFamilyDoc::InitOscillator,
        &CElvrinFamilyDoc::InitInterrupts,   &CElvrinFamilyDoc::InitVoltageRef, &CElvrinFamilyDoc::InitVoltageReg,
        &CElvrinFamilyDoc::InitResetSources, &CElvrinFamilyDoc::InitComparator, &CElvrinFamilyDoc::InitPortIO,
        &CElvrinFamilyDoc::InitADC,          &CElvrinFamilyDoc::InitPCA,        &CElvrinFamilyDoc::InitSMBus,
    };
    for (Builder build : kBuilders) (this->*build)();
}

IMPLEMENT_DYNCREATE(CElvrin07Doc, CElvrinFamilyDoc)

CElvrin07Doc::CElvrin07Doc() : CElvrinFamilyDoc(6) {}

// A newer format is refused with the common message and nothing more is read; the open then fails
// quietly, as for every other part.
void CElvrin07Doc::Serialize(CArchive& ar) {
    CDeviceData& data = deviceData;
    if (ar.IsStoring()) {
        ar << deviceId << CDeviceData::kCurrentMajor << CDeviceData::kCurrentMinor;
        for (int c : clocks) ar << c;
        data.Serialize(ar);
        return;
    }
    ar >> deviceId >> data.versionMajor >> data.versionMinor;
    if (data.versionMajor > CDeviceData::kCurrentMajor ||
        (data.versionMajor == CDeviceData::kCurrentMajor && data.versionMinor > CDeviceData::kCurrentMinor)) {
        MessageBox(nullptr, "Error: This file is not supported under this DLL version", "", MB_OK | MB_ICONWARNING);
        throw CUserException();
    }
    for (int& c : clocks) ar >> c;
    data.Serialize(ar);
}

} // namespace elvrin
