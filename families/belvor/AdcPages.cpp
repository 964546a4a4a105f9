#include "AdcPages.h"

#include "BelvorDocs.h"
#include "BelvorView.h"
#include "Calculators.h"
#include "Context.h"
#include "PeripheralCommand.h"
#include "ReferencePages.h"

namespace belvor {

using pages::AdcChannelGroup;
using pages::FieldValueRadio;

namespace {

// ADC0CF bits 2-0; codes 5 and 7 select no radio.
constexpr FieldValueRadio kAdc0Gains[] = {{2483, 0, "Gain = 1"}, {2485, 1, "Gain = 2"},  {2487, 2, "Gain = 4"},
                                          {2489, 3, "Gain = 8"}, {2490, 4, "Gain = 16"}, {2491, 6, "Gain = 0.5"}};
// ADC1CF bits 1-0.
constexpr FieldValueRadio kAdc1Gains[] = {
    {2468, 0, "Gain = 0.5"}, {2469, 1, "Gain = 1"}, {2470, 2, "Gain = 2"}, {2471, 3, "Gain = 4"}};

// AMX0SL codes: the eight AIN0 inputs in four pairs, then the temperature sensor.
constexpr AdcChannelGroup kAdc0Channels[] = {
    {0, {{"AIN0.0", 0}, {"AIN0.1", 1}}, {{"+(AIN0.0) -(AIN0.1)", 0}}},
    {1, {{"AIN0.2", 2}, {"AIN0.3", 3}}, {{"+(AIN0.2) -(AIN0.3)", 2}}},
    {2, {{"AIN0.4", 4}, {"AIN0.5", 5}}, {{"+(AIN0.4) -(AIN0.5)", 4}}},
    {3, {{"AIN0.6", 6}, {"AIN0.7", 7}}, {{"+(AIN0.6) -(AIN0.7)", 6}}},
    {-1, {{"Temp Sensor", 8}}, {}},
};
// AMX1SL bits 2-0: the eight AIN1 pins, never paired.
constexpr AdcChannelGroup kAdc1Channels[] = {
    {-1, {{"AIN1.0", 0}, {"AIN1.1", 1}}, {}},
    {-1, {{"AIN1.2", 2}, {"AIN1.3", 3}}, {}},
    {-1, {{"AIN1.4", 4}, {"AIN1.5", 5}}, {}},
    {-1, {{"AIN1.6", 6}, {"AIN1.7", 7}}, {}},
};

// The pictures of the pairs take bitmap ids of their own.
enum : UINT { kSingleBitmap = 2540, kPairBitmap = 2541 };

} // namespace

// ADC0 on positions 0 to 7; XBR2 (8) bit 0 (CNVSTR); EIE2 bit 1 and EIE1 bit 2; REF0CN. Reset
// restores all 11 registers of the record.
const pages::Adc8BitBinding kAdc0 = {
    .dialogId = 2080,
    .caption = "ADC0",
    .cy = 351,
    .enable = 2238,
    .lowPowerTrack = 0,
    .leftJustify = 2265,
    .trackingHead = 2248,
    .trackingTail = 2249,
    .starts = {{2275, 0x00, "every write of '1' to AD0BUSY"},
               {2277, 0x0C, "on overflow of Timer 2"},
               {2280, 0x04, "on overflow of Timer 3"},
               {2282, 0x08, "on rising edge of CNVSTR"}},
    .startMask = 0x0C,
    .cnvstrRadio = 2282,
    .cnvstrValue = 0x08,
    .cnvstrTracking = "when CNVSTR is logic low (conversion on rising edge)",
    .cnvstrPlain = "on rising edge of CNVSTR",
    .trackingTailText = "and lasts 3 SARs clocks, followed by conversion.",
    .greaterHigh = 2267,
    .greaterLow = 2269,
    .lessHigh = 2120,
    .lessLow = 2121,
    .interruptText = 2259,
    .windowInterruptText = 2261,
    .configureInterrupts = 2258,
    .pairBoxes = {2446, 2447, 2448, 2449},
    .singlePictures = {2445, 2444, 2443, 2442},
    .pairPictures = {2454, 2453, 2452, 2450},
    .singleBitmap = kSingleBitmap,
    .pairBitmap = kPairBitmap,
    .channelList = 2251,
    .firstPinStatus = 0,
    .secondPinStatus = 0,
    .configurePortIO = 2225,
    .cnvstrStatus = 2264,
    .sarClockBox = 2253,
    .changeSar = 2255,
    .sarBox = 2440,
    .biasText = 2437,
    .bufferText = 2438,
    .configureReference = 2457,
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
    .xbr = 8,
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
    .sar = &SarCalculator(0),
    .referenceId = kVoltageRef,
    .runReference = RunReferenceSheet,
    .continuousTracking = 2088,
    .startTracking = 2089,
    .startTrackingText = "Tracking defined by AD0CM",
    .gains = kAdc0Gains,
    .gainMask = 0x07,
    .channels = kAdc0Channels,
    .channelMask = 0xFF,
    .cnvstrName = "CNVSTR",
    .windowEie = 2,
};

// ADC1 on positions 8 to 10 without a window detector or pairs; the AIN1 pin status from P1MDIN 0
// and P1MDOUT 2; XBR2 (8) bit 0 (CNVSTR); EIE2 bit 3; REF0CN. Reset restores all 11 registers too.
const pages::Adc8BitBinding kAdc1 = {
    .dialogId = 2083,
    .caption = "ADC1",
    .cy = 351,
    .enable = 2238,
    .lowPowerTrack = 2241,
    .leftJustify = 0,
    .trackingHead = 2248,
    .trackingTail = 2249,
    .starts = {{2284, 0x08, "every write of '1' to AD0BUSY"},
               {2275, 0x00, "every write of '1' to AD1BUSY"},
               {2277, 0x06, "on overflow of Timer 2"},
               {2280, 0x02, "on overflow of Timer 3"},
               {2283, 0x04, "when CNVSTR is logic low (conversion on rising edge)"}},
    .startMask = 0x0E,
    .cnvstrRadio = 2283,
    .cnvstrValue = 0x04,
    .cnvstrTracking = "when CNVSTR is logic low (conversion on rising edge)",
    .cnvstrPlain = "on rising edge of CNVSTR",
    .trackingTailText = "and lasts 3 SARs clocks, followed by conversion.",
    .greaterHigh = 0,
    .greaterLow = 0,
    .lessHigh = 0,
    .lessLow = 0,
    .interruptText = 2451,
    .windowInterruptText = 0,
    .configureInterrupts = 2258,
    .pairBoxes = {},
    .singlePictures = {},
    .pairPictures = {},
    .singleBitmap = 0,
    .pairBitmap = 0,
    .channelList = 2251,
    .firstPinStatus = 2455,
    .secondPinStatus = 0,
    .configurePortIO = 2225,
    .cnvstrStatus = 2264,
    .sarClockBox = 2253,
    .changeSar = 2255,
    .sarBox = 2441,
    .biasText = 2437,
    .bufferText = 2438,
    .configureReference = 2457,
    .amxcf = -1,
    .amxsl = 9,
    .adccf = 8,
    .adccn = 10,
    .gth = -1,
    .gtl = -1,
    .lth = -1,
    .ltl = -1,
    .pmdin = 0,
    .pmdout = 2,
    .xbr = 8,
    .cnvstrXbarBit = 0x01,
    .eie = 3,
    .interruptBit = 0x08,
    .windowInterruptBit = 0,
    .refcn = 0,
    .name = "ADC1",
    .pinName = "AIN1.%d",
    .pairEntry = "",
    .pairsLabel = "",
    .sarName = "AD1SC",
    .sar = &SarCalculator(1),
    .referenceId = kVoltageRef,
    .runReference = RunReferenceSheet,
    .gains = kAdc1Gains,
    .gainMask = 0x03,
    .channels = kAdc1Channels,
    .channelMask = 0x07,
    .cnvstrName = "CNVSTR",
};

namespace {

// Both pages on one ADC copy, with the interrupt, reference and port I/O copies and SYSCLK.
void RunAdcs(CDeviceView& view) {
    CPeripheralCommand command(view, "ADCs");
    CAdc0PropPage adc0;
    CAdc1PropPage adc1;
    for (pages::CAdc8BitPage* page : {static_cast<pages::CAdc8BitPage*>(&adc0), static_cast<pages::CAdc8BitPage*>(&adc1)}) {
        page->periph = command.Copy(kADC);
        page->interruptPeriph = command.Copy(kInterrupts);
        page->referencePeriph = command.Copy(kVoltageRef);
        page->portIOPeriph = command.Copy(kPortIO);
        page->sysclk = command.Clock(0);
        command.AddPage(page);
    }
    command.Run({kADC});
}

void AddTemplates(CResourceModule& module) {
    pages::AddAdc8BitTemplates(module, kAdc0, kPreview);
    module.AddDialog(pages::Adc8BitTemplate(kAdc1, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_BELVOR_ADCS, &RunAdcs},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CAdc0PropPage, CAdc8BitPage, kAdc0, kContext)
IMPLEMENT_FAMILY_CLASS(CAdc1PropPage, CAdc8BitPage, kAdc1, kContext)

} // namespace belvor
