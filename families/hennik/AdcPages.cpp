#include "AdcPages.h"

#include "Calculators.h"
#include "Context.h"
#include "HennikDocs.h"
#include "HennikView.h"
#include "PortIOPages.h"
#include "SerialPages.h"

namespace hennik {

using pages::CAdc0Page;

namespace {

// "Calculate SAR": the greyed SYSCLK box on top, the target SAR clock in 8754.
const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 8941,
    .targetBox = 8754,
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
        .dialogId = 8940,
        .enableAdc = 8734,
        .startRadios = {8775, 8777, 8781, 8779, 8785},
        .startTexts = {"every write of '1' to AD0BUSY", "on overflow of Timer 0", "on overflow of Timer 2",
                       "on overflow of Timer 1", "when CNVSTR is logic low (conversion on rising edge)"},
        .trackingHead = 8745,
        .trackingTail = 8747,
        .cnvstrStatus = 8764,
        .ad0scBox = 8758,
        .changeSar = 8756,
        .sarClockBox = 8754,
        .inputList = 8750,
        .inputStatus = 8707,
        .configurePortIO = 8696,
        .configureInterrupts = 8760,
        .interruptText = 8761,
        .windowInterruptText = 8762,
        .greaterHigh = 8767,
        .greaterLow = 8769,
        .lessHigh = 8544,
        .lessLow = 8546,
        .sar = &kCalculateSar,
        .inputMask = 0x1F,
        .leftJustify = 8765,
        .muxTables = FillAdcInputTables,
        .negativeList = 8752,
        .negativeStatus = 8709,
        .modeText = 8763,
        .laterStartRadios = {8783},
        .laterStartTexts = {"on overflow of Timer 3"},
        .lowPowerTrack = 8737,
        .lowPowerTrackTexts = &kTrackTexts,
    });
    // Port I/O: PnMDIN at 0, PnSKIP at 8. Interrupts: EIE1 at 1. Left justify is ADC0CF bit 2.
    b.p0mdin = 0;
    b.p0skip = 8;
    b.leftJustifyReg = 2;
    b.eie1 = 1;
    b.compactGroups = true;
    b.runPortIO = OpenPortIOSheet; // both port I/O pages
    b.noSelectionKeepsStatus = true; // a code without an entry leaves both pin texts as they are
    return b;
}

const pages::Adc0Binding kAdc0 = Binding();

void AddTemplates(CResourceModule& module) { pages::AddAdc0Templates(module, kAdc0, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_HENNIK_ADC, &pages::RunAdc0Command<CAdc0PropPage, kADC, kPortIO, kInterrupts>},
    {Registry(), &AddTemplates},
};

} // namespace

// P1.0 to P2.3 (codes 0 to 11), on Hennik01 P2.4 to P2.7 (12 to 15), P3.0 (16), then "Temp Sensor"
// / "VREF" (30) and "VDD" / "GND" (31). PnMDIN at 0, PnSKIP at 8; P2.4 to P2.7 and P3.0 are not on
// the crossbar, so they count as skipped.
void FillAdcInputTables(int deviceId, pages::MuxInputTable& positive, pages::MuxInputTable& negative) {
    const bool hennik01 = IsHennik01(deviceId);
    for (int code = 0; code <= 16; ++code) {
        const int port = 1 + code / 8, bit = code % 8;
        const bool crossbar = port == 1 || (port == 2 && bit < 4);
        if (port == 2 && !crossbar && !hennik01) continue;
        const CString name = FormatString("P%d.%d", port, bit);
        const BYTE mask = BYTE(1u << bit);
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

} // namespace hennik
