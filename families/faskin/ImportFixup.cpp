/*
 * Brings an imported document's registers into line with what their values imply. Apply handles
 * the pin table first, then the PCA and Tactara records, then the SMBus and oscillator records.
 * The paging rules are static and need no document, so the port I/O pages can call theirs too.
 */
#include "ImportFixup.h"

#include "FaskinDocs.h"
#include "OscillatorPages.h"
#include "SerialPages.h"
#include "SfrPaging.h"

namespace faskin {

namespace {

// Port I/O positions: PnMDIN from 0, PnMDOUT from 7, PnSKIP from 14, then XBR0 and XBR1.
constexpr PinTableLayout kLayout = {0, 7, 14, 24, 25};

// Works on a copy that replaces the record at the end, so a rule changes nothing in the document
// until SetPeripheral.
void Fix(CDeviceDocument* doc, int id, void (*rule)(Periph&)) {
    Periph copy;
    doc->GetPeripheral(&copy, id);
    rule(copy);
    doc->SetPeripheral(&copy, id);
}

} // namespace

CImportFixup::CImportFixup(CDeviceDocument* doc) : CPinTableFixup(doc, kLayout) {}

void CImportFixup::Apply() {
    if (!m_doc) return;
    FixPinTable(kPortIO, kSPI);
    Fix(m_doc, kPCA, UpdatePCAPaging);
    Fix(m_doc, kTactara, FixCS0);
    m_doc->PageImportedRecords({{kSMBus, UpdateSmbusSfrPaging}, {kOscillators, UpdateClockSfrPaging}});
}

// The order matters: the skip bits must be set before the pin table is written from them, and
// paging comes last because it depends on the final register values.
void CImportFixup::UpdatePinTable(Periph& portIO, const Periph& spi) {
    SkipMissingPins(portIO, m_doc ? m_doc->deviceId : 0);
    EnableCrossbarIfUsed(portIO);
    WritePinTables(portIO, spi, 24);
    UpdatePortIOPaging(portIO);
}

void CImportFixup::SkipMissingPins(Periph& portIO, int deviceId) {
    const unsigned missing = MissingPins(deviceId);
    // Eight pins per port: bit 17 of the mask is P2.1, and 17 - 16 leaves bit 1 of P2SKIP. The OR
    // keeps skips the import already had.
    for (int port = 0; port < 3; ++port)
        for (Reg* skip : RegsAt(portIO, {kLayout.skip + port})) skip->value |= BYTE(missing >> (8 * port));
}

void CImportFixup::UpdatePortIOPaging(Periph& portIO) {
    // Every register up to XBR1; the match and mask registers keep their texts.
    std::vector<Reg*> regs;
    // The size test lets a record with fewer than 26 registers through without reading past its
    // end.
    for (int pos = 0; pos <= kLayout.xbr1 && pos < int(portIO.regs.size()); ++pos)
        regs.push_back(&portIO.regs[size_t(pos)]);
    SetPageSwitches(regs, kToConfigPage, kToLegacyPage);
}

void CImportFixup::UpdatePCAPaging(Periph& pca) {
    // PCA0MD, PCA0CPM0 to PCA0CPM2 and PCA0PWM.
    SetPageSwitches(RegsAt(pca, {1, 2, 3, 4, 8}), kToConfigPage, kToLegacyPage);
}

void CImportFixup::FixCS0(Periph& cs0) { SetPageSwitches(RegsAt(cs0, {3, 4}), kToConfigPage, kToLegacyPage); }

} // namespace faskin
