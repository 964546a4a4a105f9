#include "AdcPages.h"

#include "Context.h"
#include "TarvenDocs.h"
#include "TarvenView.h"

namespace tarven {

using pages::CAdc0Page;

namespace {

// Port I/O: PnMDIN at 0-3, PnSKIP at 8-10 (none for port 3).
constexpr int kP0Mdin = 0, kP0Skip = 8, kPortsWithSkip = 3;

// CNVSTR is P1.4 on every part.
pages::Adc0Binding::CnvstrPin CnvstrPin(int) {
    return {kP0Skip + 1, 0x10, "P1.4 is Skipped For CNVSTR: Configured Properly",
            "P1.4 is NOT Skipped For CNVSTR: NOT Configured Properly"};
}

const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 21555,
    .targetBox = 21725,
    .fclkBox = 21641,
    .changeClock = 21648,
    .adc0cf = 1,
    .adc0cn = 2,
    .fclkLabel = "SYSCLK Frequency",
};

// Low power track mode sets the tracking texts and the CNVSTR radio's.
const pages::Adc0Binding::CnvstrTexts kTrackTexts = {"when CNVSTR is logic low (conversion on rising edge)",
                                                     "on rising edge of CNVSTR"};

// AMX0P 0, ADC0CF 1, ADC0CN 2, the window registers 3-6. The multiplexer has no negative input,
// so the page has neither a negative list nor a mode text.
pages::Adc0Binding Adc0() {
    pages::Adc0Binding b = pages::SingleCrossbarAdc0Binding({
        .dialogId = 21554,
        .enableAdc = 21718,
        .startRadios = {21739, 21740, 21742, 21741, 21744},
        .startTexts = {"every write of '1' to AD0BUSY", "on overflow of Timer 0", "on overflow of Timer 2",
                       "on overflow of Timer 1", "on rising edge of CNVSTR"},
        .trackingHead = 21723,
        .trackingTail = 21724,
        .cnvstrStatus = 21735,
        .ad0scBox = 21729,
        .changeSar = 21727,
        .sarClockBox = 21725,
        .inputList = 21894,
        .inputStatus = 21891,
        .configurePortIO = 21711,
        .configureInterrupts = 21731,
        .interruptText = 21732,
        .windowInterruptText = 21733,
        .greaterHigh = 21737,
        .greaterLow = 21738,
        .lessHigh = 21608,
        .lessLow = 21610,
        .sar = &kCalculateSar,
        .inputMask = 0x1F,
        .leftJustify = 21736,
        .muxTables = FillAdcInputTables,
        .laterStartRadios = {21743},
        .laterStartTexts = {"on overflow of Timer 3"},
        .lowPowerTrack = 21721,
        .cnvstrPin = CnvstrPin,
        .lowPowerTrackTexts = &kTrackTexts,
    });
    b.amx0n = -1;
    b.adc0cf = b.leftJustifyReg = 1;
    b.adc0cn = 2;
    b.adc0gth = 3;
    b.adc0gtl = 4;
    b.adc0lth = 5;
    b.adc0ltl = 6;
    b.registerCount = 7;
    b.p0skip = kP0Skip;
    return b;
}
const pages::Adc0Binding kAdc0 = Adc0();

void AddTemplates(CResourceModule& module) { pages::AddAdc0Templates(module, kAdc0, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_TARVEN_ADC, &pages::RunAdc0Command<CAdc0PropPage, kADC, kPortIO, kInterrupts>},
    {Registry(), &AddTemplates},
};

} // namespace

void FillAdcInputTables(int, pages::MuxInputTable& positive, pages::MuxInputTable&) {
    static const struct {
        const char* name;
        BYTE code;
    } kInputs[] = {{"P1.0", 0x00}, {"P1.1", 0x01}, {"P1.2", 0x02}, {"P1.3", 0x03}, {"P1.4", 0x04}, {"P1.5", 0x05},
                   {"P1.6", 0x06}, {"P1.7", 0x07}, {"P2.0", 0x08}, {"P2.1", 0x09}, {"P2.2", 0x0A}, {"P2.3", 0x0B},
                   {"P2.4", 0x0C}, {"P2.5", 0x0D}, {"P2.6", 0x0E}, {"P2.7", 0x0F}, {"P0.0", 0x11}, {"P0.1", 0x12},
                   {"P0.4", 0x13}, {"P0.5", 0x14}, {"Temp Sensor", 0x1E}, {"VDD", 0x1F}};
    for (const auto& e : kInputs) pages::AddMuxInput(positive, e.name, e.code, kP0Mdin, kP0Skip, kPortsWithSkip);
}

IMPLEMENT_FAMILY_CLASS(CAdc0PropPage, CAdc0Page, kAdc0, kContext)

} // namespace tarven
