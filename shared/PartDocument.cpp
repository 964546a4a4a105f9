/*
 * Sets up a new document of a part: OnNewDocument stores the part's id and header names, then lets
 * InitializePeripherals build the tables. Implementations of that method can start with
 * ClearPeripherals, which also resets the clocks, and use InsertResetSources for the two
 * peripherals that share registers.
 */
#include "PartDocument.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPartDocument, CDeviceDocument)

BOOL CPartDocument::OnNewDocument() {
    if (!CDocument::OnNewDocument()) return FALSE;
    deviceId = m_partId;
    deviceData.cInclude = "#include \"compiler_defs.h\"\r\n";
    deviceData.headerName = m_header;
    deviceData.codeFormat = 0;
    InitializePeripherals();
    return TRUE;
}

void CPartDocument::ClearPeripherals() {
    deviceData.periphs.clear();
    const int defaults[5] = {2500000, 24500000, 20000000, 0, 0};
    std::copy(defaults, defaults + 5, clocks);
}

void CPartDocument::InsertResetSources(std::vector<RegDef> regs, int resetId, int compResetId, int extraIndex,
                                       bool vddWait) {
    // Built before RSTSRC is appended, so only the comparator peripheral gets the extra register.
    Periph resetSources = BuildPeriph(resetId, "Reset_Sources_Init", regs);
    regs.push_back({"RSTSRC", 0x00});
    Periph compReset = BuildPeriph(compResetId, "Comparator_Reset_Source_Init", regs);
    compReset.regs.back().index = extraIndex;
    for (Periph* p : {&resetSources, &compReset}) {
        if (!vddWait) continue;
        // The wait is attached to the first register, so the caller's list must not be empty.
        p->regs[0].cAfter = Lines({"    for (i = 0; i < 350; i++);  // Wait 100us for initialization"});
        p->regs[0].asmAfter = Lines({"    clr  A                     ; Wait 100us for initialization",
                                     "    djnz ACC,       $"});
    }
    Insert(std::move(resetSources));
    Insert(std::move(compReset));
}
