/*
 * Describes the Zorvan ADC0 page as data, a binding of control ids, texts, bit masks and register
 * positions, and leaves the behaviour to the shared page class CAdc8BitPage. The same binding
 * feeds the dialog template and the page, so the two agree on their ids. The command handler gives
 * the page copies of the peripherals it works on, runs it, and adjusts the ADC paging before the
 * result is stored. Positions such as 2 for ADC0CF index a peripheral's register list and must
 * change together with it.
 */
#include "AdcPages.h"

#include "Context.h"
#include "ZorvanDocs.h"
#include "ZorvanView.h"
#include "PeripheralCommand.h"
#include "ReferencePages.h"

namespace zorvan {

using pages::AdcChannelGroup;
using pages::FieldValueRadio;

namespace {

// "Calculate SAR" writes ADC0CF; the SAR clock is SYSCLK / (2 (AD0SC + 1)).
const pages::SarCalculatorBinding kCalculateSar0 = {
    .dialogId = 6049,
    .targetBox = 6232,
    .fclkBox = 6107,
    .changeClock = 6117,
    .adc0cf = 2,
    .adc0cn = 3,
    .fclkLabel = "SYSCLK Frequency",
    .fieldName = "AD0SC",
    .clockFactor = 2,
};
// ADC0CF bits 2-0; codes 5 and 7 select no radio.
constexpr FieldValueRadio kAdc0Gains[] = {{6521, 6, "Gain = 0.5"}, {6513, 0, "Gain = 1"}, {6514, 1, "Gain = 2"},
                                          {6516, 2, "Gain = 4"},   {6519, 3, "Gain = 8"}, {6520, 4, "Gain = 16"}};
// AMX0SL codes: the eight AIN0 inputs in four pairs, then the temperature sensor.
constexpr AdcChannelGroup kAdc0Channels[] = {
    {0, {{"AIN0.0", 0}, {"AIN0.1", 1}}, {{"+(AIN0.0) -(AIN0.1)", 0}}},
    {1, {{"AIN0.2", 2}, {"AIN0.3", 3}}, {{"+(AIN0.2) -(AIN0.3)", 2}}},
    {2, {{"AIN0.4", 4}, {"AIN0.5", 5}}, {{"+(AIN0.4) -(AIN0.5)", 4}}},
    {3, {{"AIN0.6", 6}, {"AIN0.7", 7}}, {{"+(AIN0.6) -(AIN0.7)", 6}}},
    {-1, {{"Temp Sensor", 8}}, {}},
};
} // namespace

// ADC0 on positions 0 to 7; XBR2 (11) bit 0 (CNVSTR0); EIE2 bit 1 and EIE1 bit 2; REF0CN. The
// page is taller than 351 units so that the preview fits under the MUX group.
const pages::Adc8BitBinding kAdc0 = {
    .dialogId = 6048,
    .caption = "ADC0",
    .cy = 351,
    .enable = 6217,
    .lowPowerTrack = 0,
    .leftJustify = 6243,
    .trackingHead = 6227,
    .trackingTail = 6228,
    .starts = {{6254, 0x00, "every write of '1' to AD0BUSY"},
               {6257, 0x0C, "on overflow of Timer 2"},
               {6259, 0x04, "on overflow of Timer 3"},
               {6261, 0x08, "on rising edge of CNVSTR0"}},
    .startMask = 0x0C,
    .cnvstrRadio = 6261,
    .cnvstrValue = 0x08,
    .cnvstrTracking = "when CNVSTR0 is logic low (conversion on rising edge)",
    .cnvstrPlain = "on rising edge of CNVSTR0",
    .trackingTailText = "and lasts 3 SARs clocks, followed by conversion.",
    .greaterHigh = 6245,
    .greaterLow = 6247,
    .lessHigh = 6091,
    .lessLow = 6092,
    .interruptText = 6238,
    .windowInterruptText = 6240,
    .configureInterrupts = 6237,
    .pairBoxes = {6455, 6456, 6457, 6458},
    .singlePictures = {6454, 6453, 6452, 6451},
    .pairPictures = {6462, 6461, 6460, 6459},
    .singleBitmap = 6526,
    .pairBitmap = 6527,
    .channelList = 6230,
    .firstPinStatus = 0,
    .secondPinStatus = 0,
    .configurePortIO = 6204,
    .cnvstrStatus = 6242,
    .sarClockBox = 6232,
    .changeSar = 6234,
    .sarBox = 6450,
    .biasText = 6448,
    .bufferText = 6449,
    .configureReference = 6463,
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
    .continuousTracking = 6058,
    .startTracking = 6059,
    .startTrackingText = "Tracking defined by AD0CM",
    .gains = kAdc0Gains,
    .gainMask = 0x07,
    .channels = kAdc0Channels,
    .channelMask = 0xFF,
    .cnvstrName = "CNVSTR0",
    .windowEie = 2,
    .sarClockFactor = 2,
};

namespace {

// The page on one ADC copy; OK gives the ADC0 group its page switch.
void RunAdc(CDeviceView& view) {
    // Declared before the page, so it is destroyed after it and the copies the page points to
    // outlive the page.
    CPeripheralCommand command(view, "ADC");
    CAdc0PropPage adc0;
    adc0.periph = command.Copy(kADC);
    adc0.interruptPeriph = command.Copy(kInterrupts);
    adc0.referencePeriph = command.Copy(kVoltageRef);
    adc0.portIOPeriph = command.Copy(kPortIO);
    // The system clock is the input of the SAR calculation. With 24500000 Hz and AD0SC = 4 the SAR
    // clock is 24500000 / (2 * (4 + 1)) = 2450000 Hz.
    adc0.sysclk = command.Clock(0);
    command.AddPage(&adc0);
    // Must be registered before Run, which is where the dialog is handled. The lambda holds a
    // reference to the local page, so it is valid only until this function returns.
    command.BeforeStore([&] { UpdateAdcPaging(*adc0.periph); });
    command.Run({kADC});
}

void AddTemplates(CResourceModule& module) { pages::AddAdc8BitTemplates(module, kAdc0, kPreview); }

// The two entries use different constructors: one ties a menu command to its handler, the other
// adds a template function. A page needs both, since the handler can only open a dialog whose
// template has been added.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ZORVAN_ADC, &RunAdc},
    {Registry(), &AddTemplates},
};

} // namespace

// Ties the page class to its binding and to the family's context. The header declares kAdc0
// extern, which gives this const object external linkage; otherwise it would be private to its
// source file.
IMPLEMENT_FAMILY_CLASS(CAdc0PropPage, CAdc8BitPage, kAdc0, kContext)

} // namespace zorvan
