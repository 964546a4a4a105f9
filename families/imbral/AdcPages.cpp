#include "AdcPages.h"

#include "Context.h"
#include "ImbralDocs.h"
#include "ImbralView.h"

namespace imbral {

using pages::CAdc0Page;

namespace {

// Port I/O record: P0MDIN..P4MDIN at 0-4, P0SKIP..P3SKIP at 10-13 (port 4 has no skip register).
constexpr int kP0Mdin = 0, kP0Skip = 10, kPortsWithSkip = 4;

// An entry of both lists: its positive and negative name (null: the same) and its code.
struct Input {
    const char* positive;
    const char* negative;
    BYTE code;
};

// Code 16 is not offered with port 4.
const Input kPort4Inputs[] = {
    {"P2.0", nullptr, 0},  {"P2.1", nullptr, 1},  {"P2.2", nullptr, 2},  {"P2.3", nullptr, 3},
    {"P2.5", nullptr, 4},  {"P2.6", nullptr, 5},  {"P3.0", nullptr, 6},  {"P3.1", nullptr, 7},
    {"P3.4", nullptr, 8},  {"P3.5", nullptr, 9},  {"P3.7", nullptr, 10}, {"P4.0", nullptr, 11},
    {"P4.3", nullptr, 12}, {"P4.4", nullptr, 13}, {"P4.5", nullptr, 14}, {"P4.6", nullptr, 15},
    {"P0.3", nullptr, 17}, {"P0.4", nullptr, 18}, {"P1.1", nullptr, 19}, {"P1.2", nullptr, 20},
    {"P1.0", nullptr, 21}, {"P1.3", nullptr, 22}, {"P1.6", nullptr, 23}, {"P1.7", nullptr, 24},
    {"P2.4", nullptr, 25}, {"P2.7", nullptr, 26}, {"P3.2", nullptr, 27}, {"P3.3", nullptr, 28},
    {"P3.6", nullptr, 29}, {"Temp Sensor", "VREF", 30}, {"VDD", "GND", 31}, {"P4.1", nullptr, 32},
    {"P4.2", nullptr, 33}, {"P4.7", nullptr, 34},
};

const Input kInputs[] = {
    {"P1.0", nullptr, 0},  {"P1.1", nullptr, 1},  {"P1.2", nullptr, 2},  {"P1.3", nullptr, 3},
    {"P1.4", nullptr, 4},  {"P1.5", nullptr, 5},  {"P1.6", nullptr, 6},  {"P1.7", nullptr, 7},
    {"P2.0", nullptr, 8},  {"P2.1", nullptr, 9},  {"P2.2", nullptr, 10}, {"P2.3", nullptr, 11},
    {"P2.4", nullptr, 12}, {"P2.5", nullptr, 13}, {"P2.6", nullptr, 14}, {"P2.7", nullptr, 15},
    {"P3.0", nullptr, 16}, {"P0.0", nullptr, 17}, {"P0.1", nullptr, 18}, {"P0.4", nullptr, 19},
    {"P0.5", nullptr, 20}, {"Temp Sensor", "VREF", 30}, {"VDD", "GND", 31},
};

// CNVSTR is P1.4 with port 4 and P0.6 without.
pages::Adc0Binding::CnvstrPin CnvstrPin(int deviceId) {
    if (HasPort4(deviceId))
        return {kP0Skip + 1, 0x10, "P1.4 is Skipped For CNVSTR: Configured Properly",
                "P1.4 is NOT Skipped For CNVSTR: NOT Configured Properly"};
    return {kP0Skip, 0x40, "P0.6 is Skipped For CNVSTR: Configured Properly",
            "P0.6 is NOT Skipped For CNVSTR: NOT Configured Properly"};
}

const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 21034,
    .targetBox = 21043,
    .fclkBox = 20601,
    .changeClock = 20603,
    .adc0cf = 2,
    .adc0cn = 3,
    .fclkLabel = "SYSCLK Frequency",
};

// ADC0 record: AMX0P, AMX0N, ADC0CF, ADC0CN, ADC0GTH, ADC0GTL, ADC0LTH, ADC0LTL.
const pages::Adc0Binding kAdc0 = {
    .dialogId = 21033,
    .enableAdc = 21040,
    .startRadios = {21054, 21055, 21057, 21056, 21061},
    .startTexts = {"write of '1' to AD0BUSY", "overflow of Timer 0", "overflow of Timer 2", "overflow of Timer 1",
                   "rising edge of external CNVSTR"},
    .cnvstrStatus = 21050,
    .ad0scBox = 21045,
    .changeSar = 21044,
    .sarClockBox = 21043,
    .inputList = 20671,
    .inputStatus = 20669,
    .configurePortIO = 20547,
    .configureInterrupts = 21046,
    .interruptText = 21047,
    .windowInterruptText = 21048,
    .greaterHigh = 21052,
    .greaterLow = 21053,
    .lessHigh = 21035,
    .lessLow = 21036,
    .adc0mx = 0,
    .adc0cf = 2,
    .adc0cn = 3,
    .adc0gth = 4,
    .adc0gtl = 5,
    .adc0lth = 6,
    .adc0ltl = 7,
    .registerCount = 8,
    .eightBitReg = -1,
    .eightBitMask = 0,
    .trackingReg = -1,
    .trackingMask = 0,
    .p0mdin = kP0Mdin,
    .p0skip = kP0Skip,
    .eie1 = 1,
    .inputs = nullptr,
    .sar = &kCalculateSar,
    .inputMask = 0x3F,
    .inputLabel = "Positive Input:",
    .leftJustify = 21051,
    .muxTables = FillAdcInputTables,
    .amx0n = 1,
    .negativeList = 20672,
    .negativeStatus = 20670,
    .modeText = 21049,
    .laterStartRadios = {21058, 21059, 21060},
    .laterStartTexts = {"overflow of Timer 3", "overflow of Timer 4", "overflow of Timer 5"},
    .lowPowerTrack = 21041,
    .leftJustifyReg = 2,
    .cnvstrPin = CnvstrPin,
};

void RunAdc(CDeviceView& view) {
    CAdc0PropPage page;
    pages::RunAdc0Sheet(view, page, {kADC, kPortIO, kInterrupts});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Adc0Template(kAdc0, kPreview));
    module.AddDialog(pages::SarCalculatorTemplate(kCalculateSar));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_IMBRAL_ADC, &RunAdc},
    {Registry(), &AddTemplates},
};

} // namespace

void FillAdcInputTables(int deviceId, pages::MuxInputTable& positive, pages::MuxInputTable& negative) {
    const bool port4 = HasPort4(deviceId);
    const Input* first = port4 ? std::begin(kPort4Inputs) : std::begin(kInputs);
    const Input* last = port4 ? std::end(kPort4Inputs) : std::end(kInputs);
    for (const Input* e = first; e != last; ++e) {
        pages::AddMuxInput(positive, e->positive, e->code, kP0Mdin, kP0Skip, kPortsWithSkip);
        pages::AddMuxInput(negative, e->negative ? e->negative : e->positive, e->code, kP0Mdin, kP0Skip, kPortsWithSkip);
    }
}

IMPLEMENT_FAMILY_CLASS(CAdc0PropPage, CAdc0Page, kAdc0, kContext)

} // namespace imbral
