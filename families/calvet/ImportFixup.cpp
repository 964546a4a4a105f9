#include "ImportFixup.h"

#include "CalvetDocs.h"
#include "SfrPaging.h"

namespace calvet {

namespace {

// Port I/O positions.
enum { kXbr0 = 12, kXbr1 = 13 };
// Capacitive-sense positions.
enum { kCS0SS = 3, kCS0SE = 4 };

} // namespace

void CImportFixup::Apply() {
    if (!m_doc) return;
    FixPinTable(kPortIO, kSPI);
    // Only parts with capacitive sense have its record; an empty one has nothing to fix.
    auto cs0 = m_doc->deviceData.periphs.find(kTactara);
    if (cs0 != m_doc->deviceData.periphs.end() && !cs0->second.regs.empty()) {
        Periph copy;
        m_doc->GetPeripheral(&copy, kTactara);
        FixCS0(copy);
        m_doc->SetPeripheral(&copy, kTactara);
    }
}

void CImportFixup::UpdatePinTable(Periph& portIO, const Periph& spi) {
    EnableCrossbarIfUsed(portIO);
    WritePinTables(portIO, spi, 17);
    UpdatePortIOPaging(portIO);
}

void CImportFixup::UpdatePortIOPaging(Periph& portIO) {
    // PnMDIN, PnMDOUT, PnSKIP of ports 0-2, then XBR0 and XBR1.
    SetPageSwitches(RegsAt(portIO, {0, 1, 2, 3, 4, 5, 6, 7, 8, kXbr0, kXbr1}), kToConfigPage, kToLegacyPage);
}

void CImportFixup::FixCS0(Periph& cs0) {
    SetPageSwitches(RegsAt(cs0, {kCS0SS, kCS0SE}), kToConfigPage, kToLegacyPage);
}

} // namespace calvet
