#include "AdcPages.h"

#include "Context.h"
#include "FaskinDocs.h"
#include "FaskinView.h"

namespace faskin {

using pages::CAdc0Page;

namespace {

// The same list on every part with an ADC: P0.0-P1.7, then the internal inputs; entry i is mux code i.
pages::AdcInputList AdcInputs(int) { return pages::PinsThenInternal(16, {"Temp Sensor", "VREG", "VDD", "Ground"}); }

// FCLK is always SYSCLK; the dialog has no "Change Clock Frequency".
const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 17531,
    .targetBox = 17554,
    .fclkBox = 17237,
    .changeClock = 0,
    .adc0cf = 1,
    .adc0cn = 2,
    .fclkLabel = "SYSCLK Frequency",
};

// Start sources 0 to 5, 4 being CNVSTR and 5 Timer 3.
const pages::Adc0Binding kAdc0 = {
    .dialogId = 17527,
    .enableAdc = 17491,
    .enable8Bit = 17487,
    .delayedTracking = 17493,
    .startRadios = {17515, 17517, 17519, 17521, 17523},
    .startTexts = {"every write of '1' to AD0BUSY", "on overflow of Timer 0", "on overflow of Timer 2",
                   "on overflow of Timer 1", "when CNVSTR is logic low"},
    .unusedStart = 17525,
    .unusedStartText = "on overflow of Timer 3",
    .trackingHead = 17495,
    .trackingTail = 17497,
    .cnvstrStatus = 17563,
    .ad0scBox = 17503,
    .changeSar = 17501,
    .sarClockBox = 17499,
    .gainHalf = 17533,
    .gainOne = 17535,
    .inputList = 17397,
    .inputStatus = 17359,
    .configurePortIO = 17348,
    .configureInterrupts = 17505,
    .interruptText = 17507,
    .windowInterruptText = 17509,
    .greaterHigh = 17511,
    .greaterLow = 17513,
    .lessHigh = 17485,
    .lessLow = 17489,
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
    .p0mdin = 0,
    .p0skip = 14,
    .eie1 = 1,
    .inputs = AdcInputs,
    .sar = &kCalculateSar,
    .pinCount = 16,
    .extraStartValue = 5,
};

// Only the parts of sets A and C have the ADC (the others' menus lack the command).
void RunAdc(CDeviceView& view) {
    CDeviceDocument* doc = view.GetDeviceDocument();
    const FaskinPart* part = doc ? FindPart(doc->deviceId) : nullptr;
    if (!part || !HasADC(part->set)) return;
    CADC0PropPage page;
    pages::RunAdc0Sheet(view, page, {kADC, kPortIO, kInterrupts});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Adc0Template(kAdc0, kPreview));
    module.AddDialog(pages::SarCalculatorTemplate(kCalculateSar));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_FASKIN_ADC, &RunAdc},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CADC0PropPage, CAdc0Page, kAdc0, kContext)

} // namespace faskin
