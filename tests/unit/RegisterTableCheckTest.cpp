// The register table check reports each kind of difference, with where it is.
#include "MakePeriph.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

namespace {

using regcheck::ExpectedPeriph;
using regcheck::RegTexts;

// The two null entries pair with texts that Actual leaves unset. The other two must equal cAfter
// and asmAfter of register B byte for byte, CR LF included.
const RegTexts kAfter = {nullptr, nullptr, "    x;\r\n", "    y\r\n"};
// B's two flags are the expected emitOr and alwaysEmit, so its true has to meet emitOr 1 in
// Actual. With no index given, the check expects a register's index to equal its position.
const ExpectedPeriph kTable = {3, "T_Init", {{"A", 0x01}, {"B", 0x00, true, false, &kAfter}}};

// Returns a fresh map that agrees with kTable, so a case can change its own copy without affecting
// the next one.
std::map<int, Periph> Actual() {
    Reg a, b;
    a.name = "A";
    a.value = a.resetValue = 0x01;
    b.name = "B";
    b.emitOr = 1;
    b.cAfter = "    x;\r\n";
    b.asmAfter = "    y\r\n";
    return {{3, MakePeriph(3, "T_Init", {a, b})}};
}

TEST(RegisterTableCheck, ReportsEachDifference) {
    struct Case {
        const char* what;
        void (*change)(std::map<int, Periph>&);
        // The complete output in order. A register is labelled with the table's name, so the one
        // renamed to Z is still reported as A. A peripheral without a table entry is identified by
        // its quoted asmHeader instead.
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"same", [](std::map<int, Periph>&) {}, {}},
        {"reset value", [](std::map<int, Periph>& m) { m[3].regs[0].resetValue = 0x03; },
         {"F/P periph 3 (T_Init) pos 0 A: reset 0x03, expected 0x01"}},
        {"Or-write", [](std::map<int, Periph>& m) { m[3].regs[1].emitOr = 0; },
         {"F/P periph 3 (T_Init) pos 1 B: emitOr 0, expected 1"}},
        {"always written", [](std::map<int, Periph>& m) { m[3].regs[0].alwaysEmit = 1; },
         {"F/P periph 3 (T_Init) pos 0 A: alwaysEmit 1, expected 0"}},
        {"text", [](std::map<int, Periph>& m) { m[3].regs[1].asmAfter = ""; },
         {"F/P periph 3 (T_Init) pos 1 B: asmAfter \"\", expected \"    y\\r\\n\""}},
        {"name and index", [](std::map<int, Periph>& m) { m[3].regs[0].name = "Z", m[3].regs[0].index = 4; },
         {"F/P periph 3 (T_Init) pos 0 A: name \"Z\", expected \"A\"", "F/P periph 3 (T_Init) pos 0 A: index 4, expected 0"}},
        {"head", [](std::map<int, Periph>& m) { m[3].asmHeader = "T_Init:"; },
         {"F/P periph 3 (T_Init): asmHeader \"T_Init:\", expected \"T_Init:\\r\\n\""}},
        {"missing register", [](std::map<int, Periph>& m) { m[3].regs.pop_back(); },
         {"F/P periph 3 (T_Init) pos 1 B: missing"}},
        {"extra register", [](std::map<int, Periph>& m) { m[3].regs.push_back(m[3].regs[0]); },
         {"F/P periph 3 (T_Init) pos 2 A: not expected"}},
        {"missing peripheral", [](std::map<int, Periph>& m) { m.clear(); }, {"F/P periph 3 (T_Init): missing"}},
        {"extra peripheral", [](std::map<int, Periph>& m) { m[8] = MakePeriph(8, "E_Init", {}); },
         {"F/P periph 8 \"E_Init:\\r\\n\": not expected"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<int, Periph> actual = Actual();
        c.change(actual);
        // Comparing whole vectors also fails on a surplus message, so a single change must not set
        // off a second report.
        EXPECT_EQ(regcheck::CompareMap(actual, {&kTable}, "F/P"), c.expected);
    }
}

TEST(RegisterTableCheck, ComparesAnIndexOtherThanThePosition) {
    // The trailing 0 replaces the default index, which for B at position 1 would be 1.
    const ExpectedPeriph indexed = {3, "T_Init", {{"A", 0x01}, {"B", 0x00, true, false, &kAfter, 0}}};
    std::map<int, Periph> actual = Actual();
    EXPECT_EQ(regcheck::CompareMap(actual, {&indexed}, "F/P"),
              std::vector<std::string>{"F/P periph 3 (T_Init) pos 1 B: index 1, expected 0"});
    actual[3].regs[1].index = 0;
    EXPECT_TRUE(regcheck::CompareMap(actual, {&indexed}, "F/P").empty());
}

} // namespace
