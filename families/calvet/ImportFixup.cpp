#include "ImportFixup.h"

#include "CalvetDocs.h"
#include "SfrPaging.h"

namespace calvet {

namespace {

// Port I/O positions.
enum { kP0MdOut = 3, kP2MdOut = 5, kXbr0 = 12, kXbr1 = 13 };
// Capacitive-sense positions.
enum { kCS0SS = 3, kCS0SE = 4 };

// The registers at these positions (those the peripheral has).
std::vector<Reg*> At(Periph& p, std::initializer_list<int> positions) {
    std::vector<Reg*> regs;
    for (int pos : positions)
        if (pos < int(p.regs.size())) regs.push_back(&p.regs[size_t(pos)]);
    return regs;
}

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
    // The crossbar is enabled when a signal or a push-pull pin needs it, as the crossbar page offers.
    std::vector<Reg*> xbr1 = At(portIO, {kXbr1});
    if (!xbr1.empty()) {
        bool used = ((xbr1[0]->value ^ xbr1[0]->resetValue) & 0x7F) != 0;
        for (Reg* r : At(portIO, {kXbr0, kP0MdOut, kP0MdOut + 1, kP2MdOut})) used = used || r->value != r->resetValue;
        if (used && !(xbr1[0]->value & 0x40)) xbr1[0]->value |= 0x40;
    }
    WritePinTables(portIO, spi, 17);
    UpdatePortIOPaging(portIO);
}

void CImportFixup::UpdatePortIOPaging(Periph& portIO) {
    // PnMDIN, PnMDOUT, PnSKIP of ports 0-2, then XBR0 and XBR1.
    SetPageSwitches(At(portIO, {0, 1, 2, 3, 4, 5, 6, 7, 8, kXbr0, kXbr1}), kToConfigPage, kToLegacyPage);
}

void CImportFixup::FixCS0(Periph& cs0) { SetPageSwitches(At(cs0, {kCS0SS, kCS0SE}), kToConfigPage, kToLegacyPage); }

} // namespace calvet
