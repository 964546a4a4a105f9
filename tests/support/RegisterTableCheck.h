// Register tables written as data, and a check of every part document of a family against them.
// A family's test lists its tables (ExpectedPeriph), which of them each part builds
// (ExpectedPart) and calls CheckFamily with its init entry; nothing else is needed.
#pragma once

#include "DeviceData.h"

#include <array>

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CDeviceDocument;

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

// Texts that many families' tables share: the VDD monitor's 100 microsecond wait after VDM0CN,
// and the watchdog cleared before PCA0MD and set again after its module's low compare register.
inline const RegTexts kVddWaitTexts = {nullptr, nullptr,
                                       "    for (i = 0; i < 350; i++);  // Wait 100us for initialization\r\n",
                                       "    clr  A                     ; Wait 100us for initialization\r\n"
                                       "    djnz ACC,       $\r\n"};
inline const RegTexts kWatchdogOffTexts = {"    PCA0MD    &= ~0x40;\r\n", "    anl  PCA0MD,    #0BFh\r\n"};
inline const RegTexts kWatchdogOnTexts = {nullptr, nullptr, "    PCA0MD    |= 0x40;\r\n",
                                          "    orl  PCA0MD,    #040h\r\n"};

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

// Registers of the given names, each at reset 0x00 with no texts.
inline std::vector<ExpectedReg> Zeros(std::initializer_list<const char*> names) {
    std::vector<ExpectedReg> regs;
    for (const char* n : names) regs.push_back({n, 0x00});
    return regs;
}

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

// What a new part document holds besides its tables: its device id, C header name, the include
// line of "compiler_defs.h", the C format and the five clocks; one line per difference.
std::vector<std::string> NewDocumentDifferences(const CDeviceDocument& doc, int deviceId, const char* cHeader,
                                                const std::array<int, 5>& clocks);

// Reset All: changes every clock and register and drops a record, runs InitializePeripherals and
// compares the clocks and the map with what a new document holds.
std::vector<std::string> ResetDifferences(CDeviceDocument& doc, const ExpectedMap& expected,
                                          const std::array<int, 5>& clocks, const std::string& where);

} // namespace regcheck
