#include "AdcPages.h"

#include "Context.h"
#include "PortIOPages.h"
#include "VantorDocs.h"
#include "VantorView.h"

namespace vantor {

using pages::CAdc0Page;

namespace {

// Port I/O: PnMDIN at 0-3, PnSKIP at 8-10.
constexpr int kP0Mdin = 0, kP0Skip = 8;

bool HasPort3Inputs(int deviceId) { return deviceId == 0x24 || deviceId == 0x26; }
bool IsSmallPackage(int deviceId) { return deviceId == 0x2A; }

// SYSCLK above the target as in the family's other calculators.
const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 9902,
    .targetBox = 9834,
    .fclkBox = 9705,
    .changeClock = 9707,
    .adc0cf = 2,
    .adc0cn = 3,
    .fclkLabel = "SYSCLK Frequency",
    .clockOnTop = true,
};

// AMX0P 0 (AMX0N 1 never changes), ADC0CF 2 with left justify, 8-bit mode and gain, ADC0CN 3 with
// delayed tracking, the window registers 4-7. "Configure Port I/O" opens both port I/O pages.
pages::Adc0Binding Adc0() {
    pages::Adc0Binding b = pages::SingleCrossbarAdc0Binding({
        .dialogId = 9901,
        .enableAdc = 9815,
        .enable8Bit = 9913,
        .delayedTracking = 9818,
        .startRadios = {9907, 9908, 9910, 9909, 9911},
        .startTexts = {"every write of '1' to AD0BUSY", "on overflow of Timer 0", "on overflow of Timer 2",
                       "on overflow of Timer 1", "on rising edge of CNVSTR (Tracking occurs when CNVSTR is low)"},
        .trackingHead = 9826,
        .trackingTail = 9828,
        .cnvstrStatus = 9843,
        .ad0scBox = 9838,
        .changeSar = 9836,
        .sarClockBox = 9834,
        .gainHalf = 9915,
        .gainOne = 9917,
        .inputList = 9831,
        .inputStatus = 9789,
        .configurePortIO = 9781,
        .configureInterrupts = 9840,
        .interruptText = 9841,
        .windowInterruptText = 9842,
        .greaterHigh = 9846,
        .greaterLow = 9848,
        .lessHigh = 9697,
        .lessLow = 9698,
        .sar = &kCalculateSar,
        .inputMask = 0x1F,
        .leftJustify = 9844,
        .muxTables = FillAdcInputTables,
        .eightBitSetsLowWindow = false,
        .runPortIO = OpenPortIOSheet,
        .noSelectionKeepsStatus = true,
    });
    b.amx0n = -1;
    b.p0skip = kP0Skip;
    b.inputLabel = "Input:";
    b.eightBitReg = b.adc0cf;
    b.eightBitMask = 0x02;
    b.trackingReg = b.adc0cn;
    b.trackingMask = 0x40;
    return b;
}
const pages::Adc0Binding kAdc0 = Adc0();

void AddTemplates(CResourceModule& module) { pages::AddAdc0Templates(module, kAdc0, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_VANTOR_ADC, &pages::RunAdc0Command<CAdc0PropPage, kADC, kPortIO, kInterrupts>},
    {Registry(), &AddTemplates},
};

} // namespace

// P2.4 to P2.7 and the port 3 pins are not on the crossbar: they count as skipped.
void FillAdcInputTables(int deviceId, pages::MuxInputTable& positive, pages::MuxInputTable&) {
    const bool port3 = HasPort3Inputs(deviceId), small = IsSmallPackage(deviceId);
    auto add = [&](int port, int bit) {
        const CString name = FormatString("P%d.%d", port, bit);
        const BYTE mask = BYTE(1u << bit), index = BYTE(positive.Entries().size());
        const bool onCrossbar = port == 1 || (port == 2 && bit < 4);
        positive.Add(index, name, BYTE((port - 1) * 8 + bit), BYTE(kP0Mdin + port), mask,
                     onCrossbar ? BYTE(kP0Skip + port) : pages::kNoRegister, onCrossbar ? mask : BYTE(0));
    };
    for (int port = 1; port <= 2; ++port)
        for (int bit = 0; bit < 8; ++bit)
            if (!(small && bit >= 6)) add(port, bit);
    for (int bit = 0; bit <= (port3 ? 4 : 0); ++bit) add(3, bit);
    pages::AddMuxInput(positive, "Temp Sensor", 30, kP0Mdin, kP0Skip, 0, "Temp Sensor Selected");
    pages::AddMuxInput(positive, "VDD", 31, kP0Mdin, kP0Skip, 0, "VDD Selected");
}

IMPLEMENT_FAMILY_CLASS(CAdc0PropPage, CAdc0Page, kAdc0, kContext)

} // namespace vantor
