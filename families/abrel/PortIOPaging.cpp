#include "PortIOPaging.h"

#include <cstring>

namespace abrel {

int RegisterPosition(const Periph& p, const char* name) {
    for (size_t i = 0; i < p.regs.size(); ++i)
        if (p.regs[i].name == name) return int(i);
    return -1;
}

void UpdateSfrPaging(Periph& portIO, bool alsoP2Skip) {
    static const char* const kPaged[] = {"P0DRV",   "P1DRV",   "P2DRV",   "P3MDIN",  "P4MDIN",  "P5MDIN",
                                         "P6MDIN",  "P3MDOUT", "P4MDOUT", "P5MDOUT", "P6MDOUT", "P7MDOUT",
                                         "P3DRV",   "P4DRV",   "P5DRV",   "P6DRV",   "P7DRV"};
    auto clear = [&](const char* name) {
        int pos = RegisterPosition(portIO, name);
        if (pos < 0) return (Reg*)nullptr;
        Reg& r = portIO.regs[size_t(pos)];
        r.cBefore.Empty();
        r.asmBefore.Empty();
        r.cAfter.Empty();
        r.asmAfter.Empty();
        return &r;
    };
    std::vector<Reg*> regs;
    for (const char* name : kPaged)
        if (Reg* r = clear(name)) regs.push_back(r);
    if (alsoP2Skip) clear("P2SKIP");
    Reg* first = nullptr;
    Reg* last = nullptr;
    for (Reg* r : regs)
        if (r->value != r->resetValue) {
            if (!first) first = r;
            last = r;
        }
    if (!first) return;
    first->cBefore = "    SFRPAGE   = CONFIG_PAGE;\r\n";
    first->asmBefore = "    mov  SFRPAGE,   #CONFIG_PAGE\r\n";
    last->cAfter = "    SFRPAGE   = LEGACY_PAGE;\r\n";
    last->asmAfter = "    mov  SFRPAGE,   #LEGACY_PAGE\r\n";
}

} // namespace abrel
