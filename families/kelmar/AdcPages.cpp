#include "AdcPages.h"

#include "Context.h"
#include "KelmarDocs.h"
#include "KelmarView.h"

#include <algorithm>
#include <iterator>

namespace kelmar {

using pages::CAdc0Page;

namespace {

// The five-bit multiplexer lists no pin above code 20.
constexpr int kLastPinCode = 20;

// CNVSTR is P0.6 on Kelmar03, 04, 07, 08, 11 and 12, P1.4 on the other parts.
pages::Adc0Binding::CnvstrPin CnvstrPin(int deviceId) {
    static const int kOnP06[] = {0xA2, 0xA3, 0xA6, 0xA7, 0xAA, 0xAB};
    return pages::SingleCrossbarCnvstrPin(std::find(std::begin(kOnP06), std::end(kOnP06), deviceId) == std::end(kOnP06));
}

const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 11078,
    .targetBox = 11302,
    .fclkBox = 11166,
    .changeClock = 11173,
    .adc0cf = 2,
    .adc0cn = 3,
    .fclkLabel = "SYSCLK Frequency",
};

// Low power track mode sets the tracking texts and the CNVSTR radio's.
const pages::Adc0Binding::CnvstrTexts kTrackTexts = {"when CNVSTR is logic low (conversion on rising edge)",
                                                     "on rising edge of CNVSTR"};

// Start codes 0-5; 6 and 7 have no radio.
const pages::Adc0Binding kAdc0 = pages::SingleCrossbarAdc0Binding({
    .dialogId = 11077,
    .enableAdc = 11293,
    .startRadios = {11316, 11317, 11319, 11318, 11321},
    .startTexts = {"every write of '1' to AD0BUSY", "on overflow of Timer 0", "on overflow of Timer 2",
                   "on overflow of Timer 1", "on rising edge of CNVSTR"},
    .trackingHead = 11298,
    .trackingTail = 11299,
    .cnvstrStatus = 11312,
    .ad0scBox = 11306,
    .changeSar = 11304,
    .sarClockBox = 11302,
    .inputList = 11300,
    .inputStatus = 11287,
    .configurePortIO = 11281,
    .configureInterrupts = 11308,
    .interruptText = 11309,
    .windowInterruptText = 11310,
    .greaterHigh = 11314,
    .greaterLow = 11315,
    .lessHigh = 11133,
    .lessLow = 11135,
    .sar = &kCalculateSar,
    .inputMask = 0x1F,
    .leftJustify = 11313,
    .muxTables = FillAdcInputTables,
    .negativeList = 11301,
    .negativeStatus = 11288,
    .modeText = 11311,
    .laterStartRadios = {11320},
    .laterStartTexts = {"on overflow of Timer 3"},
    .lowPowerTrack = 11296,
    .cnvstrPin = CnvstrPin,
    .lowPowerTrackTexts = &kTrackTexts,
});

void AddTemplates(CResourceModule& module) { pages::AddAdc0Templates(module, kAdc0, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_KELMAR_ADC, &pages::RunAdc0Command<CAdc0PropPage, kADC, kPortIO, kInterrupts>},
    {Registry(), &AddTemplates},
};

} // namespace

void FillAdcInputTables(int deviceId, pages::MuxInputTable& positive, pages::MuxInputTable& negative) {
    pages::FillSingleCrossbarInputs(AdcPackage(deviceId), kLastPinCode, positive, negative);
}

IMPLEMENT_FAMILY_CLASS(CAdc0PropPage, CAdc0Page, kAdc0, kContext)

} // namespace kelmar
