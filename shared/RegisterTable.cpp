/*
 * Expands plain register tables into Periph records; the initializer-list overload forwards to the
 * vector one.
 */
#include "RegisterTable.h"

CString Lines(std::initializer_list<const char*> lines) {
    CString out;
    for (const char* l : lines)
        if (l && *l) out += CString(l) + "\r\n";
    return out;
}

Periph BuildPeriph(int id, const char* function, const std::vector<RegDef>& regs) {
    Periph p;
    p.id = id;
    p.cHeader = CString("void ") + function + "()\r\n{";
    p.asmHeader = CString(function) + ":\r\n";
    for (const RegDef& d : regs) {
        Reg r;
        r.index = int(p.regs.size());
        r.name = d.name;
        // Starting equal matters: the paging and crossbar code take a register as changed when the
        // two differ.
        r.value = r.resetValue = d.reset;
        r.emitOr = d.emitOr ? 1 : 0;
        r.cBefore = Lines({d.cBefore});
        r.asmBefore = Lines({d.asmBefore});
        r.cAfter = Lines({d.cAfter});
        r.asmAfter = Lines({d.asmAfter});
        p.regs.push_back(r);
    }
    p.cFooter = "}";
    p.asmFooter = "    ret";
    return p;
}

Periph BuildPeriph(int id, const char* function, std::initializer_list<RegDef> regs) {
    return BuildPeriph(id, function, std::vector<RegDef>(regs));
}
