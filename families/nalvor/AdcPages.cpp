#include "AdcPages.h"

#include "Context.h"
#include "NalvorDocs.h"
#include "NalvorView.h"
#include "PeripheralCommand.h"
#include "ReferencePages.h"

namespace nalvor {

namespace {

using pages::AdcStartRadio;
using pages::CConversionTimeAdcPage;
using pages::ConversionTimeAdcBinding;

// SAR clocks per conversion for AD0SC 0 to 15, in continuous and in AD0CM-defined tracking.
constexpr int kCycles[16] = {21, 40, 58, 78, 97, 115, 134, 152, 171, 189, 208, 226, 245, 263, 282, 300};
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

// The converter pages on one ADC copy; OK gives each converter's group its page switch.
void RunAdcs(CDeviceView& view) {
    CPeripheralCommand command(view, "ADCs");
    CAdc0PropPage adc0;
    pages::AddConversionTimeAdcPage(command, adc0, kADC);
    command.BeforeStore([&] { UpdateAdcPaging(*adc0.periph); });
    command.Run({kADC});
}

void AddTemplates(CResourceModule& module) { module.AddDialog(pages::ConversionTimeAdcTemplate(kAdc0, kPreview)); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_NALVOR_ADCS, &RunAdcs},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CAdc0PropPage, CConversionTimeAdcPage, kAdc0, kContext)

} // namespace nalvor
