// The SFR page switch of the oscillator record, in every family whose record carries one: after a
// change that leaves a paged register the record's only change (or one beside the flash timing), the
// C and the assembler function both switch the page before that register. The oscillator pages
// replace the C prefix (with the loop counter or nothing) while the assembler prefix keeps its
// switch, so the C is the one that can lose it.
#include "ScenarioBatch.h"

#include <string>
#include <vector>

namespace {

struct PagedOscillator {
    const char* what;
    const char* family;
    const char* part;
    int oscillators;                    // the view's Oscillators command
    int asmFormat;                      // the view's assembler code format command
    const char* actions;                // in the sheet, one a line; OK follows
    std::vector<std::string> c;         // the C function's lines between its braces
    std::vector<std::string> assembler; // the assembler function's lines between its label and ret
};

std::string SwitchC(const std::string& page) { return "    SFRPAGE   = " + page + ";"; }
std::string SwitchAsm(const std::string& page) { return "    mov  SFRPAGE,   #" + page; }

// One register line on `page` in both formats, with the switch `back` after it (null: none).
PagedOscillator Alone(const char* what, const char* family, const char* part, int oscillators, int asmFormat,
                      const char* actions, const char* page, const char* c, const char* assembler,
                      const char* back = nullptr) {
    PagedOscillator r{what, family, part, oscillators, asmFormat, actions, {SwitchC(page), c},
                      {SwitchAsm(page), assembler}};
    if (back) {
        r.c.push_back(SwitchC(back));
        r.assembler.push_back(SwitchAsm(back));
    }
    return r;
}

// The external oscillator off at 8 MHz, then SYSCLK on it: CLKSEL 0x01 the only change.
#define EXTERNAL_OFF(off, frequency) "page \"External Oscillator\"\nclick " #off "\ntype " #frequency " \"8000000\"\n"
#define SELECT_PAGE(radio) "page \"SYSCLK Select\"\nclick " #radio "\n"
constexpr const char* kClksel = "    CLKSEL    = 0x01;";
constexpr const char* kClkselAsm = "    mov  CLKSEL,    #001h";

const std::vector<PagedOscillator> kRecords = {
    Alone("CLKSEL alone", "Parvik", "Parvik01", 37005, 37015, EXTERNAL_OFF(5074, 5071) SELECT_PAGE(5474),
          "CONFIG_PAGE", kClksel, kClkselAsm),
    Alone("PLL0DIV alone, the PLL off", "Parvik", "Parvik01", 37005, 37015,
          "page \"External Oscillator\"\nclick 5074\npage \"PLL Setup\"\ntype 5478 \"02\"\n", "CONFIG_PAGE",
          "    PLL0DIV   = 0x02;", "    mov  PLL0DIV,   #002h"),
    Alone("CLKSEL alone", "Ostrel", "Ostrel01", 35007, 35018, EXTERNAL_OFF(3125, 3123) "click 3113\n", "CONFIG_PAGE",
          kClksel, kClkselAsm),
    // 30 MHz moves the flash timing: FLSCL's own texts write CCH0CN on the configuration page first.
    {"CLKSEL and the flash timing", "Zorvan", "Zorvan01", 38005, 38015,
     "page \"External Oscillator\"\nclick 5074\ntype 6115 \"30000000\"\n" SELECT_PAGE(6491),
     {SwitchC("CONFIG_PAGE"), "    CCH0CN    &= ~0x20;", SwitchC("LEGACY_PAGE"), "    FLSCL     = 0x90;",
      SwitchC("CONFIG_PAGE"), "    CCH0CN    |= 0x20;", kClksel},
     {SwitchAsm("CONFIG_PAGE"), "    anl  CCH0CN,    #0DFh", SwitchAsm("LEGACY_PAGE"), "    mov  FLSCL,     #090h",
      SwitchAsm("CONFIG_PAGE"), "    orl  CCH0CN,    #020h", kClkselAsm}},
    Alone("CLKSEL alone", "Nalvor", "Nalvor01", 36005, 36016, EXTERNAL_OFF(4069, 4066) "click 4057\n", "CONFIG_PAGE",
          kClksel, kClkselAsm),
    Alone("CLKSEL alone", "Quenmar", "Quenmar01", 48205, 48217, EXTERNAL_OFF(16490, 16487) "click 16478\n",
          "CONFIG_PAGE", kClksel, kClkselAsm),
    Alone("CLKSEL alone", "Brisko", "Brisko01", 55011, 55021, EXTERNAL_OFF(23427, 23425) SELECT_PAGE(23661),
          "LEGACY_PAGE", "    CLKSEL    = 0x31;", "    mov  CLKSEL,    #031h"),
    Alone("CLKSEL alone", "Faskin", "Faskin01", 49006, 49017, EXTERNAL_OFF(17244, 17242) SELECT_PAGE(17460),
          "CONFIG_PAGE", kClksel, kClkselAsm, "LEGACY_PAGE"),
    Alone("CLKSEL alone", "Dunmar", "Dunmar01", 50104, 50120, EXTERNAL_OFF(19030, 19027) SELECT_PAGE(19056),
          "CONFIG_PAGE", kClksel, kClkselAsm, "ACTIVE_PAGE"),
    Alone("CLKSEL alone", "Erwold", "Erwold01", 39010, 39002, EXTERNAL_OFF(19030, 19027) SELECT_PAGE(7382),
          "CONFIG_PAGE", kClksel, kClkselAsm, "ACTIVE_PAGE"),
    Alone("CLKSEL alone", "Helvik", "Helvik01", 46004, 46020, EXTERNAL_OFF(19030, 19027) SELECT_PAGE(19056),
          "CONFIG_PAGE", kClksel, kClkselAsm, "ACTIVE_PAGE"),
    Alone("CLKSEL alone", "Rivask", "Rivask01", 50002, 50018, EXTERNAL_OFF(18188, 18185) SELECT_PAGE(18214),
          "CONFIG_PAGE", kClksel, kClkselAsm, "ACTIVE_PAGE"),
};

// expect-code-lines over the whole function: `open`, the body, `close`.
std::string FunctionLines(std::vector<std::string> open, const std::vector<std::string>& body, const char* close) {
    open.insert(open.end(), body.begin(), body.end());
    open.push_back(close);
    std::string out = "expect-code-lines ";
    out += std::to_string(open.size());
    for (const std::string& l : open) out += ' ' + scenariobatch::Quoted(l);
    return out + "\n";
}

std::string Script(const PagedOscillator& r) {
    using scenariobatch::Quoted;
    return "new " + Quoted(r.family) + " " + Quoted(r.part) + "\ncommand " + std::to_string(r.oscillators) +
           "\n  dialog \"Oscillators\"\n" + scenariobatch::Indented(r.actions, "    ") + "    ok\n" +
           FunctionLines({"void Oscillator_Init()", "{"}, r.c, "}") + "command " + std::to_string(r.asmFormat) + "\n" +
           FunctionLines({"Oscillator_Init:"}, r.assembler, "    ret");
}

TEST(OscillatorPaging, CAndAssemblerSwitchThePageBeforeAPagedRegister) {
    std::vector<scenariobatch::Case> cases;
    for (const PagedOscillator& r : kRecords)
        cases.push_back({std::string(r.part) + " " + r.what, Script(r)});
    EXPECT_TRUE(scenariobatch::AllPass(cases, SCENARIO_RUNNER, "setwise-oscillator-paging"));
}

} // namespace
