#include "AdcPages.h"

#include "Context.h"
#include "ImbralDocs.h"
#include "ImbralView.h"

namespace imbral {

using pages::CAdc0Page;

namespace {

// CNVSTR is P1.4 with port 4 and P0.6 without.
pages::Adc0Binding::CnvstrPin CnvstrPin(int deviceId) { return pages::SingleCrossbarCnvstrPin(HasPort4(deviceId)); }

const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 21034,
    .targetBox = 21043,
    .fclkBox = 20601,
    .changeClock = 20603,
    .adc0cf = 2,
    .adc0cn = 3,
    .fclkLabel = "SYSCLK Frequency",
};

// ADC0 record: AMX0P, AMX0N, ADC0CF, ADC0CN, ADC0GTH, ADC0GTL, ADC0LTH, ADC0LTL.
const pages::Adc0Binding kAdc0 = pages::SingleCrossbarAdc0Binding({
    .dialogId = 21033,
    .enableAdc = 21040,
    .startRadios = {21054, 21055, 21057, 21056, 21061},
    .startTexts = {"write of '1' to AD0BUSY", "overflow of Timer 0", "overflow of Timer 2", "overflow of Timer 1",
                   "rising edge of external CNVSTR"},
    .cnvstrStatus = 21050,
    .ad0scBox = 21045,
    .changeSar = 21044,
    .sarClockBox = 21043,
    .inputList = 20671,
    .inputStatus = 20669,
    .configurePortIO = 20547,
    .configureInterrupts = 21046,
    .interruptText = 21047,
    .windowInterruptText = 21048,
    .greaterHigh = 21052,
    .greaterLow = 21053,
    .lessHigh = 21035,
    .lessLow = 21036,
    .sar = &kCalculateSar,
    .inputMask = 0x3F,
    .leftJustify = 21051,
    .muxTables = FillAdcInputTables,
    .negativeList = 20672,
    .negativeStatus = 20670,
    .modeText = 21049,
    .laterStartRadios = {21058, 21059, 21060},
    .laterStartTexts = {"overflow of Timer 3", "overflow of Timer 4", "overflow of Timer 5"},
    .lowPowerTrack = 21041,
    .cnvstrPin = CnvstrPin,
});

void AddTemplates(CResourceModule& module) { pages::AddAdc0Templates(module, kAdc0, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_IMBRAL_ADC, &pages::RunAdc0Command<CAdc0PropPage, kADC, kPortIO, kInterrupts>},
    {Registry(), &AddTemplates},
};

} // namespace

void FillAdcInputTables(int deviceId, pages::MuxInputTable& positive, pages::MuxInputTable& negative) {
    pages::FillSingleCrossbarInputs(HasPort4(deviceId), 255, positive, negative);
}

IMPLEMENT_FAMILY_CLASS(CAdc0PropPage, CAdc0Page, kAdc0, kContext)

} // namespace imbral
