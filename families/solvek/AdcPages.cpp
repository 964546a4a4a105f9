/*
 * Describes the ADC page of the Solvek parts as data and opens it. The binding kAdc0 carries
 * control ids, texts, record positions and bit masks, and both the dialog template and the page
 * class are built from it, so a changed id or mask reaches both. The registry entries tie the menu
 * command to RunAdc and hand over the template hook. RunAdc fills a page object with working
 * copies of four records and the clock before the sheet runs on them.
 */
#include "AdcPages.h"

#include "AnalogPages.h"
#include "Context.h"
#include "PeripheralCommand.h"
#include "SolvekDocs.h"
#include "SolvekView.h"

namespace solvek {

namespace {

// ADC record: AMX0CF, AMX0SL, ADC0CF, ADC0CN, ADC0GTH, ADC0GTL, ADC0LTH, ADC0LTL; interrupt
// record: IE, IP, EIE1, EIE2, ...; port I/O XBR2 at 6; REF0CN at 0 of the reference record.
constexpr pages::FieldValueRadio kGains[] = {{15376, 0x00, "Gain = 1"}, {15377, 0x01, "Gain = 2"},
                                              {15378, 0x02, "Gain = 4"}, {15379, 0x03, "Gain = 8"},
                                              {15380, 0x04, "Gain = 16"}, {15381, 0x06, "Gain = 0.5"}};
// The code in bits 7-5 is a power of two: 0x60 is code 3, so 2^3 = 8 SYSCLKs. These values stay
// clear of the gain code in bits 2-0, the span of gainMask.
constexpr pages::FieldValueRadio kSarClocks[] = {{15382, 0x00, "1 SYSCLK"}, {15383, 0x20, "2 SYSCLKs"},
                                                 {15384, 0x40, "4 SYSCLKs"}, {15385, 0x60, "8 SYSCLKs"},
                                                 {15386, 0x80, "16 SYSCLKs"}};

// The CNVSTR radio id and value stand twice, in starts and in cnvstrRadio and cnvstrValue, and
// must agree. The two interrupts sit in different registers: the ADC interrupt at position 3 with
// mask 0x02, the window interrupt at position 2 with mask 0x04, the same bits the interrupt pages
// list for ADINT and ADWINT.
constexpr pages::Adc8BitBinding kAdc0 = {
    .dialogId = 15344,
    .caption = "ADC",
    .cx = 296,
    .cy = 351,
    .enable = 15347,
    .lowPowerTrack = 0,
    .leftJustify = 15354,
    .trackingHead = 15348,
    .trackingTail = 15349,
    .starts = {{15357, 0x00, "every write of '1' to ADBUSY"},
               {15359, 0x04, "on overflow of Timer 3"},
               {15360, 0x08, "on rising edge of CNVSTR"},
               {15358, 0x0C, "on overflow of Timer 2"}},
    .startMask = 0x0C,
    .cnvstrRadio = 15360,
    .cnvstrValue = 0x08,
    .cnvstrTracking = "when CNVSTR is logic low (conversion on rising edge)",
    .cnvstrPlain = "on rising edge of CNVSTR",
    .trackingTailText = "and lasts 3 SARs clocks, followed by conversion.",
    .greaterHigh = 15355,
    .greaterLow = 15356,
    .lessHigh = 15345,
    .lessLow = 15346,
    .interruptText = 15352,
    .windowInterruptText = 15353,
    .configureInterrupts = 15351,
    .pairBoxes = {15367, 15368, 15369, 15370},
    .singlePictures = {15366, 15365, 15364, 15363},
    .pairPictures = {15374, 15373, 15372, 15371},
    .singleBitmap = 15268,
    .pairBitmap = 15270,
    .channelList = 15350,
    .firstPinStatus = 0,
    .secondPinStatus = 0,
    .configurePortIO = 15079,
    .cnvstrStatus = 15329,
    .sarClockBox = 0,
    .changeSar = 0,
    .sarBox = 0,
    .biasText = 15361,
    .bufferText = 15362,
    .configureReference = 15375,
    .amxcf = 0,
    .amxsl = 1,
    .adccf = 2,
    .adccn = 3,
    .gth = 4,
    .gtl = 5,
    .lth = 6,
    .ltl = 7,
    .pmdin = -1,
    .pmdout = -1,
    .xbr = 6,
    .cnvstrXbarBit = 0x01,
    .eie = 3, // EIE2 bit 1
    .interruptBit = 0x02,
    .windowInterruptBit = 0x04,
    .refcn = 0,
    .name = "ADC",
    .pinName = "AIN%d",
    .pairEntry = "+(AIN%d) -(AIN%d)",
    .pairsLabel = "Set Differential Pairs in AIN:",
    .sarName = "",
    .sar = nullptr,
    .referenceId = kVoltageRef,
    .runReference = [](Periph* reference) { return RunNestedVoltageReference(reference, nullptr); },
    .continuousTracking = 15225,
    .startTracking = 15226,
    .startTrackingText = "Tracking defined by ADSTM",
    .gains = kGains,
    .gainMask = 0x07,
    .channelMask = 0xFF, // AMX0SL is the channel number alone
    .cnvstrName = "CNVSTR",
    .windowEie = 2, // EIE1 bit 2
    .sarClocks = kSarClocks,
    .onePairEntry = true,
    .leftJustifyText = "Left justify ADC0H:ADC0L registers",
    .upperBitsLabel = 15274,
};

// "ADC": the page on the ADC copy with the interrupt, reference and port I/O copies and SYSCLK;
// two pairs on the group C parts.
void RunAdc(CDeviceView& view) {
    CPeripheralCommand command(view, "ADC");
    CAdc0PropPage adc;
    adc.periph = command.Copy(kADC);
    adc.interruptPeriph = command.Copy(kInterrupts);
    adc.referencePeriph = command.Copy(kVoltageRef);
    adc.portIOPeriph = command.Copy(kPortIO);
    adc.sysclk = command.Clock(0);
    // Without a document, or on another package, pairs keeps the page's own default. The document
    // is tested first because deviceId is read through it.
    if (command.Document() && PackageOf(command.Document()->deviceId) == Package::C) adc.pairs = 2;
    command.AddPage(&adc);
    command.Run({kADC});
}

void AddTemplates(CResourceModule& module) { pages::AddAdc8BitTemplates(module, kAdc0, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_SOLVEK_ADC, &RunAdc},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CAdc0PropPage, CAdc8BitPage, kAdc0, kContext)

} // namespace solvek
