#include "AdcPages.h"

#include "CalvetDocs.h"
#include "CalvetView.h"
#include "Context.h"

namespace calvet {

using pages::CAdc0Page;

namespace {

// The same list on every part: P0.0-P1.7, then the internal inputs; entry i is mux code i.
pages::AdcInputList AdcInputs(int) { return pages::PinsThenInternal(16, {"Temp Sensor", "VREG", "VDD", "Ground"}); }

// No burst mode: FCLK is always SYSCLK.
const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 20206,
    .targetBox = 20174,
    .fclkBox = 19912,
    .changeClock = 19916,
    .adc0cf = 1,
    .adc0cn = 2,
};

// No burst, accumulator, 12-bit or low-power mode. The start source 3 is Timer 1; the dialog's
// "Timer 3" radio stays greyed, as no Calvet part has Timer 3.
const pages::Adc0Binding kAdc0 = {
    .dialogId = 20202,
    .enableAdc = 20166,
    .enable8Bit = 20162,
    .delayedTracking = 20168,
    .startRadios = {20190, 20192, 20194, 20196, 20198},
    .startTexts = {"every write of '1' to AD0BUSY", "on overflow of Timer 0", "on overflow of Timer 2",
                   "on overflow of Timer 1", "when CNVSTR is logic low"},
    .unusedStart = 20200,
    .unusedStartText = "on overflow of Timer 3",
    .trackingHead = 20170,
    .trackingTail = 20172,
    .cnvstrStatus = 20238,
    .ad0scBox = 20178,
    .changeSar = 20176,
    .sarClockBox = 20174,
    .gainHalf = 20208,
    .gainOne = 20210,
    .inputList = 20072,
    .inputStatus = 20034,
    .configurePortIO = 20023,
    .configureInterrupts = 20180,
    .interruptText = 20182,
    .windowInterruptText = 20184,
    .greaterHigh = 20186,
    .greaterLow = 20188,
    .lessHigh = 20160,
    .lessLow = 20164,
    .adc0mx = 0,
    .adc0cf = 1,
    .adc0cn = 2,
    .adc0gth = 3,
    .adc0gtl = 4,
    .adc0lth = 5,
    .adc0ltl = 6,
    .registerCount = 7,
    .eightBitReg = 1,
    .eightBitMask = 0x02,
    .trackingReg = 2,
    .trackingMask = 0x40,
    .inputs = AdcInputs,
    .sar = &kCalculateSar,
};

void RunAdc(CDeviceView& view) {
    CADC0PropPage page;
    pages::RunAdc0Sheet(view, page, {kADC, kPortIO, kInterrupts});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Adc0Template(kAdc0, kPreview));
    module.AddDialog(pages::SarCalculatorTemplate(kCalculateSar));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_CALVET_ADC, &RunAdc},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CADC0PropPage, CAdc0Page, kAdc0, kContext)

} // namespace calvet
