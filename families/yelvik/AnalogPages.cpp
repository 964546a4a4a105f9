#include "AnalogPages.h"

#include "Calculators.h"
#include "Context.h"
#include "YelvikDocs.h"
#include "YelvikView.h"

namespace yelvik {

using pages::CAdc0Page;

namespace {

// P0.0 to P2.7 (codes 0 to 23), "Temp Sensor" 24, "VDD" 25, "GND" 31; the smaller package lacks
// P2.3 to P2.6, so their codes select no entry there.
pages::AdcInputList AdcInputs(int deviceId) {
    pages::AdcInputList list;
    for (int n = 0; n < 24; ++n) {
        if (SmallPackage(deviceId) && n >= 19 && n <= 22) continue;
        list.names.push_back(FormatString("P%d.%d", n / 8, n % 8));
        list.codes.push_back(n);
    }
    const std::pair<const char*, int> internal[] = {{"Temp Sensor", 24}, {"VDD", 25}, {"GND", 0x1F}};
    for (const auto& [name, code] : internal) {
        list.names.push_back(name);
        list.codes.push_back(code);
    }
    return list;
}

// The SAR clock comes from SYSCLK; the target box's id is ours.
const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 13051,
    .targetBox = kCalcTargetBox,
    .fclkBox = kCalcSysclkBox,
    .changeClock = kCalcChangeClock,
    .adc0cf = 1,
    .adc0cn = 2,
    .fclkLabel = "SYSCLK Frequency",
};

// CNVSTR on P0.6 (P0SKIP at 6); ADC0 interrupts in EIE1 bits 3 and 2; Timer 3 as start source 1.
pages::Adc0Binding Adc0() {
    static const std::vector<CString> kRepeats = {"1 conversion performed", "4 conversions performed and accumulated",
                                                  "8 conversions performed and accumulated",
                                                  "16 conversions performed and accumulated"};
    pages::Adc0Binding b = pages::TrackedAdc0Binding({
        .dialogId = 13046,
        .enableAdc = 13271,
        .startRadios = {13532, 13534, 13574, 13533, 0},
        .cnvstrStatus = 13293,
        .ad0scBox = 13392,
        .changeSar = 13288,
        .sarClockBox = 13287,
        .inputList = 13284,
        .inputStatus = 13399,
        .configurePortIO = 13233,
        .configureInterrupts = 13289,
        .interruptText = 13397,
        .windowInterruptText = 13398,
        .greaterHigh = 13394,
        .greaterLow = 13393,
        .lessHigh = 13395,
        .lessLow = 13396,
        .enableBurst = 13274,
        .powerUpList = 13111,
        .repeatList = 13112,
        .inputs = AdcInputs,
        .sar = &kCalculateSar,
        .leftJustify = 13295,
        .trackingRadios = {13448, 13446, 13447}, // post (01b), pre (10b), dual (11b)
        .postTrackList = 13113,
        .biasText = 13390,
        .bufferText = 13391,
        .configureReference = 13400,
    });
    b.startTexts[1] = "on overflow of Timer 3";
    b.startTexts[2] = "on rising edge of external CNVSTR";
    b.p0skip = 6;
    b.cnvstrSkipBit = 0x40;
    b.cnvstrSkipped = "P0.6 for CNVSTR is Skipped, Configured Properly";
    b.cnvstrNotSkipped = "P0.6 for CNVSTR is Not Skipped, NOT Configured Properly";
    b.inputMask = 0x1F;
    b.pinCount = 24;
    b.adcInterruptBit = 0x08;
    b.windowInterruptBit = 0x04;
    b.repeatTexts = &kRepeats;
    b.postTrackLabel = "Post-Tracking time is equal to:";
    b.postTrackLabelCx = 110;
    b.powerUpLabel = "Burst Power Up Time:";
    b.powerUpLabelCx = 76;
    return b;
}
const pages::Adc0Binding kAdc0 = Adc0();

void RunAdc(CDeviceView& view) {
    CAdc0PropPage page;
    pages::RunAdc0Sheet(view, page, {kADC, kPortIO, kInterrupts, kVoltageRef});
}

void AddTemplates(CResourceModule& module) { pages::AddAdc0Templates(module, kAdc0, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_YELVIK_ADC, &RunAdc},
    {Registry(), &AddTemplates},
};

} // namespace

bool SmallPackage(int deviceId) { return deviceId == 0x91 || deviceId == 0x93; }

IMPLEMENT_FAMILY_CLASS(CAdc0PropPage, CAdc0Page, kAdc0, kContext)

} // namespace yelvik
