#include "AdcPages.h"

#include "Calculators.h"
#include "Context.h"
#include "PortIOPages.h"
#include "WendalDocs.h"
#include "WendalView.h"

namespace wendal {

using pages::CAdc0Page;

namespace {

// "Calculate SAR": the greyed SYSCLK box on top, the target SAR clock in 8254.
const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 8423,
    .targetBox = 8254,
    .fclkBox = kCalcSysclkBox,
    .changeClock = kCalcChangeClock,
    .adc0cf = 2,
    .adc0cn = 3,
    .fclkLabel = "SYSCLK Frequency",
    .clockOnTop = true,
};

// Low power track mode sets the tracking texts and the CNVSTR radio's.
const pages::Adc0Binding::CnvstrTexts kTrackTexts = {"when CNVSTR is logic low (conversion on rising edge)",
                                                     "on rising edge of CNVSTR"};

// Start codes 0-4 (0 AD0BUSY, 1 Timer 0, 2 Timer 2, 3 Timer 1, 4 CNVSTR), then 5 Timer 3. CNVSTR is
// P0.6 (P0SKIP bit 6).
pages::Adc0Binding Binding() {
    pages::Adc0Binding b = pages::SingleCrossbarAdc0Binding({
        .dialogId = 8422,
        .enableAdc = 8234,
        .startRadios = {8275, 8277, 8281, 8279, 8285},
        .startTexts = {"every write of '1' to AD0BUSY", "on overflow of Timer 0", "on overflow of Timer 2",
                       "on overflow of Timer 1", "when CNVSTR is logic low (conversion on rising edge)"},
        .trackingHead = 8245,
        .trackingTail = 8247,
        .cnvstrStatus = 8264,
        .ad0scBox = 8258,
        .changeSar = 8256,
        .sarClockBox = 8254,
        .inputList = 8250,
        .inputStatus = 8207,
        .configurePortIO = 8196,
        .configureInterrupts = 8260,
        .interruptText = 8261,
        .windowInterruptText = 8262,
        .greaterHigh = 8267,
        .greaterLow = 8269,
        .lessHigh = 8048,
        .lessLow = 8050,
        .sar = &kCalculateSar,
        .inputMask = 0x1F,
        .leftJustify = 8265,
        .muxTables = FillAdcInputTables,
        .negativeList = 8252,
        .negativeStatus = 8209,
        .modeText = 8263,
        .laterStartRadios = {8283},
        .laterStartTexts = {"on overflow of Timer 3"},
        .lowPowerTrack = 8237,
        .lowPowerTrackTexts = &kTrackTexts,
    });
    // Port I/O: PnMDIN at 0, PnSKIP at 8. Interrupts: EIE1 at 1. Left justify is ADC0CF bit 2.
    b.p0mdin = 0;
    b.p0skip = 8;
    b.leftJustifyReg = 2;
    b.eie1 = 1;
    b.compactGroups = true;
    b.runPortIO = OpenPortIOSheet; // both port I/O pages
    return b;
}

const pages::Adc0Binding kAdc0 = Binding();

void AddTemplates(CResourceModule& module) { pages::AddAdc0Templates(module, kAdc0, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_WENDAL_ADC, &pages::RunAdc0Command<CAdc0PropPage, kADC, kPortIO, kInterrupts>},
    {Registry(), &AddTemplates},
};

// The package flags the view derives from the device id: the 32-pin list with P3.1 to P3.4, and
// the 24-pin list without P1.6, P1.7, P2.6 and P2.7.
bool HasPort3Pins(int deviceId) { return deviceId == 0x5C || deviceId == 0x05; }
bool IsSmallPackage(int deviceId) { return deviceId == 0x13; }

} // namespace

// P1.0 to P2.7 (codes 0 to 15), P3.0 (16) and on the 32-pin parts P3.1 to P3.4 (17 to 20), then
// "Temp Sensor" / "VREF" (30) and "VDD" / "GND" (31). PnMDIN at 0, PnSKIP at 8; P2.4 to P2.7 and
// port 3 are not on the crossbar, so they count as skipped.
void FillAdcInputTables(int deviceId, pages::MuxInputTable& positive, pages::MuxInputTable& negative) {
    const bool small = IsSmallPackage(deviceId);
    const int last = HasPort3Pins(deviceId) ? 20 : 16;
    for (int code = 0; code <= last; ++code) {
        const int port = 1 + code / 8, bit = code % 8;
        if (small && port < 3 && bit >= 6) continue;
        const CString name = FormatString("P%d.%d", port, bit);
        const BYTE mask = BYTE(1u << bit);
        const bool crossbar = port == 1 || (port == 2 && bit < 4);
        for (pages::MuxInputTable* table : {&positive, &negative})
            table->Add(BYTE(table->Entries().size()), name, BYTE(code), BYTE(port), mask,
                       crossbar ? BYTE(8 + port) : pages::kNoRegister, crossbar ? mask : BYTE(0));
    }
    pages::AddMuxInput(positive, "Temp Sensor", 30, 0, 8, 3, "Temp Sensor Selected");
    pages::AddMuxInput(positive, "VDD", 31, 0, 8, 3, "VDD Selected");
    pages::AddMuxInput(negative, "VREF", 30, 0, 8, 3, "VREF Selected");
    pages::AddMuxInput(negative, "GND", 31, 0, 8, 3, "GND Selected");
}

IMPLEMENT_FAMILY_CLASS(CAdc0PropPage, CAdc0Page, kAdc0, kContext)

} // namespace wendal
