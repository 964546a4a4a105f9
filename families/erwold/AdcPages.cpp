/*
 * Binds the shared ADC0 page engine to Erwold's control ids and registers its command and dialogs.
 * The menu command reaches RunAdc, which puts a page on the stack and hands it to the engine's
 * sheet. The page finds its controls through kAdc0, which in turn points to kCalculateSar for the
 * SAR clock calculator, so both tables must outlive any open page.
 */
#include "AdcPages.h"

#include "Context.h"
#include "ErwoldDocs.h"
#include "ErwoldView.h"

namespace erwold {

using pages::CAdc0Page;

namespace {

// P0.0 to P3.0 on the 32-pin parts, to P3.7 on the 48- and 40-pin parts; then the internal
// inputs. A pin Pp.b has code p * 8 + b.
pages::AdcInputList AdcInputs(int deviceId) {
    // Device id 0 counts as a large part here. 32 pins end at P3.7 (3 * 8 + 7 = 31), and 25 end at
    // P3.0, which has code 24.
    const int pins = deviceId == 0 || Is48PinDevice(deviceId) || Is40PinDevice(deviceId) ? 32 : 25;
    return pages::PinAndInternalInputs(pins);
}

const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 7510,
    .targetBox = 7515,
    .fclkBox = 7297,
    .changeClock = 7010,
    .adc0cf = 1,
    .adc0cn = 2,
    .fclkLabel = "SYSCLK Frequency",
};

// The controls of the page in its ADC0TK form.
const pages::Adc0Binding kAdc0 = pages::TrackedAdc0Binding({
    .dialogId = 7509,
    .enableAdc = 7511,
    .startRadios = {7520, 7521, 7523, 7522, 0},
    .cnvstrStatus = 7518,
    .ad0scBox = 7526,
    .changeSar = 7516,
    .sarClockBox = 7515,
    .inputList = 7514,
    .inputStatus = 7533,
    .configurePortIO = 7017,
    .configureInterrupts = 7517,
    .interruptText = 7531,
    .windowInterruptText = 7532,
    .greaterHigh = 7528,
    .greaterLow = 7527,
    .lessHigh = 7529,
    .lessLow = 7530,
    .enableBurst = 7512,
    .powerUpList = 7506,
    .repeatList = 7507,
    .inputs = AdcInputs,
    .sar = &kCalculateSar,
    .leftJustify = 7519,
    .trackingRadios = {7505, 7503, 7504},
    .postTrackList = 7508,
    .biasText = 7524,
    .bufferText = 7525,
    .configureReference = 7534,
});

// The sheet is given the ADC's id and those of the three peripherals that the page's configure
// controls are named for.
void RunAdc(CDeviceView& view) {
    CADC0PropPage page;
    pages::RunAdc0Sheet(view, page, {kADC, kPortIO, kInterrupts, kVoltageRef});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Adc0Template(kAdc0, kPreview));
    module.AddDialog(pages::SarCalculatorTemplate(kCalculateSar));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ERWOLD_ADC, &RunAdc},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CADC0PropPage, CAdc0Page, kAdc0, kContext)

} // namespace erwold
