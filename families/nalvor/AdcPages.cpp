/*
 * Describes the three converter pages as data and opens them as one sheet. The binding tables give
 * shared page classes their control ids, texts, register positions and bit masks, so the pages'
 * own logic is not here. All three converters live in one 18-register record: ADC0 at positions 0
 * to 7, ADC1 at 8 and 9, ADC2 at 10 to 17. A change to that record's order must be followed in
 * every binding. RunAdcs collects the pages on working copies and runs the sheet, and kRegistered
 * ties it to the menu command.
 */
#include "AdcPages.h"

#include "Context.h"
#include "NalvorDocs.h"
#include "NalvorView.h"
#include "PeripheralCommand.h"
#include "ReferencePages.h"

#include "DeviceDocument.h"

namespace nalvor {

namespace {

using pages::AdcStartRadio;
using pages::CAdc8BitPage;
using pages::CConversionTimeAdcPage;
using pages::ConversionTimeAdcBinding;

// SAR clocks per conversion for ADnSC 0 to 15, in continuous and in start-defined tracking, the
// same for ADC0 and ADC1.
constexpr int kCycles[16] = {21, 40, 58, 78, 97, 115, 134, 152, 171, 189, 208, 226, 245, 263, 282, 300};
// Indexed by the same ADnSC value as kCycles: 3 gives 142 here against 78 in continuous tracking.
// The steps are uneven (34, 34, 36, 35), so no single factor reproduces the table. Keep all 16
// entries, since a missing one would silently become 0.
constexpr int kTrackedCycles[16] = {38, 72, 106, 142, 177, 211, 246, 280, 315, 349, 384, 418, 453, 487, 522, 556};

// ADC0CN bits 3-2.
constexpr AdcStartRadio kAdc0Starts[] = {{4238, 0x00, "every write of '1' to AD0BUSY"},
                                         {4243, 0x0C, "on overflow of Timer 2"},
                                         {4245, 0x04, "on overflow of Timer 3"},
                                         {4247, 0x08, "on rising edge of CNVSTR0"}};

// AMX0SL .. ADC0LTL at positions 0 to 7; Reset restores all 18 registers of the three ADCs.
// EIE1 bits 7 and 2, REF0CN.
const ConversionTimeAdcBinding kAdc0 = {
    .dialogId = 4423,
    .caption = "ADC0",
    .name = "ADC0",
    .enable = 4193,
    .enableText = "Enable ADC0",
    .singleEnded = 4559,
    .differential = 4560,
    .continuousTracking = 4008,
    .startTracking = 4009,
    .startTrackingText = "Tracking defined by AD0CM",
    .startGroup = "Start of Conversion Mode (AD0CM)",
    .trackingHead = 4204,
    .trackingTail = 4206,
    .starts = kAdc0Starts,
    .startMask = 0x0C,
    .cnvstrRadio = 4247,
    .cnvstrTracked = "when CNVSTR0 is logic low (conversion on rising edge)",
    .cnvstrText = "on rising edge of CNVSTR0",
    .greaterHigh = 4230,
    .greaterLow = 4232,
    .lessHigh = 4041,
    .lessLow = 4042,
    .interruptText = 4220,
    .windowInterruptText = 4222,
    .configureInterrupts = 4218,
    .biasText = 4532,
    .bufferText = 4533,
    .configureReference = 4564,
    .timeList = 4565,
    .scBox = 4216,
    .changeSysclk = 4224,
    .scName = "AD0SC",
    .autoIncrement = 4531,
    .pointerFirst = 4561,
    .pointerSecond = 4562,
    .externalCalibration = 4563,
    .mux = 0,
    .config = 1,
    .control = 2,
    .calibration = 3,
    .gth = 4,
    .gtl = 5,
    .lth = 6,
    .ltl = 7,
    .registerCount = 18,
    .interruptReg = 2,
    .interruptBit = 0x80,
    .windowInterruptBit = 0x04,
    .refcn = 0,
    .referenceId = kVoltageRef,
    .runReference = [](Periph* reference) { return RunNestedVoltageReference(reference, 0); },
    .cycles = kCycles,
    .trackedCycles = kTrackedCycles,
};

// ADC1CN bits 3-1; AD0BUSY starts ADC1 together with ADC0.
constexpr AdcStartRadio kAdc1Starts[] = {{4240, 0x02, "every write of '1' to AD0BUSY"},
                                         {4238, 0x00, "every write of '1' to AD1BUSY"},
                                         {4243, 0x0C, "on overflow of Timer 2"},
                                         {4245, 0x04, "on overflow of Timer 3"},
                                         {4536, 0x08, "on rising edge of CNVSTR1"}};

// ADC1CF and ADC1CN at positions 8 and 9, no mux, window or calibration pointer; Reset restores
// all 18 registers. EIE2 bit 1, REF1CN; the reference sheet starts on REF1CN.
const ConversionTimeAdcBinding kAdc1 = {
    .dialogId = 4426,
    .caption = "ADC1",
    .name = "ADC1",
    .enable = 4193,
    .enableText = "Enable ADC1",
    .singleEnded = 0,
    .differential = 0,
    .continuousTracking = 4008,
    .startTracking = 4009,
    .startTrackingText = "Tracking defined by AD1CM",
    .startGroup = "Start of Conversion Mode (AD1CM)",
    .trackingHead = 4204,
    .trackingTail = 4206,
    .starts = kAdc1Starts,
    .startMask = 0x0E,
    .cnvstrRadio = 4536,
    .cnvstrTracked = "when CNVSTR1 is logic low (conversion on rising edge)",
    .cnvstrText = "on rising edge of CNVSTR1",
    .interruptText = 4534,
    .configureInterrupts = 4218,
    .biasText = 4532,
    .bufferText = 4533,
    .configureReference = 4564,
    .timeList = 4565,
    .scBox = 4566,
    .changeSysclk = 4224,
    .scName = "AD1SC",
    .externalCalibration = 4563,
    .calibrationGroup = "Calibration",
    .config = 8,
    .control = 9,
    .registerCount = 18,
    .interruptReg = 3,
    .interruptBit = 0x02,
    .refcn = 1,
    .referenceId = kVoltageRef,
    .runReference = [](Periph* reference) { return RunNestedVoltageReference(reference, 1); },
    .cycles = kCycles,
    .trackedCycles = kTrackedCycles,
};

// The calculator for AD2SC, reached through kAdc2's sar pointer. Despite their names, adc0cf and
// adc0cn hold ADC2's positions, 12 and 13, and must stay equal to adccf and adccn in kAdc2.
const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 4436,
    .targetBox = 4212,
    .fclkBox = 4058,
    .changeClock = 4067,
    .adc0cf = 12,
    .adc0cn = 13,
    .fclkLabel = "SYSCLK Frequency",
    .clockOnTop = true,
    .fieldName = "AD2SC",
};

// ADC2 on positions 10 to 17; P1MDIN, P1MDOUT and XBR3 of the port I/O record; EIE2 bits 4
// and 3; REF2CN.
const pages::Adc8BitBinding kAdc2 = {
    .dialogId = 4428,
    .enable = 4193,
    .lowPowerTrack = 4196,
    .leftJustify = 4228,
    .trackingHead = 4204,
    .trackingTail = 4206,
    .starts = {{4238, 0x00, "every write of '1' to AD2BUSY"},
               {4243, 0x0C, "on overflow of Timer 2"},
               {4245, 0x04, "on overflow of Timer 3"},
               {4537, 0x08, "when CNVSTR2 is logic low (conversion on rising edge)"}},
    .startMask = 0x0C,
    .cnvstrRadio = 4537,
    .cnvstrValue = 0x08,
    .cnvstrTracking = "when CNVSTR2 is logic low (conversion on rising edge)",
    .cnvstrPlain = "on rising edge of CNVSTR2",
    .trackingTailText = "and lasts 3 SARs clocks, followed by conversion.",
    .greaterHigh = 4540,
    .greaterLow = 4539,
    .lessHigh = 4541,
    .lessLow = 4542,
    .interruptText = 4552,
    .windowInterruptText = 4556,
    .configureInterrupts = 4218,
    .pairBoxes = {4547, 4548, 4549, 4550},
    .singlePictures = {4546, 4545, 4544, 4543},
    .pairPictures = {4555, 4554, 4553, 4551},
    .singleBitmap = 4431,
    .pairBitmap = 4433,
    .channelList = 4209,
    .firstPinStatus = 4557,
    .secondPinStatus = 4558,
    .configurePortIO = 4161,
    .cnvstrStatus = 4226,
    .sarClockBox = 4212,
    .changeSar = 4214,
    .sarBox = 4538,
    .biasText = 4532,
    .bufferText = 4533,
    .configureReference = 4564,
    .amxcf = 10,
    .amxsl = 11,
    .adccf = 12,
    .adccn = 13,
    .gth = 14,
    .gtl = 15,
    .lth = 16,
    .ltl = 17,
    .pmdin = 0,
    .pmdout = 3,
    .xbr = 12,
    .cnvstrXbarBit = 0x04,
    .eie = 3,
    .interruptBit = 0x10,
    .windowInterruptBit = 0x08,
    .refcn = 2,
    .pinName = "AIN2.%d",
    .pairEntry = "+(AIN2.%d) -(AIN2.%d)",
    .pairsLabel = "Set Differential Pairs in AIN2:",
    .sarName = "AD2SC",
    .sar = &kCalculateSar,
    .referenceId = kVoltageRef,
    .runReference = [](Periph* reference) { return RunNestedVoltageReference(reference, 2); },
};

// The converter pages on one ADC copy, with the interrupt, reference and SYSCLK copies; ADC2
// also on the port I/O copy, on the parts that have it. OK gives each converter's group its page
// switch.
void RunAdcs(CDeviceView& view) {
    CPeripheralCommand command(view, "ADCs");
    // The pages are locals of the whole function because the command keeps working with them until
    // Run returns. adc2 is declared here and not inside the if below, where it would be destroyed
    // before the sheet opens.
    CAdc0PropPage adc0;
    CAdc1PropPage adc1;
    CAdc2PropPage adc2;
    pages::AddConversionTimeAdcPage(command, adc0, kADC);
    pages::AddConversionTimeAdcPage(command, adc1, kADC);
    // The document is tested first, since its device id is read right after. ADC2 is offered on
    // the parts that have DACs; on others the page object exists but is not added.
    if (command.Document() && HasDacs(command.Document()->deviceId)) {
        // ADC2 works on the same ADC copy as the other two pages, so edits made on all three end
        // up in one record. The pointers are set by hand because this page also needs the port I/O
        // record, and they must be set before the page is added.
        adc2.periph = command.Copy(kADC);
        adc2.referencePeriph = command.Copy(kVoltageRef);
        adc2.portIOPeriph = command.Copy(kPortIO);
        adc2.interruptPeriph = command.Copy(kInterrupts);
        adc2.sysclk = command.Clock(0);
        command.AddPage(&adc2);
    }
    // Must be registered before Run. ADC0's copy is enough here because it holds the registers of
    // all three converters.
    command.BeforeStore([&] { UpdateAdcPaging(*adc0.periph); });
    command.Run({kADC});
}

// Adds the dialogs of all three converters whatever the part, as no document is known here;
// RunAdcs decides later whether ADC2 is shown.
void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ConversionTimeAdcTemplate(kAdc0, kPreview));
    module.AddDialog(pages::ConversionTimeAdcTemplate(kAdc1, kPreview));
    pages::AddAdc8BitTemplates(module, kAdc2, kPreview);
}

// Nothing reads this array by name: constructing its entries at program start does the
// registering. Without it, the command would have no handler and the dialogs would not be added.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_NALVOR_ADCS, &RunAdcs},
    {Registry(), &AddTemplates},
};

} // namespace

// Ties each page class to its base, its binding and the family context. ADC0 and ADC1 share one
// base and differ only in their binding, while ADC2 uses the 8-bit page with its own binding type.
// These lines stand outside the unnamed namespace, but can still use the bindings defined in it.
IMPLEMENT_FAMILY_CLASS(CAdc0PropPage, CConversionTimeAdcPage, kAdc0, kContext)
IMPLEMENT_FAMILY_CLASS(CAdc1PropPage, CConversionTimeAdcPage, kAdc1, kContext)
IMPLEMENT_FAMILY_CLASS(CAdc2PropPage, CAdc8BitPage, kAdc2, kContext)

} // namespace nalvor
