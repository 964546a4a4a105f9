/*
 * Fits the shared ADC, comparator, current reference and voltage reference pages to the Jorvek
 * family. Constant bindings hold the dialog and control ids, register positions and part rules.
 * Each binding feeds both the dialog template and the page class, which keeps the ids of the two
 * in step. While the module loads, the table near the end enters the menu commands and the
 * template builder in the family's registry. A command then runs a small function that hands the
 * view, its page and the needed peripheral records to shared sheet code.
 */
#include "AnalogPages.h"

#include "Context.h"
#include "JorvekDocs.h"
#include "JorvekView.h"
#include "PeripheralCommand.h"
#include "ReferenceControlPage.h"

namespace jorvek {

using pages::CAdc0Page;
using pages::CComparatorPage;
using pages::CCurrentReferencePage;
using pages::CVoltageReferencePage;

namespace {

// Shared by the ADC, current reference and voltage reference dialogs; the comparator dialogs use
// 24349 for their button.
constexpr UINT kConfigurePortIO = 24342;

// Jorvek08, Jorvek10 and Jorvek12 have the 12-bit and low-power modes.
bool HasExtendedModes(int deviceId) {
    // The ids are compared one by one, so a part added to the family goes without these modes
    // until its id is added here.
    return deviceId == 0x1000031 || deviceId == 0x1000033 || deviceId == 0x1000035;
}

// ---- ADC0 ---------------------------------------------------------------------------------------

// P0.0 to P2.6 at codes 0 to 22, the internal inputs at 27 to 31.
pages::AdcInputList AdcInputs(int) {
    // The first 23 codes are pins, so code 22 is P2.6 (2 * 8 + 6). The names then count up from 27
    // in list order: Temp Sensor is 27, VBAT 28 and Ground 31, which means that reordering them
    // changes the code each one selects. Codes 23 to 26 get no entry. The device id is ignored, as
    // the list is the same for every part.
    return pages::PinsThenInternal(23, {"Temp Sensor", "VBAT", "Digital Supply Voltage", "VDD/DC+", "Ground"}, 27);
}

// Its target box has the same id, 24491, as the SAR clock box of the ADC page. That is no clash,
// since the two stand in different dialogs.
const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 24509,
    .targetBox = 24491,
    .fclkBox = 24217,
    .changeClock = 24221,
    .adc0cf = 1,
    .adc0cn = 2,
    .burstMode = true,
};

// What depends on the part is given as functions, not values, because this one binding serves all
// parts. The calculator is held by address, so it has to be an object that lives as long as the
// module.
const pages::Adc0Binding kAdc0 = pages::BurstAdc0Binding({
    .dialogId = 24506,
    .enableAdc = 24487,
    .enable8Bit = 24485,
    .delayedTracking = 24488,
    .startRadios = {24499, 24500, 24501, 24502, 24503},
    .trackingHead = 24489,
    .trackingTail = 24490,
    .cnvstrStatus = 24541,
    .ad0scBox = 24493,
    .changeSar = 24492,
    .sarClockBox = 24491,
    .gainHalf = 24504,
    .gainOne = 24505,
    .inputList = 24390,
    .inputStatus = 24353,
    .configurePortIO = kConfigurePortIO,
    .configureInterrupts = 24494,
    .interruptText = 24495,
    .windowInterruptText = 24496,
    .greaterHigh = 24497,
    .greaterLow = 24498,
    .lessHigh = 24484,
    .lessLow = 24486,
    .enable12Bit = 24507,
    .lowPower = 24510,
    .enableBurst = 24381,
    .powerUpList = 24129,
    .trackList = 24133,
    .enableAccumulator = 24508,
    .repeatList = 24130,
    .shiftList = 24132,
    .inputs = AdcInputs,
    .extendedModes = HasExtendedModes,
    .sar = &kCalculateSar,
    .trackTimeInverted = false,
});

// The page lives on the stack and is gone when this returns, so nothing may keep a pointer to it.
// The port and interrupt records are passed along with the ADC's own because the page also has an
// input status and interrupt texts.
void RunAdc(CDeviceView& view) {
    CADC0PropPage page;
    pages::RunAdc0Sheet(view, page, {kADC, kPortIO, kInterrupts});
}

// ---- Comparators --------------------------------------------------------------------------------

// One package: the same lists on every part.
const pages::ComparatorInputs& ComparatorInputs(bool, bool negative) { return pages::PairedPinInputs(negative); }

// Builds the binding for comparator 0 or 1; any n other than 0 gives Comparator1. The registers
// lie in threes, control, mux and mode, at 0 to 2 and 3 to 5, and otherControl points at the other
// comparator's control register: 3 for the first, 0 for the second. Most control ids are the same
// for both, as each has a dialog of its own.
pages::ComparatorBinding Comparator(int n) {
    const bool first = n == 0;
    // A choice made by first is not a constant expression, so the u suffixes and BYTE casts are
    // needed: inside braces an int would not convert to a narrower or unsigned field.
    return {
        .dialogId = first ? 24143u : 24144u,
        .name = first ? "Comparator0" : "Comparator1",
        .signal = first ? "CP0" : "CP1",
        .regName = first ? "CPT0CN" : "CPT1CN",
        .control = first ? 0 : 3,
        .mux = first ? 1 : 4,
        .mode = first ? 2 : 5,
        .otherControl = first ? 3 : 0,
        .enable = 24312,
        .posHystFirst = 24314,
        .negHystFirst = 24318,
        .rising = 24322,
        .falling = 24323,
        .slider = 24325,
        .configureInterrupts = 24324,
        .configurePortIO = 24349,
        .positiveList = 24390,
        .negativeList = 24391,
        .positiveStatus = 24353,
        .negativeStatus = 24355,
        .interruptStatus = first ? 24313u : 24121u,
        .crossbarStatus = first ? 24345u : 24123u,
        .crossbarAltStatus = first ? 24347u : 24124u,
        .interruptBit = BYTE(first ? 0x20 : 0x40),
        .crossbarBit = BYTE(first ? 0x10 : 0x40),
        .crossbarAltBit = BYTE(first ? 0x20 : 0x80),
        .lastPin = 22,
        .inputs = nullptr,
        .entryOfCode = nullptr,
        .listsInTemplate = true,
        .packageInputs = &ComparatorInputs,
    };
}

const pages::ComparatorBinding kComparator0 = Comparator(0);
const pages::ComparatorBinding kComparator1 = Comparator(1);

// Shows both comparators as two pages of one sheet, in the order of the list. RunComparator0Sheet
// below opens the first alone.
void RunComparators(CDeviceView& view) {
    CComparator0PropPage page0;
    CComparator1PropPage page1;
    pages::RunComparatorPages(view, "Comparators", {&page0, &page1});
}

// ---- Current reference --------------------------------------------------------------------------

// No enhanced mode or PWM source on this family: those groups are left out of the dialog.
const pages::CurrentReferenceBinding kCurrentReference = {
    .dialogId = 24142,
    .source = 24274,
    .sink = 24275,
    .lowPower = 24278,
    .highCurrent = 24284,
    .valueBox = 24065,
    .currentBox = 24066,
    .currentUnit = 24067,
    .changeCurrent = 24295,
    .pinStatus = 24411,
    .configurePortIO = kConfigurePortIO,
    .enhancedGroup = 0,
    .enhancedOn = 0,
    .enhancedOff = 0,
    .pwmGroup = 0,
    .pwmLabel = 0,
    .pwmSource = 0,
    .valueDialogId = 24533,
    .targetBox = 24068,
    .targetGroup = "Target Reference Current",
};

void RunCurrentReference(CDeviceView& view) {
    CCurrentReference0PropPage page;
    pages::RunCurrentReferenceSheet(view, page, kIREF, kPortIO);
}

// ---- Voltage reference --------------------------------------------------------------------------

const pages::VoltageReferenceBinding kVoltageReference = {
    .dialogId = 24534,
    .referenceSelect = 24069,
    .referenceStatus = 24412,
    .groundPin = 24288,
    .agndPin = 24291,
    .agndStatus = 24416,
    .tempSensor = 24276,
    .configurePortIO = kConfigurePortIO,
    .precisionReference = 24280,
    .precisionStatus = 24414,
};

// The page class is passed as a template argument, so unlike the other commands no page is created
// here.
void RunVoltageReference(CDeviceView& view) {
    pages::RunReferenceControlCommand<CVoltageReferencePropPage>(view, kVoltageRef, kPortIO);
}

// The five property pages are built with the code preview, the two calculators without it. The
// current reference binding describes two dialogs, its page and the one for the target current,
// and so is used twice.
void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Adc0Template(kAdc0, kPreview));
    module.AddDialog(pages::SarCalculatorTemplate(kCalculateSar));
    module.AddDialog(pages::ComparatorTemplate(kComparator0, kPreview));
    module.AddDialog(pages::ComparatorTemplate(kComparator1, kPreview));
    module.AddDialog(pages::CurrentReferenceTemplate(kCurrentReference, kPreview));
    module.AddDialog(pages::ReferenceCurrentTemplate(kCurrentReference));
    module.AddDialog(pages::VoltageReferenceTemplate(kVoltageReference, kPreview));
}

// These entries are constructed during static initialization. They must stay below the bindings,
// which are set up in order of definition within this unit. A new page needs a command entry here,
// a template in AddTemplates and a class line at the end.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_JORVEK_ADC, &RunAdc},
    {Registry(), ID_JORVEK_COMPARATORS, &RunComparators},
    {Registry(), ID_JORVEK_IREF, &RunCurrentReference},
    {Registry(), ID_JORVEK_VOLTAGE_REFERENCE, &RunVoltageReference},
    {Registry(), &AddTemplates},
};

} // namespace

// Stands outside the unnamed namespace so that other code can call it. It works on the record it
// is given and needs no view, and it returns the sheet's result to the caller.
INT_PTR RunComparator0Sheet(Periph* comparators) {
    CComparator0PropPage page;
    return pages::RunComparatorSheet(page, comparators);
}

// Each line joins a page class to its shared base, its binding and the family context. The binding
// named here must be the one its template was built from, or the page would look for controls its
// dialog does not have.
IMPLEMENT_FAMILY_CLASS(CADC0PropPage, CAdc0Page, kAdc0, kContext)

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)

IMPLEMENT_FAMILY_CLASS(CComparator1PropPage, CComparatorPage, kComparator1, kContext)

IMPLEMENT_FAMILY_CLASS(CCurrentReference0PropPage, CCurrentReferencePage, kCurrentReference, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageReferencePropPage, CVoltageReferencePage, kVoltageReference, kContext)

} // namespace jorvek
