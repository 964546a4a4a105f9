#include "KelmarDocs.h"

#include <algorithm>

namespace kelmar {

const std::vector<KelmarPart>& KelmarParts() {
    static const std::vector<KelmarPart> parts = {
        {"Kelmar01", 11000, 160}, {"Kelmar02", 11001, 161}, {"Kelmar03", 11002, 162}, {"Kelmar04", 11003, 163},
        {"Kelmar05", 11004, 164}, {"Kelmar06", 11005, 165}, {"Kelmar07", 11007, 166}, {"Kelmar08", 11009, 167},
        {"Kelmar09", 11010, 168}, {"Kelmar10", 11011, 169}, {"Kelmar11", 11566, 170}, {"Kelmar12", 11567, 171},
        {"Kelmar13", 11568, 416}, {"Kelmar14", 11569, 417},
    };
    return parts;
}

namespace {

bool OneOf(int deviceId, std::initializer_list<int> ids) {
    return std::find(ids.begin(), ids.end(), deviceId) != ids.end();
}

} // namespace

// Kelmar01, 02, 05, 06, 09 and 13.
bool HasPort4(int deviceId) { return OneOf(deviceId, {160, 161, 164, 165, 168, 416}); }

bool HasUart1(int deviceId) { return HasPort4(deviceId) || OneOf(deviceId, {170, 171}); }

// Not Kelmar09, 10, 13 and 14.
bool HasAdc(int deviceId) { return !OneOf(deviceId, {168, 169, 416, 417}); }

// Not Kelmar03, 04, 07, 08, 10, 11, 12 and 14.
bool HasEmi(int deviceId) { return !OneOf(deviceId, {162, 163, 166, 167, 169, 170, 171, 417}); }

bool AdcPackage(int deviceId) { return OneOf(deviceId, {160, 161, 164, 165, 416}); }

bool HasLowFreqOsc(int deviceId) { return !OneOf(deviceId, {166, 167}); }

IMPLEMENT_DYNAMIC(CKelmarFamilyDoc, CPartDocument)

CKelmarFamilyDoc::CKelmarFamilyDoc(int partIndex)
    : CPartDocument(KelmarParts()[size_t(partIndex)].deviceId, "Kelmar01_defs") {}

void CKelmarFamilyDoc::InitializePeripherals() {
    ClearPeripherals();
    const int kClocks[5] = {1500000, 12000000, 80000, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    using Builder = void (CKelmarFamilyDoc::*)();
    static const Builder kBuilders[] = {
        &CKelmarFamilyDoc::InitTimer,        &CKelmarFamilyDoc::InitUART,       &CKelmarFamilyDoc::InitOscillator,
        &CKelmarFamilyDoc::InitInterrupts,   &CKelmarFamilyDoc::InitVoltageRef, &CKelmarFamilyDoc::InitVoltageReg,
        &CKelmarFamilyDoc::InitResetSources, &CKelmarFamilyDoc::InitSPI,        &CKelmarFamilyDoc::InitComparator,
        &CKelmarFamilyDoc::InitPortIO,       &CKelmarFamilyDoc::InitADC,        &CKelmarFamilyDoc::InitPCA,
        &CKelmarFamilyDoc::InitSMBus,        &CKelmarFamilyDoc::InitPrefetch,   &CKelmarFamilyDoc::InitEMI,
    };
    for (Builder build : kBuilders) (this->*build)();
}

} // namespace kelmar
