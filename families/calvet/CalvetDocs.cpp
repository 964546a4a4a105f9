#include "CalvetDocs.h"

namespace calvet {

const std::vector<CalvetPart>& CalvetParts() {
    using S = PeripheralSet;
    static const std::vector<CalvetPart> parts = [] {
        struct Row {
            UINT resourceId;
            S set;
            int pins;
        };
        static const Row kRows[] = {
            {19702, S::A, 17}, {19704, S::A, 17}, {19706, S::B, 17}, {19708, S::A, 13}, {19711, S::A, 13},
            {19713, S::B, 13}, {19715, S::C, 17}, {19716, S::C, 17}, {19717, S::D, 17}, {19718, S::C, 13},
            {19720, S::C, 13}, {19722, S::D, 13}, {19723, S::A, 17}, {19724, S::A, 17}, {19726, S::B, 17},
            {19728, S::A, 13}, {20318, S::A, 13}, {20320, S::B, 13}, {20322, S::C, 17}, {20324, S::C, 17},
            {20326, S::D, 17}, {20328, S::C, 13}, {20330, S::C, 13}, {20332, S::D, 13}, {20333, S::A, 13},
            {20335, S::A, 13}, {20337, S::B, 13}, {20339, S::C, 13}, {20340, S::C, 13}, {20341, S::D, 13},
            {20342, S::A, 13}, {20343, S::A, 13}, {20344, S::B, 13}, {20345, S::C, 13}, {20346, S::C, 13},
            {20347, S::D, 13}};
        static const char* const kNames[] = {
            "Calvet01", "Calvet02", "Calvet03", "Calvet04", "Calvet05", "Calvet06", "Calvet07", "Calvet08", "Calvet09",
            "Calvet10", "Calvet11", "Calvet12", "Calvet13", "Calvet14", "Calvet15", "Calvet16", "Calvet17", "Calvet18",
            "Calvet19", "Calvet20", "Calvet21", "Calvet22", "Calvet23", "Calvet24", "Calvet25", "Calvet26", "Calvet27",
            "Calvet28", "Calvet29", "Calvet30", "Calvet31", "Calvet32", "Calvet33", "Calvet34", "Calvet35", "Calvet36"};
        std::vector<CalvetPart> out;
        for (int n = 0; n < 36; ++n)
            out.push_back({kNames[n], kRows[n].resourceId, 0x1000000 + n, kRows[n].set, kRows[n].pins});
        return out;
    }();
    return parts;
}

const CalvetPart* FindPart(int deviceId) {
    for (const CalvetPart& p : CalvetParts())
        if (p.deviceId == deviceId) return &p;
    return nullptr;
}

IMPLEMENT_DYNAMIC(CCalvetFamilyDoc, CPartDocument)

CCalvetFamilyDoc::CCalvetFamilyDoc(int partIndex)
    : CPartDocument(CalvetParts()[size_t(partIndex)].deviceId, "Calvet01_defs"),
      m_set(CalvetParts()[size_t(partIndex)].set) {}

void CCalvetFamilyDoc::InitializePeripherals() {
    ClearPeripherals();
    InitTimer();
    InitUART();
    InitOscillator();
    InitInterrupts();
    InitVoltageRef();
    InitVoltageReg();
    InitResetSources();
    InitSPI();
    InitComparators();
    InitPortIO();
    InitSMBus();
    if (HasADC(m_set)) InitADC();
    InitPCA();
    if (HasTactara(m_set)) InitTactara();
}

} // namespace calvet
