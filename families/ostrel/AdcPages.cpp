/*
 * Binds the two converters, ADC0 and ADC2, to a shared page class through constant tables and
 * opens both from one "ADCs" command. A table gives the dialog's control ids and the positions of
 * registers inside the ADC, interrupt, port and reference records, so it must keep step with the
 * order in which those records are built. The command fills its pages with copies of the records,
 * runs the sheet, and sets the SFR page switches just before the result is stored. Both pages work
 * on one ADC record, so a single paging call covers the two register groups.
 */
#include "AdcPages.h"

#include "Context.h"
#include "OstrelDocs.h"
#include "OstrelView.h"
#include "PeripheralCommand.h"
#include "ReferencePages.h"

namespace ostrel {

using pages::AdcChannelGroup;
using pages::FieldValueRadio;

namespace {

// Both converters share "Calculate SAR"; each writes its own ADCnCF.
const pages::SarCalculatorBinding kCalculateSar0 = {
    .dialogId = 3093,
    .targetBox = 3280,
    .fclkBox = 3114,
    .changeClock = 3122,
    .adc0cf = 4,
    .adc0cn = 5,
    .fclkLabel = "SYSCLK Frequency",
    .fieldName = "AD0SC",
};
// The members keep the names adc0cf and adc0cn, but here they hold the positions of ADC2CF (12)
// and ADC2CN (13). The control ids equal those of the ADC0 binding because one calculator dialog,
// 3093, serves both; the two positions and the field name are all that differ.
const pages::SarCalculatorBinding kCalculateSar2 = {
    .dialogId = 3093,
    .targetBox = 3280,
    .fclkBox = 3114,
    .changeClock = 3122,
    .adc0cf = 12,
    .adc0cn = 13,
    .fclkLabel = "SYSCLK Frequency",
    .fieldName = "AD2SC",
};

// ADC0CF bits 2-0; codes 5 and 7 select no radio.
constexpr FieldValueRadio kAdc0Gains[] = {{3589, 6, "Gain = 0.5"}, {3580, 0, "Gain = 1"}, {3582, 1, "Gain = 2"},
                                          {3584, 2, "Gain = 4"},   {3586, 3, "Gain = 8"}, {3588, 4, "Gain = 16"}};
// ADC2CF bits 1-0.
constexpr FieldValueRadio kAdc2Gains[] = {
    {3569, 0, "Gain = 0.5"}, {3570, 1, "Gain = 1"}, {3571, 2, "Gain = 2"}, {3572, 3, "Gain = 4"}};

// AMX0SL codes; a set AMX0CF bit 2 takes HVDA and AGND off the list.
constexpr AdcChannelGroup kAdc0Channels[] = {
    {0, {{"AIN0.0", 0}, {"AIN0.1", 1}}, {{"+(AIN0.0) -(AIN0.1)", 0}}},
    {1, {{"AIN0.2", 2}, {"AIN0.3", 3}}, {{"+(AIN0.2) -(AIN0.3)", 2}}},
    {2, {{"HVDA", 4}, {"AGND", 5}}, {}},
    {3, {{"P3EVEN", 6}, {"P3ODD", 7}}, {{"+(P3EVEN) -(P3ODD)", 6}}},
    {-1, {{"Temp Sensor", 8}}, {}},
};
// AMX2SL bits 2-0 = the entry's index.
constexpr AdcChannelGroup kAdc2Channels[] = {
    {0, {{"P1.0", 0}, {"P1.1", 1}}, {{"+(P1.0) -(P1.1)", 0}, {"-(P1.0) +(P1.1)", 1}}},
    {1, {{"P1.2", 2}, {"P1.3", 3}}, {{"+(P1.2) -(P1.3)", 2}, {"-(P1.2) +(P1.3)", 3}}},
    {2, {{"P1.4", 4}, {"P1.5", 5}}, {{"+(P1.4) -(P1.5)", 4}, {"-(P1.4) +(P1.5)", 5}}},
    {3, {{"P1.6", 6}, {"P1.7", 7}}, {{"+(P1.6) -(P1.7)", 6}, {"-(P1.6) +(P1.7)", 7}}},
};

// HVA0CN bits 3-0, in code order.
constexpr const char* kHvdaGains[] = {"0.05", "0.1", "0.125", "0.2", "0.25", "0.4", "0.5", "0.8",
                                      "1.0",  "1.6", "2.0",   "3.2", "4.0",  "6.2", "7.6", "14"};

} // namespace

// ADC0 on positions 0 to 9 (AMX0PRT 2, HVA0CN 3); XBR2 bit 0 (CNVSTR0); EIE2 bit 1 and EIE1
// bit 2; REF0CN. Reset restores all 16 registers of the record. Taller than ADC2 to hold the
// gain, pin and amplifier groups above the preview.
const pages::Adc8BitBinding kAdc0 = {
    .dialogId = 3088,
    .caption = "ADC0",
    .cy = 378,
    .enable = 3252,
    .lowPowerTrack = 0,
    .leftJustify = 3293,
    .trackingHead = 3271,
    .trackingTail = 3273,
    .starts = {{3306, 0x00, "every write of '1' to AD0BUSY"},
               {3309, 0x0C, "on overflow of Timer 2"},
               {3311, 0x04, "on overflow of Timer 3"},
               {3313, 0x08, "on rising edge of CNVSTR0"}},
    .startMask = 0x0C,
    .cnvstrRadio = 3313,
    .cnvstrValue = 0x08,
    .cnvstrTracking = "when CNVSTR0 is logic low (conversion on rising edge)",
    .cnvstrPlain = "on rising edge of CNVSTR0",
    .trackingTailText = "and lasts 3 SARs clocks, followed by conversion.",
    .greaterHigh = 3295,
    .greaterLow = 3298,
    .lessHigh = 3095,
    .lessLow = 3098,
    .interruptText = 3287,
    .windowInterruptText = 3289,
    .configureInterrupts = 3285,
    .pairBoxes = {3530, 3531, 3532, 3533},
    .singlePictures = {3529, 3528, 3527, 3526},
    .pairPictures = {3538, 3537, 3536, 3534},
    .singleBitmap = 3090,
    .pairBitmap = 3092,
    .channelList = 3277,
    .firstPinStatus = 0,
    .secondPinStatus = 0,
    .configurePortIO = 3217,
    .cnvstrStatus = 3292,
    .sarClockBox = 3280,
    .changeSar = 3282,
    .sarBox = 3524,
    .biasText = 3521,
    .bufferText = 3522,
    .configureReference = 3542,
    .amxcf = 0,
    .amxsl = 1,
    .adccf = 4,
    .adccn = 5,
    .gth = 6,
    .gtl = 7,
    .lth = 8,
    .ltl = 9,
    .pmdin = 0,
    .pmdout = 4,
    .xbr = 14,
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
    .continuousTracking = 3007,
    .startTracking = 3008,
    .startTrackingText = "Tracking defined by AD0CM",
    .gains = kAdc0Gains,
    .gainMask = 0x07,
    .channels = kAdc0Channels,
    .channelMask = 0xFF,
    .cnvstrName = "CNVSTR0",
    .windowEie = 2,
    .portBoxes = {3254, 3257, 3259, 3261, 3263, 3265, 3267, 3275},
    .portSelect = 2,
    .ampEnable = 3269,
    .ampGainList = 3279,
    .ampControl = 3,
    .ampGains = kHvdaGains,
    .startGroup = "Start of Conversion Mode (AD0CM)",
};

// ADC2 on positions 10 to 15 with one window byte each way; P1MDIN 0, P1MDOUT 4, XBR3 (13)
// bit 2; EIE2 bits 4 and 3; REF0CN. Reset restores the ADC2 registers alone.
const pages::Adc8BitBinding kAdc2 = {
    .dialogId = 3094,
    .caption = "ADC2",
    .cy = 378,
    .enable = 3252,
    .lowPowerTrack = 3256,
    .leftJustify = 0,
    .trackingHead = 3271,
    .trackingTail = 3273,
    .starts = {{3304, 0x08, "every write of '1' to AD0BUSY"},
               {3306, 0x00, "every write of '1' to AD2BUSY"},
               {3309, 0x06, "on overflow of Timer 2"},
               {3311, 0x02, "on overflow of Timer 3"},
               {3523, 0x04, "when CNVSTR2 or CNVSTR0 is logic low (conversion on rising edge)"}},
    .startMask = 0x0E,
    .cnvstrRadio = 3523,
    .cnvstrValue = 0x04,
    .cnvstrTracking = "when CNVSTR2 or CNVSTR0 is logic low (conversion on rising edge)",
    .cnvstrPlain = "on rising edge of CNVSTR2 or CNVSTR0",
    .trackingTailText = "and lasts 3 SARs clocks, followed by conversion.",
    .greaterHigh = 3296,
    .greaterLow = 0,
    .lessHigh = 3097,
    .lessLow = 0,
    .interruptText = 3535,
    .windowInterruptText = 3539,
    .configureInterrupts = 3285,
    .pairBoxes = {3530, 3531, 3532, 3533},
    .singlePictures = {3529, 3528, 3527, 3526},
    .pairPictures = {3538, 3537, 3536, 3534},
    .singleBitmap = 3090,
    .pairBitmap = 3092,
    .channelList = 3277,
    .firstPinStatus = 3540,
    .secondPinStatus = 3541,
    .configurePortIO = 3217,
    .cnvstrStatus = 3292,
    .sarClockBox = 3280,
    .changeSar = 3282,
    .sarBox = 3525,
    .biasText = 3521,
    .bufferText = 3522,
    .configureReference = 3542,
    .amxcf = 10,
    .amxsl = 11,
    .adccf = 12,
    .adccn = 13,
    .gth = 14,
    .gtl = -1,
    .lth = 15,
    .ltl = -1,
    .resetFirst = 10,
    .resetLast = 15,
    .pmdin = 0,
    .pmdout = 4,
    .xbr = 13,
    .cnvstrXbarBit = 0x04,
    .eie = 3,
    .interruptBit = 0x10,
    .windowInterruptBit = 0x08,
    .refcn = 0,
    .name = "ADC2",
    .pinName = "P1.%d",
    .pairEntry = "",
    .pairsLabel = "Set Differential Pairs in P1:",
    .sarName = "AD2SC",
    .sar = &kCalculateSar2,
    .referenceId = kVoltageRef,
    .runReference = RunReferenceSheet,
    .gains = kAdc2Gains,
    .gainMask = 0x03,
    .channels = kAdc2Channels,
    .channelMask = 0x07,
};

namespace {

// Both pages on one ADC copy; ADC2 on the parts that have it. OK gives each converter's group
// its page switch.
void RunAdcs(CDeviceView& view) {
    // The command object owns the record copies the pages point at, so it is declared before the
    // pages and outlives them.
    CPeripheralCommand command(view, "ADCs");
    CAdc0PropPage adc0;
    CAdc2PropPage adc2;
    // Gives a page what it needs beyond its own binding. The interrupt, reference and port records
    // come along because the bindings refer to them as well: for ADC0, eie 3 is EIE2 in the
    // interrupt record, xbr 14 is XBR2 in the port record, and refcn 0 is REF0CN. The record
    // pointers are set before the page is added, and they have to be there before the sheet runs.
    auto add = [&](pages::CAdc8BitPage& page) {
        page.periph = command.Copy(kADC);
        page.interruptPeriph = command.Copy(kInterrupts);
        page.referencePeriph = command.Copy(kVoltageRef);
        page.portIOPeriph = command.Copy(kPortIO);
        page.sysclk = command.Clock(0);
        command.AddPage(&page);
    };
    // ADC0 is added unconditionally, which the store hook below relies on: it reaches the shared
    // record through this page's pointer.
    add(adc0);
    // The document pointer is tested before its deviceId is read; with no document the sheet has
    // the ADC0 page alone. Ids 32 to 35 get the second page, so Ostrel04 (35) shows both pages and
    // Ostrel05 (13) shows one.
    if (command.Document() && HasAdc2Page(command.Document()->deviceId)) add(adc2);
    // The hook has to be set before Run, because Run is where the sheet is shown and stored. It
    // captures adc0 by reference, which holds as long as the hook is called within this function.
    // Positions 10 to 15 are handled too, even on a part whose sheet has no ADC2 page.
    command.BeforeStore([&] { UpdateAdcPaging(*adc0.periph); });
    command.Run({kADC});
}

void AddTemplates(CResourceModule& module) {
    // The pages have dialogs of their own, 3088 and 3094, so the two tables can reuse control ids
    // with a different meaning. Radio 3306, for example, starts ADC0 on AD0BUSY in the first
    // dialog and ADC2 on AD2BUSY in the second.
    module.AddDialog(pages::Adc8BitTemplate(kAdc0, kPreview));
    pages::AddAdc8BitTemplates(module, kAdc2, kPreview);
}

// Nothing reads this array; its entries take effect by being constructed during static
// initialization. One ties the menu command to RunAdcs, the other supplies the dialog templates. A
// new command or template function needs an entry here to be reached.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_OSTREL_ADCS, &RunAdcs},
    {Registry(), &AddTemplates},
};

} // namespace

// Each class is joined to its table here, so a change in behaviour is mostly a change in the
// table. In the tables an absent control is 0 and an absent register is -1, since 0 is a valid
// register position: ADC2 has one byte per window limit and therefore sets greaterLow to 0 and gtl
// to -1. The start codes are stored in place, not shifted down: ADC0's mask 0x0C reduces a control
// byte of 0x88 to 0x08, the row for the rising edge of CNVSTR0.
IMPLEMENT_FAMILY_CLASS(CAdc0PropPage, CAdc8BitPage, kAdc0, kContext)
IMPLEMENT_FAMILY_CLASS(CAdc2PropPage, CAdc8BitPage, kAdc2, kContext)

} // namespace ostrel
