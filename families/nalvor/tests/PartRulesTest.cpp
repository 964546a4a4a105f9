// Nalvor rules for some parts only, each tried on every part: both interrupt pages hide the CAN
// and ADC2 controls on Nalvor05 to Nalvor08 (device ids 1 to 4), and so does the crossbar page
// with its CAN transmit pin, and the ADCs sheet its ADC2 page; the crossbar's pin count by part.
// The Peripherals menu's items that some parts lack are tried the same way.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Nalvor01", "Nalvor02", "Nalvor03", "Nalvor04",
                                         "Nalvor05", "Nalvor06", "Nalvor07", "Nalvor08"};

TEST(NalvorPartRules, InterruptBoxesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"CAN and ADC2 interrupt controls hidden", 36008, "Interrupts", nullptr,
         "expect-hidden 4603\nexpect-hidden 4106\nexpect-hidden 4104\nexpect-hidden 4100",
         "expect-visible 4603\nexpect-visible 4106\nexpect-visible 4104\nexpect-visible 4100",
         "Nalvor05 Nalvor06 Nalvor07 Nalvor08"},
        {"CAN and ADC2 interrupt controls hidden (Interrupt Priority)", 36008, "Interrupts", "Interrupt Priority",
         "expect-hidden 4604\nexpect-hidden 4434\nexpect-hidden 4430\nexpect-hidden 4435",
         "expect-visible 4604\nexpect-visible 4434\nexpect-visible 4430\nexpect-visible 4435",
         "Nalvor05 Nalvor06 Nalvor07 Nalvor08"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Nalvor", kParts, rows, SCENARIO_RUNNER));
}

// The third reference page keeps only the bias generator and buffer boxes on Nalvor05 to Nalvor08 (device ids 1 to 4).
TEST(NalvorPartRules, ReferencePageByPart) {
    const std::vector<PartRuleRow> rows = {
        {"third reference page without its reference select", 36011, "Voltage Reference", "Reference Control 2",
         "expect-hidden 4605\nexpect-hidden 4480\nexpect-hidden 4481\nexpect-hidden 4606\nexpect-hidden 4107",
         "expect-visible 4605\nexpect-visible 4480\nexpect-visible 4481\nexpect-visible 4606\nexpect-visible 4107",
         "Nalvor05 Nalvor06 Nalvor07 Nalvor08"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Nalvor", kParts, rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers these items on the listed parts only.
TEST(NalvorPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"DACs", 0, nullptr, nullptr, "expect-menu 36010 present", "expect-menu 36010 absent",
         "Nalvor01 Nalvor02 Nalvor03 Nalvor04"},
        {"EMI", 0, nullptr, nullptr, "expect-menu 36022 present", "expect-menu 36022 absent",
         "Nalvor01 Nalvor03 Nalvor05 Nalvor07"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Nalvor", kParts, rows, SCENARIO_RUNNER));
}

// The crossbar page hides the CAN transmit pin's button on the parts without CAN (Nalvor05 to
// Nalvor08), in both resolutions; the pin table that OK writes (the crossbar enabled, so that the
// port function is written) ends at P2.7 on the 24-pin parts (Nalvor02, 04, 06 and 08), at P3.7 on
// the others.
TEST(NalvorPartRules, CrossbarByPart) {
    const auto table = [](const char* lastPin) {
        return partrule::PinTableAfterOk(36001, "Port I/O", "", 4154, lastPin, "    SFRPAGE   = CONFIG_PAGE;");
    };
    const std::string table24 = table("P2.7  -  Unassigned,  Open-Drain, Digital"),
                      table32 = table("P3.7  -  Unassigned,  Open-Drain, Digital") +
                                "expect-code \"    // P3.0  -  Unassigned,  Open-Drain, Digital\"";
    const std::vector<PartRuleRow> rows = {
        {"CAN transmit pin button hidden", 36001, "Port I/O", nullptr, "expect-hidden 4598\nexpect-hidden 4602",
         "expect-visible 4598\nexpect-visible 4602", "Nalvor05 Nalvor06 Nalvor07 Nalvor08"},
        {"CAN transmit pin button hidden (low resolution)", 36001, "Port I/O", nullptr,
         "expect-hidden 4598\nexpect-hidden 4602", "expect-visible 4598\nexpect-visible 4602",
         "Nalvor05 Nalvor06 Nalvor07 Nalvor08", 36004},
        {"pin table of 24 pins", 0, nullptr, nullptr, table24.c_str(), table32.c_str(),
         "Nalvor02 Nalvor04 Nalvor06 Nalvor08"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Nalvor", kParts, rows, SCENARIO_RUNNER));
}

// The ADCs sheet has the ADC2 page on Nalvor01 to Nalvor04 (device ids 80 to 83) only.
TEST(NalvorPartRules, AdcPagesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC2 page", 36019, "ADCs", nullptr, "expect-pages \"ADC0\" \"ADC1\" \"ADC2\"", "expect-pages \"ADC0\" \"ADC1\"",
         "Nalvor01 Nalvor02 Nalvor03 Nalvor04"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Nalvor", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
