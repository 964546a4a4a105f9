/*
 * Binds the shared ADC0 page engine to this family's control ids, register positions and input
 * lists. Binding() fills one record during static initialisation, and the page class, the dialog
 * templates and the menu command all work from it. The register positions in that record must
 * agree with the lists InitADC and InitInterrupts build.
 */
#include "AdcPages.h"

#include "Context.h"
#include "LorvinDocs.h"
#include "LorvinView.h"

namespace lorvin {

using pages::CAdc0Page;

namespace {

// The pins of the package (24: all 16, 20: P0.0-P1.6, 16: P0.0-P1.3), then the internal inputs
// at 0x10 on. Device id 0 is the dialog template's list.
pages::AdcInputList AdcInputs(int deviceId) {
    // Device 0x1000091 has 20 pins and so gets 15 pin inputs, P0.0 to P1.6. A count other than 24
    // or 20 falls through to 12.
    const int pins = deviceId ? PackagePins(deviceId) : 24;
    return pages::PinsThenInternal(pins == 24 ? 16 : pins == 20 ? 15 : 12, {"Temp Sensor", "LDO", "VDD", "GND"}, 0x10);
}

// No part switches SFR pages: OK empties the prefixes.
bool NotPaged(int) { return false; }

// The target box is the same control as sarClockBox on the main page, 26795. Positions 1 and 2 are
// ADC0CF and ADC0CN0 in the record InitADC builds.
const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 26519,
    .targetBox = 26795,
    .fclkBox = 26692,
    .changeClock = 26698,
    .adc0cf = 1,
    .adc0cn = 2,
    .fclkLabel = "SYSCLK Frequency",
    .clockOnTop = true,
};

pages::Adc0Binding Binding() {
    pages::Adc0Binding b = pages::BurstAdc0Binding({
        .dialogId = 26518,
        .enableAdc = 26789,
        .enable8Bit = 26604,
        .delayedTracking = 26605,
        .startRadios = {26806, 26807, 26808, 26809, 26810},
        .trackingHead = 26791,
        .trackingTail = 26792,
        .cnvstrStatus = 26802,
        .ad0scBox = 26797,
        .changeSar = 26796,
        .sarClockBox = 26795,
        .gainHalf = 26606,
        .gainOne = 26607,
        .inputList = 26793,
        .inputStatus = 26787,
        .configurePortIO = 26781,
        .configureInterrupts = 26798,
        .interruptText = 26799,
        .windowInterruptText = 26800,
        .greaterHigh = 26804,
        .greaterLow = 26805,
        .lessHigh = 26663,
        .lessLow = 26665,
        .enable12Bit = 26608,
        .lowPower = 26610,
        .enableBurst = 26790,
        .powerUpList = 26600,
        .trackList = 26603,
        .enableAccumulator = 26609,
        .repeatList = 26601,
        .shiftList = 26602,
        .inputs = AdcInputs,
        .legacyPaged = NotPaged,
        .sar = &kCalculateSar,
        .pinCount = 16,
        .pagingTexts = false,
        .lowPowerMask = 0x10,
        .commonModeBuffer = 27121,
        .muxRefLowPower = 27136,
        .biasPowerList = 27137,
    });
    // ADC0CN1 at 3 moves the rest of the record along.
    b.adc0cn1 = 3;
    // These numbers are places in InitADC's list, counted from ADC0MX at 0, so ADC0AC is 4 and
    // ADC0LTL is 10. A register added to or moved in that list needs the same change here, or the
    // page would edit its neighbour.
    b.adc0ac = 4;
    b.adc0tk = 5;
    b.adc0pwr = 6;
    b.adc0gth = 7;
    b.adc0gtl = 8;
    b.adc0lth = 9;
    b.adc0ltl = 10;
    b.registerCount = 11;
    // This one indexes the interrupts record, not the ADC's: IE 0, IP 1, EIE1 2.
    b.eie1 = 2;
    b.eightBitSetsLowWindow = false;
    b.groupPerFunction = true;
    return b;
}

const pages::Adc0Binding kAdc0 = Binding();

void AddTemplates(CResourceModule& module) { pages::AddAdc0Templates(module, kAdc0, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_LORVIN_ADC, &pages::RunAdc0Command<CADC0PropPage, kADC, kPortIO, kInterrupts>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CADC0PropPage, CAdc0Page, kAdc0, kContext)

} // namespace lorvin
