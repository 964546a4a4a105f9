/*
 * Sets up the ADC, comparator, voltage reference and voltage regulator dialogs of the Rivask parts
 * on top of the shared page classes. Constant bindings hold the control ids, texts and register
 * positions; the same binding feeds both the dialog template and the page class, which keeps the
 * two in agreement. The registry entries connect menu commands to functions that create the pages
 * on the stack and run them. Two further functions open the Comparator0 and reference pages
 * directly on records passed by the caller.
 */
#include "AnalogPages.h"

#include "Context.h"
#include "PeripheralCommand.h"
#include "RivaskDocs.h"
#include "RivaskView.h"

namespace rivask {

using pages::CAdc0Page;
using pages::CComparatorPage;
using pages::CReferenceControlPage;
using pages::CSupplyFormPage;

namespace {

// Shared by the ADC and reference pages; the comparator pages have their own id for this button,
// 18163.
constexpr UINT kConfigurePortIO = 18259;

// P0.0 to P2.1 on the 24-pin parts, to P3.0 on the 32-pin parts; then the internal inputs. A pin
// Pp.b has code p * 8 + b.
pages::AdcInputList AdcInputs(int deviceId) { return pages::PinAndInternalInputs(PartIs24Pin(deviceId) ? 18 : 25); }

// The SAR clock comes from SYSCLK.
const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 18298,
    .targetBox = 18303,
    .fclkBox = 18269,
    .changeClock = 18270,
    .adc0cf = 1,
    .adc0cn = 2,
    .fclkLabel = "SYSCLK Frequency",
};

// P0SKIP is at position 8 of the Rivask port I/O record; the post-tracking and power-up lists
// have their own labels.
pages::Adc0Binding Adc0() {
    // The shared helper fills the binding from the ids and the members set below then replace its
    // values, so these assignments have to come after the call.
    pages::Adc0Binding b = pages::TrackedAdc0Binding({
    .dialogId = 18297,
    .enableAdc = 18299,
    .startRadios = {18308, 18309, 18311, 18310, 0},
    .cnvstrStatus = 18306,
    .ad0scBox = 18314,
    .changeSar = 18304,
    .sarClockBox = 18303,
    .inputList = 18302,
    .inputStatus = 18321,
    .configurePortIO = kConfigurePortIO,
    .configureInterrupts = 18305,
    .interruptText = 18319,
    .windowInterruptText = 18320,
    .greaterHigh = 18316,
    .greaterLow = 18315,
    .lessHigh = 18317,
    .lessLow = 18318,
    .enableBurst = 18300,
    .powerUpList = 18294,
    .repeatList = 18295,
    .inputs = AdcInputs,
    .sar = &kCalculateSar,
    .leftJustify = 18307,
    .trackingRadios = {18293, 18291, 18292}, // post (01b), pre (10b), dual (11b)
    .postTrackList = 18296,
    .biasText = 18312,
    .bufferText = 18313,
    .configureReference = 18322,
    });
    // The same position stands in the comparator and reference bindings. If P0SKIP moves within
    // the port I/O record, all three have to follow.
    b.p0skip = 8;
    b.postTrackLabel = "Post-Tracking time is equal to:";
    // The width belongs to the label text set just before; a longer text needs a larger value.
    b.postTrackLabelCx = 112;
    b.powerUpLabel = "Burst Power Up Time:";
    b.powerUpLabelCx = 76;
    return b;
}
const pages::Adc0Binding kAdc0 = Adc0();

// Twelve pins per list and "NONE"; on the 24-pin parts the first nine.
const pages::ComparatorInputs& ComparatorInputs(bool smallPackage, bool negative) {
    using pages::PinPairInputs;
    // Built on the first call and kept for the life of the program, which is what allows returning
    // a reference. The first index is the package, the second the polarity: a 24-pin part asking
    // for positive inputs gets lists[1][0], the nine pins of PinPairInputs(false, 9).
    static const pages::ComparatorInputs lists[2][2] = {{PinPairInputs(false, 12), PinPairInputs(true, 12)},
                                                        {PinPairInputs(false, 9), PinPairInputs(true, 9)}};
    return lists[smallPackage ? 1 : 0][negative ? 1 : 0];
}

// Both pages share the control ids; the registers, texts and status boxes are per comparator.
pages::ComparatorBinding ComparatorBinding(int n) {
    // 0 selects Comparator0; any other value gives the set of Comparator1.
    const bool first = n == 0;
    // The first comparator has positions 0 to 2 of the record and the second 3 to 5, and
    // otherControl points at the control register of the other one. Crossbar bits are 0x10 and
    // 0x20 against 0x40 and 0x80. The u suffixes and BYTE casts are needed because braces forbid
    // narrowing, and a choice made at run time is not a constant.
    return {
        .dialogId = first ? 18144u : 18145u,
        .name = first ? "Comparator0" : "Comparator1",
        .signal = first ? "CP0" : "CP1",
        .regName = first ? "CPT0CN" : "CPT1CN",
        .control = first ? 0 : 3,
        .mux = first ? 1 : 4,
        .mode = first ? 2 : 5,
        .otherControl = first ? 3 : 0,
        .enable = 18147,
        .posHystFirst = 18149,
        .negHystFirst = 18153,
        .rising = 18157,
        .falling = 18158,
        .slider = 18160,
        .configureInterrupts = 18159,
        .configurePortIO = 18163,
        .positiveList = 18166,
        .negativeList = 18167,
        .positiveStatus = 18164,
        .negativeStatus = 18165,
        .interruptStatus = first ? 18148u : 18140u,
        .crossbarStatus = first ? 18161u : 18141u,
        .crossbarAltStatus = first ? 18162u : 18142u,
        .interruptBit = BYTE(first ? 0x10 : 0x20),
        .crossbarBit = BYTE(first ? 0x10 : 0x40),
        .crossbarAltBit = BYTE(first ? 0x20 : 0x80),
        .lastPin = 23,
        .inputs = nullptr,
        .entryOfCode = nullptr,
        .eie1 = 1,
        .p0mdin = 0,
        .p0skip = 8,
        .xbr0 = 12,
        .listsInTemplate = true,
        .packageInputs = &ComparatorInputs,
    };
}

const pages::ComparatorBinding kComparator0 = ComparatorBinding(0);
const pages::ComparatorBinding kComparator1 = ComparatorBinding(1);

// The VREF pin P0.0: P0MDIN at 0, P0SKIP at 8.
const pages::ReferenceControlBinding kReferenceControl = {
    .dialogId = 18062,
    .vrefPin = 18063,
    .vdd = 18064,
    .pinStatus = 18077,
    .configurePortIO = kConfigurePortIO,
    .zeroTcAuto = 18068,
    .zeroTcOn = 18069,
    .lowLevel = 18073,
    .highLevel = 18074,
    .tempSensor = 18065,
    .bias = 18066,
    .buffer = 18071,
    .lowLevelText = "1.5V",
    .highLevelText = "2.2V",
    .pinName = "P0.0",
    .initialStatus = "P0.0 is Digital and Not Skipped for VREF: NOT Configured Properly",
    .pinSkip = 8,
};

const pages::SupplyFormBinding kVoltageRegulator = pages::RegulatorForm(18078, 18079, 18080, 18081);

// Without a document the answer is false, which selects the twelve-pin lists.
bool SmallPackage(CDeviceDocument* doc) { return doc && PartIs24Pin(doc->deviceId); }

void RunAdc(CDeviceView& view) {
    CADC0PropPage page;
    pages::RunAdc0Sheet(view, page, {kADC, kPortIO, kInterrupts, kVoltageRef});
}

void RunComparators(CDeviceView& view) {
    CPeripheralCommand command(view, "Comparators");
    const BOOL small = SmallPackage(command.Document());
    CComparator0PropPage page0;
    CComparator1PropPage page1;
    // The casts give both list elements one type; pointers to two different classes would not let
    // the loop deduce it.
    for (CComparatorPage* page : {static_cast<CComparatorPage*>(&page0), static_cast<CComparatorPage*>(&page1)}) {
        pages::BindComparatorPage(command, *page);
        // Set before Run, because the package decides which input lists the page offers.
        page->smallPackage = small;
        command.AddPage(page);
    }
    // Both pages live in this function, so they outlast the run of the sheet that refers to them.
    command.Run({kComparators});
}

void RunVoltageReference(CDeviceView& view) {
    pages::RunReferenceControlCommand<CVoltageRefPropPage>(view, kVoltageRef, kPortIO);
}

void RunVoltageRegulator(CDeviceView& view) {
    pages::RunSupplyFormCommand<CVoltageRegPropPage>(view, "Voltage Regulator", kVoltageReg);
}

// The SAR calculator is the one template built without a code preview.
void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Adc0Template(kAdc0, kPreview));
    module.AddDialog(pages::SarCalculatorTemplate(kCalculateSar));
    module.AddDialog(pages::ComparatorTemplate(kComparator0, kPreview));
    module.AddDialog(pages::ComparatorTemplate(kComparator1, kPreview));
    module.AddDialog(pages::ReferenceControlTemplate(kReferenceControl, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kVoltageRegulator, kPreview));
}

// Stands after the bindings because objects in one source file are initialized in order of
// definition, so the bindings that AddTemplates reads are ready by then. The last entry has no
// command and supplies the templates alone.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_RIVASK_ADC, &RunAdc},
    {Registry(), ID_RIVASK_COMPARATORS, &RunComparators},
    {Registry(), ID_RIVASK_VOLTAGE_REFERENCE, &RunVoltageReference},
    {Registry(), ID_RIVASK_VOLTAGE_REGULATOR, &RunVoltageRegulator},
    {Registry(), &AddTemplates},
};

} // namespace

// Ties the page class to the same binding that its template is built from. Pairing a class with
// another binding would make it look for controls its dialog may not have.
IMPLEMENT_FAMILY_CLASS(CADC0PropPage, CAdc0Page, kAdc0, kContext)

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)

IMPLEMENT_FAMILY_CLASS(CComparator1PropPage, CComparatorPage, kComparator1, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage, kReferenceControl, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageRegPropPage, CSupplyFormPage, kVoltageRegulator, kContext)

INT_PTR RunComparator0Sheet(Periph* comparators) {
    CComparator0PropPage page;
    // No view is passed in here, so the document comes from the page helper. With none available
    // the page gets the larger package's lists.
    page.smallPackage = SmallPackage(CRegisterPageHelper::GetDeviceDocument());
    return pages::RunComparatorSheet(page, comparators);
}

INT_PTR RunReferenceControl(Periph* reference, Periph* portIO) {
    CVoltageRefPropPage page;
    return pages::RunReferenceControlSheet(page, reference, portIO, kVoltageRef);
}

} // namespace rivask
