#include "AdcPages.h"

#include "Context.h"
#include "DunmarDocs.h"
#include "DunmarView.h"

namespace dunmar {

using pages::CAdc0Page;

namespace {

// P0.0 to P2.1 on every part, to P3.0 on the 32-pin parts and to P3.7 on the others; then the
// internal inputs. A pin Pp.b has code p * 8 + b.
pages::AdcInputList AdcInputs(int deviceId) {
    const int pins = Is24PinPackage(deviceId) ? 18 : Is32PinPackage(deviceId) ? 25 : 32;
    return pages::PinAndInternalInputs(pins);
}

// The SAR clock always comes from SYSCLK here.
const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 19316,
    .targetBox = 19321,
    .fclkBox = 19122,
    .changeClock = 19123,
    .adc0cf = 1,
    .adc0cn = 2,
    .fclkLabel = "SYSCLK Frequency",
};

// The controls of the page in its ADC0TK form.
const pages::Adc0Binding kAdc0 = pages::TrackedAdc0Binding({
    .dialogId = 19315,
    .enableAdc = 19317,
    .startRadios = {19326, 19327, 19329, 19328, 0},
    .cnvstrStatus = 19324,
    .ad0scBox = 19332,
    .changeSar = 19322,
    .sarClockBox = 19321,
    .inputList = 19320,
    .inputStatus = 19339,
    .configurePortIO = 19110,
    .configureInterrupts = 19323,
    .interruptText = 19337,
    .windowInterruptText = 19338,
    .greaterHigh = 19334,
    .greaterLow = 19333,
    .lessHigh = 19335,
    .lessLow = 19336,
    .enableBurst = 19318,
    .powerUpList = 19312,
    .repeatList = 19313,
    .inputs = AdcInputs,
    .sar = &kCalculateSar,
    .leftJustify = 19325,
    .trackingRadios = {19311, 19309, 19310},
    .postTrackList = 19314,
    .biasText = 19330,
    .bufferText = 19331,
    .configureReference = 19340,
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
    {Registry(), ID_DUNMAR_ADC, &RunAdc},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CADC0PropPage, CAdc0Page, kAdc0, kContext)

} // namespace dunmar
