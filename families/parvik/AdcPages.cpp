/*
 * Describes both converters as constant binding tables and runs them through one page engine. The
 * ADCs command builds a page object per binding, points both at the same peripheral copies, lets
 * the sheet edit those copies, and fixes the ADC record's page switches before the result is
 * stored. The tables hold control ids, register positions within a record and bit masks, so a
 * position changed in the register tables must be changed here as well. Command and templates
 * reach the module through the registry entries near the end.
 */
#include "AdcPages.h"

#include "Context.h"
#include "ParvikDocs.h"
#include "ParvikView.h"
#include "PeripheralCommand.h"
#include "ReferencePages.h"

namespace parvik {

using pages::AdcChannelGroup;
using pages::FieldValueRadio;

namespace {

// Both converters share "Calculate SAR"; each writes its own ADCnCF. ADC0's SAR clock is
// SYSCLK / (2 (AD0SC + 1)).
const pages::SarCalculatorBinding kCalculateSar0 = {
    .dialogId = 5562,
    .targetBox = 5188,
    .fclkBox = 5062,
    .changeClock = 5070,
    .adc0cf = 2,
    .adc0cn = 3,
    .fclkLabel = "SYSCLK Frequency",
    .fieldName = "AD0SC",
    .clockFactor = 2,
};
const pages::SarCalculatorBinding kCalculateSar2 = {
    .dialogId = 5562,
    .targetBox = 5188,
    .fclkBox = 5062,
    .changeClock = 5070,
    .adc0cf = 10,
    .adc0cn = 11,
    .fclkLabel = "SYSCLK Frequency",
    .fieldName = "AD2SC",
};

// ADC0CF bits 2-0; codes 5 and 7 select no radio.
constexpr FieldValueRadio kAdc0Gains[] = {{5515, 6, "Gain = 0.5"}, {5501, 0, "Gain = 1"}, {5503, 1, "Gain = 2"},
                                          {5506, 2, "Gain = 4"},   {5509, 3, "Gain = 8"}, {5512, 4, "Gain = 16"}};
// ADC2CF bits 1-0.
constexpr FieldValueRadio kAdc2Gains[] = {
    {5468, 0, "Gain = 0.5"}, {5469, 1, "Gain = 1"}, {5470, 2, "Gain = 2"}, {5471, 3, "Gain = 4"}};

// AMX0SL codes: the eight AIN0 inputs in four pairs, then the temperature sensor.
constexpr AdcChannelGroup kAdc0Channels[] = {
    {0, {{"AIN0.0", 0}, {"AIN0.1", 1}}, {{"+(AIN0.0) -(AIN0.1)", 0}}},
    {1, {{"AIN0.2", 2}, {"AIN0.3", 3}}, {{"+(AIN0.2) -(AIN0.3)", 2}}},
    {2, {{"AIN0.4", 4}, {"AIN0.5", 5}}, {{"+(AIN0.4) -(AIN0.5)", 4}}},
    {3, {{"AIN0.6", 6}, {"AIN0.7", 7}}, {{"+(AIN0.6) -(AIN0.7)", 6}}},
    {-1, {{"Temp Sensor", 8}}, {}},
};
// AMX2SL codes, the whole byte.
constexpr AdcChannelGroup kAdc2Channels[] = {
    {0, {{"AIN2.0", 0}, {"AIN2.1", 1}}, {{"+(AIN2.0) -(AIN2.1)", 0}}},
    {1, {{"AIN2.2", 2}, {"AIN2.3", 3}}, {{"+(AIN2.2) -(AIN2.3)", 2}}},
    {2, {{"AIN2.4", 4}, {"AIN2.5", 5}}, {{"+(AIN2.4) -(AIN2.5)", 4}}},
    {3, {{"AIN2.6", 6}, {"AIN2.7", 7}}, {{"+(AIN2.6) -(AIN2.7)", 6}}},
};

} // namespace

// ADC0 on positions 0 to 7; XBR2 (11) bit 0 (CNVSTR0); EIE2 bit 1 and EIE1 bit 2; REF0CN.
// Reset restores all 14 registers of the record. Both pages are taller than 351 units so that
// the preview fits under the MUX group.
const pages::Adc8BitBinding kAdc0 = {
    .dialogId = 5558,
    .caption = "ADC0",
    .cy = 351,
    .enable = 5172,
    .lowPowerTrack = 0,
    .leftJustify = 5200,
    .trackingHead = 5183,
    .trackingTail = 5184,
    .starts = {{5213, 0x00, "every write of '1' to AD0BUSY"},
               {5216, 0x0C, "on overflow of Timer 2"},
               {5218, 0x04, "on overflow of Timer 3"},
               {5220, 0x08, "on rising edge of CNVSTR0"}},
    .startMask = 0x0C,
    .cnvstrRadio = 5220,
    .cnvstrValue = 0x08,
    .cnvstrTracking = "when CNVSTR0 is logic low (conversion on rising edge)",
    .cnvstrPlain = "on rising edge of CNVSTR0",
    .trackingTailText = "and lasts 3 SARs clocks, followed by conversion.",
    .greaterHigh = 5202,
    .greaterLow = 5205,
    .lessHigh = 5045,
    .lessLow = 5047,
    .interruptText = 5194,
    .windowInterruptText = 5196,
    .configureInterrupts = 5193,
    .pairBoxes = {5430, 5431, 5432, 5433},
    .singlePictures = {5429, 5428, 5427, 5426},
    .pairPictures = {5438, 5437, 5436, 5434},
    .singleBitmap = 5559,
    .pairBitmap = 5560,
    .channelList = 5186,
    .firstPinStatus = 0,
    .secondPinStatus = 0,
    .configurePortIO = 5159,
    .cnvstrStatus = 5199,
    .sarClockBox = 5188,
    .changeSar = 5190,
    .sarBox = 5424,
    .biasText = 5421,
    .bufferText = 5422,
    .configureReference = 5442,
    .amxcf = 0,
    .amxsl = 1,
    .adccf = 2,
    .adccn = 3,
    .gth = 4,
    .gtl = 5,
    .lth = 6,
    .ltl = 7,
    .pmdin = 0,
    .pmdout = 2,
    .xbr = 11,
    .cnvstrXbarBit = 0x01,
    .eie = 3,
    .interruptBit = 0x02,
    .windowInterruptBit = 0x04,
    .refcn = 0,
    .name = "ADC0",
    .pinName = "AIN0.%d",
    .pairEntry = "",
    .pairsLabel = "Set Differential Pairs in AIN0:",
    .sarName = "AD0SC",
    .sar = &kCalculateSar0,
    .referenceId = kVoltageRef,
    .runReference = RunReferenceSheet,
    .continuousTracking = 5012,
    .startTracking = 5013,
    .startTrackingText = "Tracking defined by AD0CM",
    .gains = kAdc0Gains,
    .gainMask = 0x07,
    .channels = kAdc0Channels,
    .channelMask = 0xFF,
    .cnvstrName = "CNVSTR0",
    .windowEie = 2,
    .sarClockFactor = 2,
    .startGroup = "Start of Conversion Mode (AD0CM)",
};

// ADC2 on positions 8 to 13 with one window byte each way; P1MDIN 0, P1MDOUT 2, XBR2 (11) bit 5
// (CNVSTR2); EIE2 bits 4 and 3; REF0CN. Reset restores all 14 registers too.
const pages::Adc8BitBinding kAdc2 = {
    .dialogId = 5561,
    .caption = "ADC2",
    .cy = 351,
    .enable = 5172,
    .lowPowerTrack = 5175,
    .leftJustify = 0,
    .trackingHead = 5183,
    .trackingTail = 5184,
    .starts = {{5211, 0x08, "every write of '1' to AD0BUSY"},
               {5213, 0x00, "every write of '1' to AD2BUSY"},
               {5216, 0x06, "on overflow of Timer 2"},
               {5218, 0x02, "on overflow of Timer 3"},
               {5423, 0x04, "when CNVSTR2 is logic low (conversion on rising edge)"}},
    .startMask = 0x0E,
    .cnvstrRadio = 5423,
    .cnvstrValue = 0x04,
    .cnvstrTracking = "when CNVSTR2 is logic low (conversion on rising edge)",
    .cnvstrPlain = "on rising edge of CNVSTR2",
    .trackingTailText = "and lasts 3 SARs clocks, followed by conversion.",
    .greaterHigh = 5203,
    .greaterLow = 0,
    .lessHigh = 5046,
    .lessLow = 0,
    .interruptText = 5435,
    .windowInterruptText = 5439,
    .configureInterrupts = 5193,
    .pairBoxes = {5430, 5431, 5432, 5433},
    .singlePictures = {5429, 5428, 5427, 5426},
    .pairPictures = {5438, 5437, 5436, 5434},
    .singleBitmap = 5559,
    .pairBitmap = 5560,
    .channelList = 5186,
    .firstPinStatus = 5440,
    .secondPinStatus = 5441,
    .configurePortIO = 5159,
    .cnvstrStatus = 5199,
    .sarClockBox = 5188,
    .changeSar = 5190,
    .sarBox = 5425,
    .biasText = 5421,
    .bufferText = 5422,
    .configureReference = 5442,
    .amxcf = 8,
    .amxsl = 9,
    .adccf = 10,
    .adccn = 11,
    .gth = 12,
    .gtl = -1,
    .lth = 13,
    .ltl = -1,
    .pmdin = 0,
    .pmdout = 2,
    .xbr = 11,
    .cnvstrXbarBit = 0x20,
    .eie = 3,
    .interruptBit = 0x10,
    .windowInterruptBit = 0x08,
    .refcn = 0,
    .name = "ADC2",
    .pinName = "AIN2.%d",
    .pairEntry = "",
    .pairsLabel = "Set Differential Pairs in AIN2:",
    .sarName = "AD2SC",
    .sar = &kCalculateSar2,
    .referenceId = kVoltageRef,
    .runReference = RunReferenceSheet,
    .gains = kAdc2Gains,
    .gainMask = 0x03,
    .channels = kAdc2Channels,
    .channelMask = 0xFF,
};

namespace {

// Both pages on one ADC copy; OK gives each converter's group its page switch.
void RunAdcs(CDeviceView& view) {
    CPeripheralCommand command(view, "ADCs");
    // The pages are locals and AddPage gets their addresses, so they have to stay in scope until
    // Run has returned.
    CAdc0PropPage adc0;
    CAdc2PropPage adc2;
    // The casts give the braced list a single element type; with two different page pointer types
    // the loop's list could not be deduced.
    for (pages::CAdc8BitPage* page : {static_cast<pages::CAdc8BitPage*>(&adc0), static_cast<pages::CAdc8BitPage*>(&adc2)}) {
        // The two bindings divide this record without overlap: ADC0 works on positions 0 to 7 and
        // ADC2 on 8 to 13. A page can therefore edit its half while the other half keeps what its
        // neighbour set.
        page->periph = command.Copy(kADC);
        // Sharing matters more here, because both converters have bits in the same register.
        // Position 3 (EIE2) holds 0x02 for ADC0 and 0x10 and 0x08 for ADC2, so with both pages
        // fully enabled it gains 0x1A. ADC0's window bit, 0x04, sits apart in position 2, which is
        // why only that binding sets windowEie.
        page->interruptPeriph = command.Copy(kInterrupts);
        page->referencePeriph = command.Copy(kVoltageRef);
        // XBR2 at position 11 is shared in the same way: CNVSTR0 is bit 0x01 and CNVSTR2 is bit
        // 0x20, so routing both pins sets 0x21.
        page->portIOPeriph = command.Copy(kPortIO);
        page->sysclk = command.Clock(0);
        command.AddPage(page);
    }
    // Has to be registered before Run, which shows the sheet. The lambda reads adc0.periph when it
    // is called, not here, and adc0 is still alive then. One call covers both converters because
    // adc2.periph is the same copy.
    command.BeforeStore([&] { UpdateAdcPaging(*adc0.periph); });
    command.Run({kADC});
}

// ADC0 adds only its own page dialog, 5558. The fuller helper is called for ADC2 alone, since both
// bindings name the same picture bitmaps (5559 and 5560) and the same SAR dialog (5562), and a
// second call would offer those shared ids again.
void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Adc8BitTemplate(kAdc0, kPreview));
    pages::AddAdc8BitTemplates(module, kAdc2, kPreview);
}

// Nothing reads this array; constructing its entries at load time is what hands the command and
// the templates to the registry. The first form ties a menu id to the function that runs its
// sheet, the second only supplies templates.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_PARVIK_ADCS, &RunAdcs},
    {Registry(), &AddTemplates},
};

} // namespace

// The classes differ only in the binding they pass to the shared base, so a change of behaviour
// for one converter belongs in its table.
IMPLEMENT_FAMILY_CLASS(CAdc0PropPage, CAdc8BitPage, kAdc0, kContext)
IMPLEMENT_FAMILY_CLASS(CAdc2PropPage, CAdc8BitPage, kAdc2, kContext)

} // namespace parvik
