#include "AdcPages.h"

#include "Calculators.h"
#include "Context.h"
#include "QuenmarDocs.h"
#include "QuenmarView.h"

namespace quenmar {

using pages::CAdc0Page;

namespace {

// The SAR calculator: its own target box, the SYSCLK box and clock button every Quenmar calculator
// shares, the greyed clock on top.
const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 16823,
    .targetBox = 16653,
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
// P0.6 (P0SKIP bit 6) on every part.
pages::Adc0Binding Binding() {
    pages::Adc0Binding b = pages::SingleCrossbarAdc0Binding({
        .dialogId = 16822,
        .enableAdc = 16632,
        .startRadios = {16674, 16676, 16680, 16678, 16684},
        .startTexts = {"every write of '1' to AD0BUSY", "on overflow of Timer 0", "on overflow of Timer 2",
                       "on overflow of Timer 1", "when CNVSTR is logic low (conversion on rising edge)"},
        .trackingHead = 16644,
        .trackingTail = 16646,
        .cnvstrStatus = 16663,
        .ad0scBox = 16657,
        .changeSar = 16655,
        .sarClockBox = 16653,
        .inputList = 16649,
        .inputStatus = 16605,
        .configurePortIO = 16594,
        .configureInterrupts = 16659,
        .interruptText = 16660,
        .windowInterruptText = 16661,
        .greaterHigh = 16666,
        .greaterLow = 16668,
        .lessHigh = 16446,
        .lessLow = 16448,
        .sar = &kCalculateSar,
        .inputMask = 0x1F,
        .leftJustify = 16664,
        .muxTables = FillAdcInputTables,
        .negativeList = 16651,
        .negativeStatus = 16607,
        .modeText = 16662,
        .laterStartRadios = {16682},
        .laterStartTexts = {"on overflow of Timer 3"},
        .lowPowerTrack = 16636,
        .lowPowerTrackTexts = &kTrackTexts,
    });
    // Port I/O: PnSKIP at 9. Interrupts: EIE1 at 1. Left justify is ADC0CF bit 2.
    b.p0skip = 9;
    b.leftJustifyReg = 2;
    b.eie1 = 1;
    b.compactGroups = true;
    return b;
}

const pages::Adc0Binding kAdc0 = Binding();

void AddTemplates(CResourceModule& module) { pages::AddAdc0Templates(module, kAdc0, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_QUENMAR_ADC, &pages::RunAdc0Command<CAdc0PropPage, kADC, kPortIO, kInterrupts>},
    {Registry(), &AddTemplates},
};

} // namespace

// The pins P1.0 (or P1.4 on Quenmar01) to P3.4 (or P3.0 on the smallest package), code pin - 8,
// then two internal inputs at 1E and 1F. Port I/O: PnMDIN at 0, PnSKIP at 9, ports 0 to 3.
void FillAdcInputTables(int deviceId, pages::MuxInputTable& positive, pages::MuxInputTable& negative) {
    int first = 8, last = 28;
    switch (deviceId) {
    case 0:
    case 0x36: first = 12; break;
    case 0x37: case 0x3C: case 0x3E: break;
    case 0x38: case 0x3D: case 0x3F: last = 24; break;
    default: return;
    }
    static const char* const kPorts[] = {"P0", "P1", "P2", "P3"};
    for (int pin = first; pin <= last; ++pin) {
        const CString name = CString(kPorts[pin / 8]) + FormatString(".%d", pin % 8);
        pages::AddMuxInput(positive, name, BYTE(pin - 8), 0, 9, 4);
        pages::AddMuxInput(negative, name, BYTE(pin - 8), 0, 9, 4);
    }
    pages::AddMuxInput(positive, "Temp Sensor", 0x1E, 0, 9, 4, "Temp Sensor Selected");
    pages::AddMuxInput(positive, "VDD", 0x1F, 0, 9, 4, "VDD Selected");
    pages::AddMuxInput(negative, "VREF", 0x1E, 0, 9, 4, "VREF Selected");
    pages::AddMuxInput(negative, "GND", 0x1F, 0, 9, 4, "GND Selected");
}

IMPLEMENT_FAMILY_CLASS(CAdc0PropPage, CAdc0Page, kAdc0, kContext)

} // namespace quenmar
