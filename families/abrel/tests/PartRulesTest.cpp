// The Abrel and Brisko rules that hold for some parts only, each tried on every part that has
// the page: the DC-DC converter's low power mode, the ADC's 12-bit and low power modes and the
// reset sources' early-warning boxes on Abrel02 and Abrel04 (device ids 231 and 233) alone, and
// the voltage reference's precision reference on every part but the Brisko parts; the Peripherals
// menu's group items: EMI on Abrel05 to Abrel08, the DC-DC converter on Abrel01 to Abrel08,
// Capacitive Sense on Abrel18, Abrel19, Abrel24 and Abrel25; the 4 us wait after the oscillator
// bias line on Abrel01 to Abrel08 (device ids 230 to 233 and 220 to 223) only; the ADC's input list
// by part group (P0.0 to P2.6; P0.0 to P1.6 on Abrel06 and Abrel08; P0.1 to P0.7 and P1.2 to P1.4
// on Abrel09 to Abrel25; P0.1 to P0.7 and P1.4 to P2.3 on the Brisko parts); the crossbar's part
// kind of every part; the small Abrel group (Abrel09 to Abrel25) without the Comparator1, SPI1 and
// PCA modules 3 to 5 pages (the Module 2 page takes the watchdog over); the comparator lists (short on Abrel06 and Abrel08, the alternative
// Comparator0 list on the small group, the Brisko list); the Brisko parts' DC-DC buck converter
// and port output pages; the interrupt pages without the CP1 and SPI1 boxes on the small group and
// with the /INT0 and /INT1 pins P1.6 and P1.7 on the Brisko parts; the crossbar page of every part
// kind.
#include "CrossbarPages.h"
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;
using partrule::PartSplitRow;

// The parts whose menu offers the DC-DC converter page of the Abrel form.
const std::vector<std::string> kDcdcParts = {"Abrel01", "Abrel02", "Abrel03", "Abrel04",
                                             "Abrel05", "Abrel06", "Abrel07", "Abrel08"};

const std::vector<std::string> kAbrelParts = {"Abrel01", "Abrel02", "Abrel03", "Abrel04", "Abrel05", "Abrel06",
                                              "Abrel07", "Abrel08", "Abrel09", "Abrel10", "Abrel11", "Abrel12",
                                              "Abrel13", "Abrel14", "Abrel15", "Abrel16", "Abrel17", "Abrel18",
                                              "Abrel19", "Abrel24", "Abrel25"};
const std::vector<std::string> kBriskoParts = {
    "Brisko01",    "Brisko02",    "Brisko03",    "Brisko04",    "Brisko05",    "Brisko06",
    "Brisko07",    "Brisko08",    "Brisko09",    "Brisko10",    "Brisko11/19", "Brisko12/20",
    "Brisko13/21", "Brisko14/22", "Brisko15/23", "Brisko16/24", "Brisko17/25", "Brisko18/26"};

constexpr const char* kAbrel02And04 = "Abrel02 Abrel04";
constexpr const char* kEveryBrisko = "Brisko01 Brisko02 Brisko03 Brisko04 Brisko05 Brisko06 Brisko07 Brisko08 "
                                     "Brisko09 Brisko10 Brisko11/19 Brisko12/20 Brisko13/21 Brisko14/22 "
                                     "Brisko15/23 Brisko16/24 Brisko17/25 Brisko18/26";

// The rules over both families; `modes` lists the parts with the 12-bit, low power and
// early-warning controls, `noPrecision` those without the precision reference.
std::vector<PartRuleRow> Rows(const char* modes, const char* noPrecision) {
    return {
        {"ADC \"Enable 12-bit ADC Mode\" and \"Enable Lower Power Mode\" shown", 55022, "ADC", nullptr,
         "expect-visible 23709\nexpect-visible 23711", "expect-hidden 23709\nexpect-hidden 23711", modes},
        {"reset sources' early-warning boxes enabled", 55016, "Reset Sources", nullptr,
         "expect-enabled 23488\nexpect-enabled 23490\nexpect-enabled 23492",
         "expect-disabled 23488\nexpect-disabled 23490\nexpect-disabled 23492", modes},
        {"voltage reference's precision reference hidden", 55015, "Voltage Reference", nullptr,
         "expect-hidden 23802\nexpect-hidden 23617\nexpect-hidden 23483",
         "expect-visible 23802\nexpect-visible 23617\nexpect-visible 23483", noPrecision},
    };
}

TEST(AbrelPartRules, DcdcLowPowerModeOnAbrel02AndAbrel04) {
    const std::vector<PartRuleRow> rows = {
        {"DC-DC \"Enable Low Power Mode\" enabled", 55005, "DC-DC Converter", nullptr, "expect-enabled 23321",
         "expect-disabled 23321", kAbrel02And04},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Abrel", kDcdcParts, rows, SCENARIO_RUNNER));
}

TEST(AbrelPartRules, EveryAbrelPart) {
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Abrel", kAbrelParts, Rows(kAbrel02And04, ""), SCENARIO_RUNNER));
}

TEST(AbrelPartRules, MenuItemsByPartGroup) {
    const std::vector<PartRuleRow> rows = {
        {"EMI in the menu", 0, nullptr, nullptr, "expect-menu 55007 present", "expect-menu 55007 absent",
         "Abrel05 Abrel06 Abrel07 Abrel08"},
        {"DC-DC Converter in the menu", 0, nullptr, nullptr, "expect-menu 55005 present", "expect-menu 55005 absent",
         "Abrel01 Abrel02 Abrel03 Abrel04 Abrel05 Abrel06 Abrel07 Abrel08"},
        {"Capacitive Sense in the menu", 0, nullptr, nullptr, "expect-menu 55000 present", "expect-menu 55000 absent",
         "Abrel18 Abrel19 Abrel24 Abrel25"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Abrel", kAbrelParts, rows, SCENARIO_RUNNER));
}

// The precision oscillator turned on and the sheet closed with OK, then the generated code.
constexpr const char* kEnableOscillator = "command 55011\n  dialog \"Oscillators\"\n    click 23325\n    ok\n";
const std::string kWait = std::string(kEnableOscillator) +
                          "expect-code \"    for (i = 0; i < 14; i++);  // Wait 4us before enabling oscillator\"";
const std::string kNoWait = std::string(kEnableOscillator) +
                            "expect-no-code \"    for (i = 0; i < 14; i++);  // Wait 4us before enabling oscillator\"";

TEST(AbrelPartRules, OscillatorBiasWaitByPart) {
    const std::vector<PartRuleRow> rows = {
        {"4 us wait after the bias line", 0, nullptr, nullptr, kWait.c_str(), kNoWait.c_str(),
         "Abrel01 Abrel02 Abrel03 Abrel04 Abrel05 Abrel06 Abrel07 Abrel08"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Abrel", kAbrelParts, rows, SCENARIO_RUNNER));
    const std::vector<PartRuleRow> brisko = {{rows[0].rule, 0, nullptr, nullptr, rows[0].listed, rows[0].other, ""}};
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Brisko", kBriskoParts, brisko, SCENARIO_RUNNER));
}

TEST(AbrelPartRules, AdcInputsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC inputs P1.7 to P2.6", 55022, "ADC", nullptr, "expect-item 23593 \"P1.7\"\nexpect-item 23593 \"P2.6\"",
         "expect-no-item 23593 \"P1.7\"\nexpect-no-item 23593 \"P2.6\"",
         "Abrel01 Abrel02 Abrel03 Abrel04 Abrel05 Abrel07"},
        {"ADC input P0.0", 55022, "ADC", nullptr, "expect-item 23593 \"P0.0\"\nexpect-item 23593 \"P1.6\"",
         "expect-no-item 23593 \"P0.0\"\nexpect-item 23593 \"P0.1\"",
         "Abrel01 Abrel02 Abrel03 Abrel04 Abrel05 Abrel06 Abrel07 Abrel08"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Abrel", kAbrelParts, rows, SCENARIO_RUNNER));
    const std::vector<PartRuleRow> brisko = {
        {"Brisko ADC inputs", 55022, "ADC", nullptr,
         "expect-no-item 23593 \"P0.0\"\nexpect-item 23593 \"P0.1\"\nexpect-item 23593 \"P2.3\"\nexpect-no-item 23593 "
         "\"P2.4\"\nexpect-item 23593 \"VBAT\"",
         "", kEveryBrisko},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Brisko", kBriskoParts, brisko, SCENARIO_RUNNER));
}

// The crossbar page's part kind by device id: pin count, port 2, SPI1 and paging follow from it.
TEST(AbrelPartRules, CrossbarPartKindOfEveryPart) {
    using abrel::CrossbarPartKind;
    struct Row {
        const char* part;
        int deviceId;
        CrossbarPartKind kind;
    };
    std::vector<Row> rows = {
        {"Abrel01", 230, CrossbarPartKind::Kind16},
        {"Abrel02", 231, CrossbarPartKind::Kind16},
        {"Abrel03", 232, CrossbarPartKind::Kind16},
        {"Abrel04", 233, CrossbarPartKind::Kind16},
        {"Abrel05", 220, CrossbarPartKind::Kind24},
        {"Abrel06", 221, CrossbarPartKind::Kind16Port2},
        {"Abrel07", 222, CrossbarPartKind::Kind24},
        {"Abrel08", 223, CrossbarPartKind::Kind16Port2},
        {"Abrel09 to Abrel18", 0x2000000, CrossbarPartKind::Kind16NoSpi1},
        {"Abrel19", 0x2000001, CrossbarPartKind::Kind16NoSpi1},
        {"Abrel24", 0x2000006, CrossbarPartKind::Kind17NoSpi1},
        {"Abrel25", 0x2000007, CrossbarPartKind::Kind17NoSpi1},
    };
    // Brisko01 (0x200000A) to Brisko18/26 (0x200001B): odd ids odd kind, even ids even kind.
    for (int id = 0x200000A; id <= 0x200001B; ++id)
        rows.push_back({"Brisko", id, id % 2 ? CrossbarPartKind::KindPagedOdd : CrossbarPartKind::KindPagedEven});
    // Ids between and around the parts' ids belong to no kind.
    for (int id : {219, 224, 229, 234, 0x2000002, 0x2000005, 0x2000008, 0x2000009, 0x200001C})
        rows.push_back({"no part", id, CrossbarPartKind::None});
    for (const Row& r : rows)
        EXPECT_EQ(abrel::SelectCrossbarPartKind(r.deviceId), r.kind) << r.part << " (device id " << r.deviceId << ")";
}

TEST(AbrelPartRules, EveryBriskoPart) {
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Brisko", kBriskoParts, Rows("", kEveryBrisko), SCENARIO_RUNNER));
}

constexpr const char* kSmallGroup = "Abrel09 Abrel10 Abrel11 Abrel12 Abrel13 Abrel14 Abrel15 Abrel16 Abrel17 "
                                    "Abrel18 Abrel19 Abrel24 Abrel25";

TEST(AbrelPartRules, SmallGroupSheets) {
    const std::vector<PartRuleRow> rows = {
        {"no Comparator1 page", 55006, "Comparators", nullptr, "expect-pages \"Comparator0\"",
         "expect-pages \"Comparator0\" \"Comparator1\"", kSmallGroup},
        {"no SPI1 page", 55014, "Enhanced Serial Peripheral Interface", nullptr, "expect-pages \"SPI0\"",
         "expect-pages \"SPI0\" \"SPI1\"", kSmallGroup},
        {"PCA modules 0 to 2 only", 55023, "Programmable Counter Array", nullptr,
         "expect-pages \"PCA0\" \"Module 0\" \"Module 1\" \"Module 2\"",
         "expect-pages \"PCA0\" \"Module 0\" \"Module 1\" \"Module 2\" \"Module 3\" \"Module 4\" \"Module 5/WDT\"",
         kSmallGroup},
        {"Module 2 takes the watchdog over", 55023, "Programmable Counter Array", "Module 2",
         "expect-visible 23732\nexpect-visible 23731\nexpect-text 23781 \"Watchdog Timer\"",
         "expect-hidden 23732\nexpect-hidden 23731\nexpect-text 23781 \"None\"", kSmallGroup},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Abrel", kAbrelParts, rows, SCENARIO_RUNNER));
}

// Comparator0's lists: the default lists, the short lists of Abrel06 and Abrel08 (without P2.0 to
// P2.6 and P1.7 to P2.5) and the alternative lists of the small group; Comparator1 (Abrel01 to
// Abrel08) has the default or the short lists.
TEST(AbrelPartRules, ComparatorListsByPart) {
    constexpr const char* kDefault = "Abrel01 Abrel02 Abrel03 Abrel04 Abrel05 Abrel07";
    constexpr const char* kShort = "Abrel06 Abrel08";
    constexpr const char* kDefaultLists =
        "expect-item 23593 \"P2.0\"\nexpect-item 23593 \"P2.6\"\nexpect-item 23594 \"P1.7\"\nexpect-item 23594 "
        "\"P2.5\"\nexpect-item 23593 \"Tactara\"\nexpect-item 23594 \"Ground\"";
    constexpr const char* kShortLists =
        "expect-no-item 23593 \"P2.0\"\nexpect-no-item 23593 \"P2.6\"\nexpect-no-item 23594 \"P1.7\"\nexpect-no-item "
        "23594 \"P2.5\"\nexpect-item 23593 \"P1.6\"\nexpect-item 23594 \"P1.5\"\nexpect-item 23593 \"Tactara\"\n"
        "expect-item 23594 \"Ground\"";
    const std::vector<PartSplitRow> rows = {
        {"Comparator0 lists", 0, 55006, "Comparators", nullptr,
         {{kDefault, kDefaultLists},
          {kShort, kShortLists},
          {kSmallGroup, "expect-items 23593 \"P1.0\" \"Compare\" \"VDD divided by 2\" \"VDD Supply Voltage\" \"VDD "
                        "Supply Voltage\"\nexpect-items 23594 \"P1.1\" \"Compare\" \"VDD divided by 2\" \"Digital "
                        "Supply Voltage\" \"Ground\""}}},
    };
    EXPECT_TRUE(partrule::EverySplitOnEveryPart("Abrel", kAbrelParts, rows, SCENARIO_RUNNER));
    const std::vector<PartRuleRow> comparator1 = {
        {"Comparator1 short lists", 55006, "Comparators", "Comparator1", kShortLists, kDefaultLists, kShort},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Abrel", kDcdcParts, comparator1, SCENARIO_RUNNER));
}

// Every Brisko part: the Brisko comparator lists on both pages, the buck converter page, the port
// output page and the current reference's enhanced mode; the Abrel parts (those with a DC-DC
// converter for that page) have none of them.
TEST(AbrelPartRules, BriskoPages) {
    constexpr const char* kBriskoLists =
        "expect-items 23593 \"P0.0\" \"P0.2\" \"P0.4\" \"P0.6\" \"P1.4\" \"P1.6\" \"P2.0\" \"P2.2\" \"Compare\" \"VBAT "
        "divided by 2\" \"VBAT Supply Voltage\" \"VBAT Supply Voltage\"\nexpect-items 23594 \"P0.1\" \"P0.3\" "
        "\"P0.5\" \"P1.5\" \"P1.7\" \"P2.1\" \"P2.3\" \"Compare\" \"VBAT divided by 2\" \"Digital Supply Voltage\" "
        "\"Ground\"";
    const std::vector<PartRuleRow> rows = {
        {"Brisko Comparator0 lists", 55006, "Comparators", nullptr, kBriskoLists, "expect-item 23593 \"P1.0\"",
         kEveryBrisko},
        {"Brisko Comparator1 lists", 55006, "Comparators", "Comparator1", kBriskoLists, "expect-item 23593 \"P1.0\"",
         kEveryBrisko},
        {"buck converter page", 55005, "DC-DC Converter", nullptr, "expect-pages \"DC-DC Buck Converter\"",
         "expect-pages \"DC-DC Converter\"", kEveryBrisko},
        {"port output page", 55010, "Port I/O", nullptr,
         "expect-pages \"Priority Crossbar\" \"Ports 3/4/5/6/7 Input/Output\" \"Port Drive Strength\" \"Port Match\"",
         "expect-pages \"Priority Crossbar\" \"Port Drive Strength\" \"Port Match\"", kEveryBrisko},
        {"current reference's enhanced mode and PWM source", 55004, "Current Reference", nullptr,
         "expect-visible 23796\nexpect-visible 23797\nexpect-visible 23798\nexpect-visible 23799\nexpect-visible "
         "23800\nexpect-visible 23801",
         "expect-hidden 23796\nexpect-hidden 23797\nexpect-hidden 23798\nexpect-hidden 23799\nexpect-hidden "
         "23800\nexpect-hidden 23801",
         kEveryBrisko},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Brisko", kBriskoParts, rows, SCENARIO_RUNNER));
    std::vector<PartRuleRow> abrel = {rows[0], rows[2], rows[3]};
    for (PartRuleRow& r : abrel) r.parts = "";
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Abrel", kDcdcParts, abrel, SCENARIO_RUNNER));
    std::vector<PartRuleRow> everyAbrel = {rows[4]};
    everyAbrel[0].parts = "";
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Abrel", kAbrelParts, everyAbrel, SCENARIO_RUNNER));
}

// The small Abrel group's interrupt pages hide the CP1 and SPI1 boxes; the Brisko parts' /INT0 and
// /INT1 lists end in P1.6 and P1.7 instead of P0.6 and P0.7.
TEST(AbrelPartRules, InterruptPagesByPartGroup) {
    constexpr const char* kPort1Pins =
        "expect-items 23612 \"P0.0\" \"P0.1\" \"P0.2\" \"P0.3\" \"P0.4\" \"P0.5\" \"P1.6\" \"P1.7\"\n"
        "expect-items 23618 \"P0.0\" \"P0.1\" \"P0.2\" \"P0.3\" \"P0.4\" \"P0.5\" \"P1.6\" \"P1.7\"";
    constexpr const char* kPort0Pins =
        "expect-items 23612 \"P0.0\" \"P0.1\" \"P0.2\" \"P0.3\" \"P0.4\" \"P0.5\" \"P0.6\" \"P0.7\"\n"
        "expect-items 23618 \"P0.0\" \"P0.1\" \"P0.2\" \"P0.3\" \"P0.4\" \"P0.5\" \"P0.6\" \"P0.7\"";
    // The rows with the lists of both families: the small group's boxes, the Brisko parts' pins.
    const auto rows = [&](const char* small, const char* brisko) {
        return std::vector<PartRuleRow>{
            {"CP1 and SPI1 interrupt boxes hidden", 55017, "Interrupts", nullptr,
             "expect-hidden 23456\nexpect-hidden 23458", "expect-visible 23456\nexpect-visible 23458", small},
            {"CP1 and SPI1 interrupt boxes hidden (Interrupt Priority)", 55017, "Interrupts", "Interrupt Priority",
             "expect-hidden 23471\nexpect-hidden 23473", "expect-visible 23471\nexpect-visible 23473", small},
            {"/INT0 and /INT1 pins end on port 1", 55017, "Interrupts", "INT0/INT1 Configuration", kPort1Pins,
             kPort0Pins, brisko},
        };
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Abrel", kAbrelParts, rows(kSmallGroup, ""), SCENARIO_RUNNER));
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Brisko", kBriskoParts, rows("", kEveryBrisko), SCENARIO_RUNNER));
}

// The crossbar page by part kind: port 2 (P2.0 to P2.6) absent with grey columns on Abrel01 to 04
// and the small group; SPI1, CP1 and CP1A disabled on the small group; the pin table that OK writes
// (the crossbar enabled, so that the port function is written) has the kind's pin count: 16, 17 on
// Abrel24 and Abrel25, 24 on Abrel05 and Abrel07, where P2.7 counts as skipped; in both
// resolutions. Abrel25 keeps its P1.6 and P1.7 skip boxes disabled (on the full-size page; the
// low-resolution page has no such rule); the Brisko parts have a P2.7 skip box of their own.
TEST(AbrelPartRules, CrossbarByPartKind) {
    const auto script = [](const std::string& checks, const char* lastPin) {
        return partrule::PinTableAfterOk(55010, "Port I/O", checks, 23537, lastPin, "    XBR2      = 0x40;");
    };
    constexpr const char* kSixteen = "P1.7  -  Unassigned,  Open-Drain, Digital";
    constexpr const char* kSeventeen = "P2.0  -  Unassigned,  Open-Drain, Digital";
    constexpr const char* kTwentyFour = "P2.7  -  Skipped,     Open-Drain, Digital";
    // Per resolution: the view command, then the checks of P2.0's controls and the grey columns
    // with port 2 absent and present (the low-resolution page's right-hand window shows P1.4 to P2.7
    // in columns 1 to 12).
    const struct {
        const char* name;
        int view;
        std::string noPort2, port2;
    } resolutions[2] = {
        {"crossbar by part kind", 0,
         "expect-hidden 23637\nexpect-hidden 23561\nexpect-hidden 23623\n"
         "expect-cell-color 23531 2 17 0x999999\nexpect-cell-color 23531 2 23 0x999999",
         "expect-visible 23637\nexpect-visible 23561\nexpect-visible 23623\n"
         "expect-cell-color 23531 2 17 0xFFFFFF\nexpect-cell-color 23531 2 23 0xFFFFFF"},
        {"low-resolution crossbar by part kind", 55002,
         "scroll 23245 1\nexpect-hidden 23637\nexpect-hidden 23561\nexpect-hidden 23623\n"
         "expect-cell-color 23531 2 5 0x999999\nexpect-cell-color 23531 2 11 0x999999",
         "scroll 23245 1\nexpect-visible 23637\nexpect-visible 23561\nexpect-visible 23623\n"
         "expect-cell-color 23531 2 5 0xFFFFFF\nexpect-cell-color 23531 2 11 0xFFFFFF"},
    };
    std::string scripts[2][5];
    std::vector<PartSplitRow> rows;
    for (int r = 0; r < 2; ++r) {
        const auto& res = resolutions[r];
        std::string* k = scripts[r];
        k[0] = script(res.noPort2 + "\nexpect-enabled 23533", kSixteen);
        k[1] = script(res.port2 + "\nexpect-enabled 23533", kTwentyFour);
        k[2] = script(res.port2 + "\nexpect-enabled 23533", kSixteen);
        k[3] = script(res.noPort2 + "\nexpect-disabled 23533", kSixteen);
        k[4] = script(res.noPort2 + "\nexpect-disabled 23533", kSeventeen);
        rows.push_back({res.name, res.view, 0, nullptr, nullptr,
                        {{"Abrel01 Abrel02 Abrel03 Abrel04", k[0].c_str()},
                         {"Abrel05 Abrel07", k[1].c_str()},
                         {"Abrel06 Abrel08", k[2].c_str()},
                         {"Abrel09 Abrel10 Abrel11 Abrel12 Abrel13 Abrel14 Abrel15 Abrel16 Abrel17 Abrel18 Abrel19",
                          k[3].c_str()},
                         {"Abrel24 Abrel25", k[4].c_str()}}});
    }
    EXPECT_TRUE(partrule::EverySplitOnEveryPart("Abrel", kAbrelParts, rows, SCENARIO_RUNNER));
    const auto kindRows = [](const char* abrel25, const char* brisko) {
        return std::vector<PartRuleRow>{
            {"P1.6 and P1.7 skip boxes disabled", 55010, "Port I/O", nullptr,
             "expect-disabled 23575\nexpect-disabled 23576", "expect-enabled 23575\nexpect-enabled 23576", abrel25},
            {"P2.7 skip box", 55010, "Port I/O", nullptr, "expect-visible 23644\nexpect-enabled 23644",
             "expect-hidden 23644", brisko},
        };
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Abrel", kAbrelParts, kindRows("Abrel25", ""), SCENARIO_RUNNER));
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Brisko", kBriskoParts, kindRows("", kEveryBrisko), SCENARIO_RUNNER));
}

} // namespace
