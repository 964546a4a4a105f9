// Register tables written as data, and a check of every part document of a family against them.
// A family's test lists its tables (ExpectedPeriph), which of them each part builds
// (ExpectedPart) and calls CheckFamily with its init entry; nothing else is needed.
#pragma once

#include "DeviceData.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace regcheck {

// The texts around a register, each with its line ends; null stands for an empty text.
struct RegTexts {
    const char* cBefore = nullptr;
    const char* asmBefore = nullptr;
    const char* cAfter = nullptr;
    const char* asmAfter = nullptr;
};

struct ExpectedReg {
    const char* name;
    int reset;
    bool emitOr = false;
    bool alwaysEmit = false;
    const RegTexts* texts = nullptr; // null: all four texts empty
    int index = -1;                  // -1: the register's position
};

// C head "void FUNCTION()" CR LF "{", label "FUNCTION:" CR LF; footers "}" and "    ret" unless given.
struct ExpectedPeriph {
    int id;
    const char* function;
    std::vector<ExpectedReg> regs;
    const char* cPrefix = "";
    const char* asmPrefix = "";
    const char* cFooter = "}";
    const char* asmFooter = "    ret";
};

// The peripherals of a new document, in any order; a document must hold exactly these.
using ExpectedMap = std::vector<const ExpectedPeriph*>;

// A variant of a table: the same with other registers at some positions.
ExpectedPeriph Variant(ExpectedPeriph base, const std::vector<std::pair<int, ExpectedReg>>& changes);

// A map with some tables changed or added: each replaces the table of its id, or is added.
ExpectedMap With(ExpectedMap base, const ExpectedMap& changes);

// A part by the File New name of its template.
struct ExpectedPart {
    const char* part;
    ExpectedMap periphs;
};

// Every difference between a peripheral map and the expected one, one line each, starting with
// `where` and naming the peripheral id and function and the register position and name.
std::vector<std::string> CompareMap(const std::map<int, Periph>& actual, const ExpectedMap& expected,
                                    const std::string& where);

// Runs the family's init entry in a fresh application, creates a new document of every template
// it registers and compares its map with the part's row. A template without a row and a row
// without a template are differences too.
std::vector<std::string> CheckFamily(const char* family, void (*initEntry)(), const std::vector<ExpectedPart>& parts);

// The differences one per line ("" when there are none).
std::string Report(const std::vector<std::string>& differences);

} // namespace regcheck
