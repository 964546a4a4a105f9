#include "AdcPages.h"

#include "Context.h"
#include "UlvricDocs.h"
#include "UlvricView.h"

namespace ulvric {

using pages::CAdc0Page;

namespace {

// P0.0 to P0.5 on six pins, to P1.7 on sixteen (a pin Pp.b has code p * 8 + b); then the
// temperature sensor, the regulator output and ground.
pages::AdcInputList AdcInputs(int deviceId) {
    pages::AdcInputList list;
    const int pins = IsSixPinPart(deviceId) ? 6 : 16;
    for (int n = 0; n < pins; ++n) {
        list.names.push_back(FormatString("P%d.%d", n / 8, n % 8));
        list.codes.push_back(n);
    }
    const std::pair<const char*, int> internal[] = {{"Temp Sensor", 0x18}, {"Vregout", 0x19}, {"GND", 0x1F}};
    for (const auto& [name, code] : internal) {
        list.names.push_back(name);
        list.codes.push_back(code);
    }
    return list;
}

// CNVSTR is P0.5 on six pins (P0SKIP bit 5), P1.2 on sixteen (P1SKIP bit 2).
pages::Adc0Binding::CnvstrPin CnvstrPin(int deviceId) {
    if (IsSixPinPart(deviceId))
        return {4, 0x20, "P0.5 for CNVSTR is Skipped, Configured Properly",
                "P0.5 for CNVSTR is Not Skipped, NOT Configured Properly"};
    return {5, 0x04, "P1.2 for CNVSTR is Skipped, Configured Properly",
            "P1.2 for CNVSTR is Not Skipped, NOT Configured Properly"};
}

// The SAR clock comes from SYSCLK.
const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 12714,
    .targetBox = 12719,
    .fclkBox = 12663,
    .changeClock = 12664,
    .adc0cf = 1,
    .adc0cn = 2,
    .fclkLabel = "SYSCLK Frequency",
};

// ADC0CN bits 1-0 start a conversion: 00 AD0BUSY, 10 CNVSTR, 11 Timer 2 (01 has no radio).
const pages::Adc0Binding kAdc0 = [] {
    pages::Adc0Binding b = pages::TrackedAdc0Binding({
        .dialogId = 12713,
        .enableAdc = 12715,
        .startRadios = {12724, 0, 12726, 12725, 0},
        .cnvstrStatus = 12722,
        .ad0scBox = 12729,
        .changeSar = 12720,
        .sarClockBox = 12719,
        .inputList = 12718,
        .inputStatus = 12736,
        .configurePortIO = 12550,
        .configureInterrupts = 12721,
        .interruptText = 12734,
        .windowInterruptText = 12735,
        .greaterHigh = 12731,
        .greaterLow = 12730,
        .lessHigh = 12732,
        .lessLow = 12733,
        .enableBurst = 12716,
        .powerUpList = 12710,
        .repeatList = 12711,
        .inputs = AdcInputs,
        .sar = &kCalculateSar,
        .leftJustify = 12723,
        .trackingRadios = {12709, 12707, 12708},
        .postTrackList = 12712,
        .biasText = 12727,
        .bufferText = 12728,
        .configureReference = 12737,
    });
    b.startTexts[0] = "every write of '1' to AD0BUSY";
    b.startTexts[1] = "";
    b.startTexts[2] = "on rising edge of external CNVSTR";
    b.startTexts[3] = "on overflow of Timer 2";
    b.p0skip = 4;
    b.inputMask = 0x1F;
    b.pinCount = 16;
    b.adcInterruptBit = 0x02;
    b.windowInterruptBit = 0x01;
    b.cnvstrPin = CnvstrPin;
    b.postTrackLabel = "Post-Tracking time is equal to:";
    b.postTrackLabelCx = 112;
    b.powerUpLabel = "Burst Power Up Time:";
    b.powerUpLabelCx = 76;
    return b;
}();

void RunAdc(CDeviceView& view) {
    CAdc0PropPage page;
    pages::RunAdc0Sheet(view, page, {kADC, kPortIO, kInterrupts, kVoltageRef});
}

void AddTemplates(CResourceModule& module) { pages::AddAdc0Templates(module, kAdc0, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ULVRIC_ADC, &RunAdc},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CAdc0PropPage, CAdc0Page, kAdc0, kContext)

} // namespace ulvric
