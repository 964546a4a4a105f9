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

// Start sources in ADC0CN bits 1-0 (2 is CNVSTR on P0.1); burst power-up and tracking in ADC0TK;
// the repeat count in ADC0CF bits 2-1; no 8-bit mode, gain or delayed tracking.
const pages::Adc0Binding kAdc0 = {
    .dialogId = 19315,
    .enableAdc = 19317,
    .enable8Bit = 0,
    .delayedTracking = 0,
    .startRadios = {19326, 19327, 19329, 19328, 0},
    .startTexts = {"every write of '1' to AD0BUSY", "on overflow of Timer 1", "on external CNVSTR rising edge",
                   "on overflow of Timer 2", ""},
    .trackingHead = 0,
    .trackingTail = 0,
    .cnvstrStatus = 19324,
    .ad0scBox = 19332,
    .changeSar = 19322,
    .sarClockBox = 19321,
    .gainHalf = 0,
    .gainOne = 0,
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
    .leftJustify = 19325,
    .trackingRadios = {19311, 19309, 19310},
    .postTrackList = 19314,
    .powerUpReg = 3,
    .powerUpShift = 4,
    .repeatReg = 1,
    .repeatShift = 1,
    .repeatTexts = &kRepeatCounts,
    .biasText = 19330,
    .bufferText = 19331,
    .configureReference = 19340,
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
    {Registry(), ID_DUNMAR_ADC, &RunAdc},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CADC0PropPage, CAdc0Page, kAdc0, kContext)

} // namespace dunmar
