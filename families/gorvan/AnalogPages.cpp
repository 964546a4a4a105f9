#include "AnalogPages.h"

#include "Context.h"
#include "GorvanDocs.h"
#include "GorvanView.h"
#include "PeripheralCommand.h"
#include "ReferenceControlPage.h"

namespace gorvan {

using pages::CAdc0Page;
using pages::CComparatorPage;
using pages::CCurrentReferencePage;
using pages::CVoltageReferencePage;

namespace {

constexpr UINT kConfigurePortIO = 26012;

// Gorvan07 to Gorvan12 have the 12-bit and low-power modes.
bool HasExtendedModes(int deviceId) { return deviceId >= 0x1000080 && deviceId <= 0x1000085; }

// No Gorvan function starts on another SFR page: OK clears the prefix.
bool NeverPaged(int) { return false; }

// ---- ADC0 ---------------------------------------------------------------------------------------

// P0.0 to P2.6 at codes 0 to 22, the internal inputs at 27 to 31.
pages::AdcInputList AdcInputs(int) {
    return pages::PinsThenInternal(23, {"Temp Sensor", "VBAT", "Digital Supply Voltage", "VDD/DC+", "Ground"}, 27);
}

const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 25545,
    .targetBox = 26340,
    .fclkBox = 26341,
    .adc0cf = 1,
    .adc0cn = 2,
};

const pages::Adc0Binding kAdc0 = pages::BurstAdc0Binding({
    .dialogId = 25544,
    .enableAdc = 26159,
    .enable8Bit = 26157,
    .delayedTracking = 26160,
    .startRadios = {26171, 26172, 26173, 26174, 26175},
    .trackingHead = 26161,
    .trackingTail = 26162,
    .cnvstrStatus = 26195,
    .ad0scBox = 26165,
    .changeSar = 26164,
    .sarClockBox = 26163,
    .gainHalf = 26176,
    .gainOne = 26177,
    .inputList = 26061,
    .inputStatus = 26023,
    .configurePortIO = kConfigurePortIO,
    .configureInterrupts = 26166,
    .interruptText = 26167,
    .windowInterruptText = 26168,
    .greaterHigh = 26169,
    .greaterLow = 26170,
    .lessHigh = 26156,
    .lessLow = 26158,
    .enable12Bit = 26178,
    .lowPower = 26180,
    .enableBurst = 26051,
    .powerUpList = 25811,
    .trackList = 25814,
    .enableAccumulator = 26179,
    .repeatList = 25812,
    .shiftList = 25813,
    .inputs = AdcInputs,
    .extendedModes = HasExtendedModes,
    .legacyPaged = NeverPaged,
    .sar = &kCalculateSar,
});

void RunAdc(CDeviceView& view) {
    CADC0PropPage page;
    pages::RunAdc0Sheet(view, page, {kADC, kPortIO, kInterrupts});
}

// ---- Comparators --------------------------------------------------------------------------------

// Every part has the same lists.
const pages::ComparatorInputs& ComparatorInputs(bool, bool negative) { return pages::PairedPinInputs(negative); }

pages::ComparatorBinding Comparator(int n) {
    const bool first = n == 0;
    return {
        .dialogId = first ? 25542u : 25543u,
        .name = first ? "Comparator0" : "Comparator1",
        .signal = first ? "CP0" : "CP1",
        .regName = first ? "CPT0CN" : "CPT1CN",
        .control = first ? 0 : 3,
        .mux = first ? 1 : 4,
        .mode = first ? 2 : 5,
        .otherControl = first ? 3 : 0,
        .enable = 25982,
        .posHystFirst = 25984,
        .negHystFirst = 25988,
        .rising = 25992,
        .falling = 25993,
        .slider = 25995,
        .configureInterrupts = 25994,
        .configurePortIO = 26019,
        .positiveList = 26061,
        .negativeList = 26062,
        .positiveStatus = 26023,
        .negativeStatus = 26025,
        .interruptStatus = first ? 25983u : 25808u,
        .crossbarStatus = first ? 26015u : 25809u,
        .crossbarAltStatus = first ? 26017u : 25810u,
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

void RunComparators(CDeviceView& view) {
    CPeripheralCommand command(view, "Comparators");
    CComparator0PropPage page0;
    CComparator1PropPage page1;
    for (CComparatorPage* page : {static_cast<CComparatorPage*>(&page0), static_cast<CComparatorPage*>(&page1)}) {
        pages::BindComparatorPage(command, *page);
        command.AddPage(page);
    }
    command.Run({kComparators});
}

// ---- Current reference --------------------------------------------------------------------------

const pages::CurrentReferenceBinding kCurrentReference = {
    .dialogId = 25541,
    .source = 25944,
    .sink = 25945,
    .lowPower = 25948,
    .highCurrent = 25954,
    .valueBox = 25761,
    .currentBox = 25762,
    .currentUnit = 25763,
    .changeCurrent = 25965,
    .pinStatus = 26082,
    .configurePortIO = kConfigurePortIO,
    .enhancedGroup = 26265,
    .enhancedOn = 26266,
    .enhancedOff = 26267,
    .pwmGroup = 26268,
    .pwmLabel = 26269,
    .pwmSource = 26270,
    .valueDialogId = 25558,
    .targetBox = 25764,
    .targetGroup = "Target Reference Current",
};

void RunCurrentReference(CDeviceView& view) {
    CCurrentReference0PropPage page;
    pages::RunCurrentReferenceSheet(view, page, kIREF, kPortIO);
}

// ---- Voltage reference --------------------------------------------------------------------------

const pages::VoltageReferenceBinding kVoltageReference = {
    .dialogId = 25559,
    .referenceSelect = 25765,
    .referenceStatus = 26083,
    .groundPin = 25958,
    .agndPin = 25961,
    .agndStatus = 26087,
    .tempSensor = 25946,
    .configurePortIO = kConfigurePortIO,
    .precisionGroup = 26271,
    .precisionReference = 25950,
    .precisionStatus = 26085,
    .legacyPaged = NeverPaged,
};

void RunVoltageReference(CDeviceView& view) {
    pages::RunReferenceControlCommand<CVoltageReferencePropPage>(view, kVoltageRef, kPortIO);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Adc0Template(kAdc0, kPreview));
    module.AddDialog(pages::SarCalculatorTemplate(kCalculateSar));
    module.AddDialog(pages::ComparatorTemplate(kComparator0, kPreview));
    module.AddDialog(pages::ComparatorTemplate(kComparator1, kPreview));
    module.AddDialog(pages::CurrentReferenceTemplate(kCurrentReference, kPreview));
    module.AddDialog(pages::ReferenceCurrentTemplate(kCurrentReference));
    module.AddDialog(pages::VoltageReferenceTemplate(kVoltageReference, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_GORVAN_ADC, &RunAdc},
    {Registry(), ID_GORVAN_COMPARATORS, &RunComparators},
    {Registry(), ID_GORVAN_IREF, &RunCurrentReference},
    {Registry(), ID_GORVAN_VOLTAGE_REFERENCE, &RunVoltageReference},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR RunComparator0Sheet(Periph* comparators) {
    CComparator0PropPage page;
    return pages::RunComparatorSheet(page, comparators);
}

IMPLEMENT_FAMILY_CLASS(CADC0PropPage, CAdc0Page, kAdc0, kContext)

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)

IMPLEMENT_FAMILY_CLASS(CComparator1PropPage, CComparatorPage, kComparator1, kContext)

IMPLEMENT_FAMILY_CLASS(CCurrentReference0PropPage, CCurrentReferencePage, kCurrentReference, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageReferencePropPage, CVoltageReferencePage, kVoltageReference, kContext)

} // namespace gorvan
