/*
 * Looks up the paged port registers by name, skipping names the record lacks, and has
 * SetPageSwitches bracket the changed ones with page switches.
 */
#include "PortIOPaging.h"

#include "SfrPaging.h"

namespace abrel {

int RegisterPosition(const Periph& p, const char* name) {
    for (size_t i = 0; i < p.regs.size(); ++i)
        if (p.regs[i].name == name) return int(i);
    return -1;
}

void UpdateSfrPaging(Periph& portIO, bool alsoP2Skip) {
    // Keep the names in record order, since the first and last changed registers are taken from
    // this sequence.
    static const char* const kPaged[] = {"P0DRV",   "P1DRV",   "P2DRV",   "P3MDIN",  "P4MDIN",  "P5MDIN",
                                         "P6MDIN",  "P3MDOUT", "P4MDOUT", "P5MDOUT", "P6MDOUT", "P7MDOUT",
                                         "P3DRV",   "P4DRV",   "P5DRV",   "P6DRV",   "P7DRV"};
    auto find = [&](const char* name) {
        int pos = RegisterPosition(portIO, name);
        return pos < 0 ? (Reg*)nullptr : &portIO.regs[size_t(pos)];
    };
    std::vector<Reg*> regs;
    for (const char* name : kPaged)
        if (Reg* r = find(name)) regs.push_back(r);
    // P2SKIP only loses its texts; it never joins regs, so it gets no switch.
    if (alsoP2Skip)
        if (Reg* r = find("P2SKIP")) ClearTexts(*r);
    SetPageSwitches(regs, kToConfigPage, kToLegacyPage);
}

} // namespace abrel
