/*
 * Holds the part list of the family and builds each document's peripherals from it. A document
 * class passes its index in the list, from which the base class takes the device id and the
 * peripheral set; the set then decides which register tables are built. Lookups by device id go
 * through FindPart.
 */
#include "FaskinDocs.h"

namespace faskin {

const std::vector<FaskinPart>& FaskinParts() {
    using S = PeripheralSet;
    // The position in this list is the partIndex of the document classes, so the order matters and
    // new parts belong at the end.
    static const std::vector<FaskinPart> parts = {
        {"Faskin01", 17027, 128, S::A, Package::Full},       {"Faskin02", 17029, 129, S::B, Package::Full},
        {"Faskin03", 17031, 130, S::C, Package::Full},       {"Faskin04", 17033, 131, S::D, Package::Full},
        {"Faskin05", 17036, 132, S::A, Package::Full},       {"Faskin06", 17038, 133, S::B, Package::Full},
        {"Faskin07", 17040, 134, S::C, Package::Full},       {"Faskin08", 17041, 135, S::D, Package::Full},
        {"Faskin09", 17042, 136, S::A, Package::Full},       {"Faskin10", 17043, 137, S::B, Package::Full},
        {"Faskin11", 17045, 138, S::C, Package::Full},       {"Faskin12", 17047, 139, S::D, Package::Full},
        {"Faskin13", 17048, 140, S::A, Package::Full},       {"Faskin14", 17049, 141, S::B, Package::Full},
        {"Faskin15", 17051, 142, S::C, Package::Full},       {"Faskin16", 17053, 143, S::D, Package::Full},
        {"Faskin17", 17669, 0x3000000, S::D, Package::Faskin17},
        {"Faskin18", 17670, 0x3000001, S::D, Package::Faskin18},
    };
    return parts;
}

const FaskinPart* FindPart(int deviceId) {
    for (const FaskinPart& p : FaskinParts())
        if (p.deviceId == deviceId) return &p;
    return nullptr;
}

// An unknown id gives 0, the same as a full package. Faskin17 gives 0xFFC7, and Faskin18 adds bit
// 3 (P0.3) for 0xFFCF.
unsigned MissingPins(int deviceId) {
    // P0.0-P0.2, P0.6, P0.7 and all of port 1; the smaller package lacks P0.3 too.
    const unsigned kSmall = 0xC7u | 0xFF00u;
    const FaskinPart* part = FindPart(deviceId);
    if (!part || part->package == Package::Full) return 0;
    return part->package == Package::Faskin18 ? kSmall | 0x08u : kSmall;
}

IMPLEMENT_DYNAMIC(CFaskinFamilyDoc, CPartDocument)

CFaskinFamilyDoc::CFaskinFamilyDoc(int partIndex)
    : CPartDocument(FaskinParts()[size_t(partIndex)].deviceId, "Faskin01_defs"),
      m_set(FaskinParts()[size_t(partIndex)].set) {}

void CFaskinFamilyDoc::InitializePeripherals() {
    // Clearing comes first, so the builders start from an empty set. D runs twelve of them, A all
    // fifteen.
    ClearPeripherals();
    InitTimer();
    InitUART();
    InitOscillator();
    InitInterrupts();
    if (HasADC(m_set)) InitVoltageRef();
    InitVoltageReg();
    InitResetSources();
    InitSPI();
    InitComparators();
    InitPortIO();
    InitSMBus();
    if (HasADC(m_set)) InitADC();
    InitPCA();
    InitTactara();
    if (HasEEPROM(m_set)) InitEEPROM();
}

} // namespace faskin
