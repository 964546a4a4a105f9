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
    const int pins = deviceId == 0 || Is48PinDevice(deviceId) || Is40PinDevice(deviceId) ? 32 : 25;
    pages::AdcInputList list;
    for (int n = 0; n < pins; ++n) {
        list.names.push_back(FormatString("P%d.%d", n / 8, n % 8));
        list.codes.push_back(n);
    }
    const std::pair<const char*, int> internal[] = {{"Temp Sensor", 0x30}, {"VDD", 0x31}, {"GND", 0x3F}};
    for (const auto& [name, code] : internal) {
        list.names.push_back(name);
        list.codes.push_back(code);
    }
    return list;
}

const std::vector<CString> kRepeatCounts = {"1 conversion accumulated", "4 conversions accumulated",
                                            "8 conversions accumulated", "16 conversions accumulated"};

const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 7510,
    .targetBox = 7515,
    .fclkBox = 7297,
    .changeClock = 7010,
    .adc0cf = 1,
    .adc0cn = 2,
    .fclkLabel = "SYSCLK Frequency",
};

// Start sources in ADC0CN bits 1-0 (2 is CNVSTR on P0.1); burst power-up and tracking in ADC0TK;
// the repeat count in ADC0CF bits 2-1.
const pages::Adc0Binding kAdc0 = {
    .dialogId = 7509,
    .enableAdc = 7511,
    .enable8Bit = 0,
    .delayedTracking = 0,
    .startRadios = {7520, 7521, 7523, 7522, 0},
    .startTexts = {"every write of '1' to AD0BUSY", "on overflow of Timer 1", "on external CNVSTR rising edge",
                   "on overflow of Timer 2", ""},
    .trackingHead = 0,
    .trackingTail = 0,
    .cnvstrStatus = 7518,
    .ad0scBox = 7526,
    .changeSar = 7516,
    .sarClockBox = 7515,
    .gainHalf = 0,
    .gainOne = 0,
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
    .adc0mx = 0,
    .adc0cf = 1,
    .adc0cn = 2,
    .adc0tk = 3,
    .adc0gth = 4,
    .adc0gtl = 5,
    .adc0lth = 6,
    .adc0ltl = 7,
    .registerCount = 8,
    .eightBitReg = -1,
    .eightBitMask = 0,
    .trackingReg = -1,
    .trackingMask = 0,
    .p0mdin = 0,
    .p0skip = 9,
    .eie1 = 1,
    .inputs = AdcInputs,
    .sar = &kCalculateSar,
    .startMask = 0x03,
    .cnvstrSource = 2,
    .cnvstrSkipBit = 0x02,
    .cnvstrSkipped = "P0.1 for CNVSTR is Skipped, Configured Properly",
    .cnvstrNotSkipped = "P0.1 for CNVSTR is Not Skipped, NOT Configured Properly",
    .inputMask = 0x3F,
    .pinCount = 32,
    .internalInputTexts = false,
    .inputLabel = "Input Channel:",
    .adcInterruptBit = 0x04,
    .windowInterruptBit = 0x02,
    .burstOwnClock = false,
    .pagingTexts = false,
    .leftJustify = 7519,
    .trackingRadios = {7505, 7503, 7504},
    .postTrackList = 7508,
    .powerUpReg = 3,
    .powerUpShift = 4,
    .repeatReg = 1,
    .repeatShift = 1,
    .repeatTexts = &kRepeatCounts,
    .biasText = 7524,
    .bufferText = 7525,
    .configureReference = 7534,
    .ref0cn = 0,
};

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
