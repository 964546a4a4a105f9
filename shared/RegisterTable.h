// Register tables as data: every family's part documents build their peripherals from these.
#pragma once

#include "DeviceData.h"

#include <initializer_list>

struct RegDef {
    const char* name;
    BYTE reset;
    bool emitOr = false;
    // One line each, without its line end (CR LF is added); null or empty for none.
    const char* cBefore = nullptr;
    const char* asmBefore = nullptr;
    const char* cAfter = nullptr;
    const char* asmAfter = nullptr;
};

// A peripheral with its registers at their reset values: "void NAME()" CR LF "{" / "NAME:" CR LF,
// footers "}" / "    ret", positions and indexes in table order.
Periph BuildPeriph(int id, const char* function, std::initializer_list<RegDef> regs);
Periph BuildPeriph(int id, const char* function, const std::vector<RegDef>& regs);

// A text line with CR LF at its end; several lines joined ("a", "b" -> "a\r\nb\r\n").
CString Lines(std::initializer_list<const char*> lines);
