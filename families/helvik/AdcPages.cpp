#include "AdcPages.h"

#include "Context.h"
#include "HelvikDocs.h"
#include "HelvikView.h"

namespace helvik {

using pages::CAdc0Page;

namespace {

// P0.0 to P3.0 on the 32-pin parts, to P3.7 on the 48- and 40-pin parts; then the internal inputs.
pages::AdcInputList AdcInputs(int deviceId) {
    return pages::PinAndInternalInputs(Is48PinPart(deviceId) || Is40PinPart(deviceId) ? 32 : 25);
}

// The calculator's own boxes keep the Dunmar ids; the SAR clock comes from SYSCLK.
const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 14231,
    .targetBox = 19321,
    .fclkBox = 19122,
    .changeClock = 19123,
    .adc0cf = 1,
    .adc0cn = 2,
    .fclkLabel = "SYSCLK Frequency",
};

const pages::Adc0Binding kAdc0 = pages::TrackedAdc0Binding({
    .dialogId = 14230,
    .enableAdc = 14232,
    .startRadios = {14241, 14242, 14244, 14243, 0},
    .cnvstrStatus = 14239,
    .ad0scBox = 14247,
    .changeSar = 14237,
    .sarClockBox = 14236,
    .inputList = 14235,
    .inputStatus = 14254,
    .configurePortIO = 14099,
    .configureInterrupts = 14238,
    .interruptText = 14252,
    .windowInterruptText = 14253,
    .greaterHigh = 14249,
    .greaterLow = 14248,
    .lessHigh = 14250,
    .lessLow = 14251,
    .enableBurst = 14233,
    .powerUpList = 14227,
    .repeatList = 14228,
    .inputs = AdcInputs,
    .sar = &kCalculateSar,
    .leftJustify = 14240,
    .trackingRadios = {14226, 14224, 14225},
    .postTrackList = 14229,
    .biasText = 14245,
    .bufferText = 14246,
    .configureReference = 14255,
});

void RunAdc(CDeviceView& view) {
    CADC0PropPage page;
    pages::RunAdc0Sheet(view, page, {kADC, kPortIO, kInterrupts, kVoltageRef});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Adc0Template(kAdc0, kPreview));
    module.AddDialog(pages::SarCalculatorTemplate(kCalculateSar));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_HELVIK_ADC, &RunAdc},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CADC0PropPage, CAdc0Page, kAdc0, kContext)

} // namespace helvik
