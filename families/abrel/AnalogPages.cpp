/*
 * Describes the analog dialogs as tables of control ids and callbacks, and binds the shared page
 * classes to them. A binding is used twice, once by the page class and once by the template that
 * draws the dialog, so the two agree on the ids. The parts differ through callbacks that take the
 * device id: input lists, extra modes, precision reference and legacy paging. AddAnalogTemplates
 * registers the resulting dialogs with the resource module.
 */
#include "AnalogPages.h"

#include "PageCommon.h"
#include "DeviceDlg.h"
#include "Host.h"

#include "AbrelDocs.h"
#include "Context.h"
#include "ComparatorPages.h"
#include "CrossbarPages.h"

#include <algorithm>

namespace abrel {

using pages::CAdc0Page;
using pages::CVoltageReferencePage;
using pages::CCurrentReferencePage;

namespace {

// The three page bindings share this id for their button that leads to the port I/O settings.
constexpr int kConfigurePortIO = 23545;

// ---- ADC0 ---------------------------------------------------------------------------------------

const std::vector<CString>& ResourceInputs() {
    // Built on the first call and then kept, so callers may hold the reference; a caller that
    // wants a shorter list must copy it.
    static const std::vector<CString> list = [] {
        std::vector<CString> l;
        // The 23 pins run from P0.0 to P2.6. For example, n = 10 gives port 1, bit 2.
        for (int n = 0; n < 23; ++n) l.push_back(FormatString("P%d.%d", n / 8, n % 8));
        for (const char* s : {"Temp Sensor", "VBAT", "Digital Supply Voltage", "VDD/DC+", "Ground"}) l.push_back(s);
        return l;
    }();
    return list;
}

// Fifteen names that must stay in step with the small-part branch of AdcInputCodes. "VDD/DC+"
// appears twice because codes 28 and 30 both select it.
const std::vector<CString> kSmallAbrelInputs = {"P0.1", "P0.2", "P0.3", "P0.4", "P0.5",
                                                "P0.6", "P0.7", "P1.2", "P1.3", "P1.4",
                                                "Temp Sensor", "VDD/DC+", "Digital Supply Voltage", "VDD/DC+",
                                                "Ground"};
// Twenty names in the order of the Brisko codes. The jump from P0.7 to P1.4 is the jump from code
// 7 to code 12, and "VBAT" stands for both 28 and 30.
const std::vector<CString> kBriskoInputs = {"P0.1", "P0.2", "P0.3", "P0.4", "P0.5", "P0.6", "P0.7",
                                            "P1.4", "P1.5", "P1.6", "P1.7", "P2.0", "P2.1", "P2.2",
                                            "P2.3", "Temp Sensor", "VBAT", "Digital Supply Voltage", "VBAT",
                                            "Ground"};

// The input list of the dialog, shortened on the 221/223 parts, or a part group's own list.
pages::AdcInputList AdcInputs(int id) {
    std::vector<CString> names;
    if (id == 221 || id == 223) {
        // Assignment copies the shared list, so the erase below does not touch it.
        names = ResourceInputs();
        // Drops entries 15 to 22, that is P1.7 to P2.6. Fifteen pins and the five internal sources
        // remain, which are the 20 entries AdcInputCodes gives for these ids.
        names.erase(names.begin() + 15, names.begin() + 23);
    } else {
        names = IsSmallAbrelId(id) ? kSmallAbrelInputs : IsBriskoId(id) ? kBriskoInputs : ResourceInputs();
    }
    // Names and codes are matched by index, so both lists must have the same length and order;
    // change a list here and in AdcInputCodes together.
    return {std::move(names), analog::AdcInputCodes(id)};
}

const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 23078,
    .targetBox = 23694,
    .fclkBox = 23420,
    .changeClock = 23424,
    .adc0cf = 1,
    .adc0cn = 2,
    .burstMode = true,
};

// The clock box 23694 has the same id as the target box of the calculator; that works because
// control ids need to be unique within one dialog only. The extended modes are limited to ids 231
// and 233, and the input list is asked for by device id through AdcInputs.
const pages::Adc0Binding kAdc0 = pages::BurstAdc0Binding({
    .dialogId = 23077,
    .enableAdc = 23690,
    .enable8Bit = 23688,
    .delayedTracking = 23691,
    .startRadios = {23702, 23703, 23704, 23705, 23706},
    .trackingHead = 23692,
    .trackingTail = 23693,
    .cnvstrStatus = 23726,
    .ad0scBox = 23696,
    .changeSar = 23695,
    .sarClockBox = 23694,
    .gainHalf = 23707,
    .gainOne = 23708,
    .inputList = 23593,
    .inputStatus = 23556,
    .configurePortIO = kConfigurePortIO,
    .configureInterrupts = 23697,
    .interruptText = 23698,
    .windowInterruptText = 23699,
    .greaterHigh = 23700,
    .greaterLow = 23701,
    .lessHigh = 23687,
    .lessLow = 23689,
    .enable12Bit = 23709,
    .lowPower = 23711,
    .enableBurst = 23584,
    .powerUpList = 23344,
    .trackList = 23347,
    .enableAccumulator = 23710,
    .repeatList = 23345,
    .shiftList = 23346,
    .inputs = AdcInputs,
    .extendedModes = [](int id) { return id == 231 || id == 233; },
    .legacyPaged = IsBriskoId,
    .sar = &kCalculateSar,
});

// ---- Voltage reference --------------------------------------------------------------------------

constexpr int kRef0cn = 0;
constexpr int kReferenceSelect = 23298, kPrecisionReference = 23483, kGroundPin = 23491, kAgndPin = 23494;
constexpr int kTempSensor = 23479, kPrecisionGroup = 23802, kPrecisionStatus = 23617, kReferenceStatus = 23615;
constexpr int kAgndStatus = 23619;

// The precision reference controls and legacy paging exclude each other here: Brisko parts have
// the paging, the others the precision reference.
const pages::VoltageReferenceBinding kVoltageReference = {
    .dialogId = 23092,
    .referenceSelect = kReferenceSelect,
    .referenceStatus = kReferenceStatus,
    .groundPin = kGroundPin,
    .agndPin = kAgndPin,
    .agndStatus = kAgndStatus,
    .tempSensor = kTempSensor,
    .configurePortIO = kConfigurePortIO,
    .precisionGroup = kPrecisionGroup,
    .precisionReference = kPrecisionReference,
    .precisionStatus = kPrecisionStatus,
    .ref0cn = kRef0cn,
    .hasPrecision = [](int id) { return !IsBriskoId(id); },
    .legacyPaged = IsBriskoId,
};

// ---- Current reference --------------------------------------------------------------------------

const pages::CurrentReferenceBinding kCurrentReference = {
    .dialogId = 23074,
    .source = 23477,
    .sink = 23478,
    .lowPower = 23481,
    .highCurrent = 23487,
    .valueBox = 23294,
    .currentBox = 23295,
    .currentUnit = 23296,
    .changeCurrent = 23498,
    .pinStatus = 23614,
    .configurePortIO = kConfigurePortIO,
    .enhancedGroup = 23796,
    .enhancedOn = 23797,
    .enhancedOff = 23798,
    .pwmGroup = 23799,
    .pwmLabel = 23801,
    .pwmSource = 23800,
    .valueDialogId = 23091,
    .targetBox = 23297,
    .targetGroup = "Target Current",
    .hasEnhanced = IsBriskoId,
    .legacyPaged = IsBriskoId,
};

} // namespace

// =============================================================================================
// Arithmetic

namespace analog {

std::vector<int> AdcInputCodes(int deviceId) {
    std::vector<int> codes;
    if (deviceId == 221 || deviceId == 223) {
        // The first 15 codes equal their index; the internal sources then start at 27, so entry 15
        // gives 15 + 12 = 27 and entry 19 gives 31.
        for (int i = 0; i < 20; ++i) codes.push_back(i < 15 ? i : i + 12);
    } else if (IsSmallAbrelId(deviceId)) {
        // Entries 0 to 6 give codes 1 to 7 (P0.1 to P0.7), entries 7 to 9 give 10 to 12 (P1.2 to
        // P1.4) and entries 10 to 14 give 27 to 31.
        for (int i = 0; i < 15; ++i) codes.push_back(i < 7 ? i + 1 : i < 10 ? i + 3 : i + 17);
    } else if (IsBriskoId(deviceId)) {
        // Entry 7 is P1.4 with code 12 and entry 14 is P2.3 with code 19; the five internal
        // sources follow from 27.
        for (int i = 0; i < 20; ++i) codes.push_back(i < 7 ? i + 1 : i < 15 ? i + 5 : i + 12);
    } else {
        // Full list, also used for ids that match no group: codes 0 to 22 for the pins, then entry
        // 23 jumps to 27, leaving 23 to 26 unused.
        for (int i = 0; i < 28; ++i) codes.push_back(i < 23 ? i : i + 4);
    }
    return codes;
}

} // namespace analog

// =============================================================================================
// ADC0 page

IMPLEMENT_FAMILY_CLASS(CADC0PropPage, CAdc0Page, kAdc0, kContext)

// =============================================================================================
// Voltage reference page

IMPLEMENT_FAMILY_CLASS(CVoltageReferencePropPage, CVoltageReferencePage, kVoltageReference, kContext)

// =============================================================================================
// Current reference page

IMPLEMENT_FAMILY_CLASS(CCurrentReference0PropPage, CCurrentReferencePage, kCurrentReference, kContext)

// =============================================================================================
// Templates

void AddAnalogTemplates(CResourceModule& module) {
    module.AddDialog(pages::Adc0Template(kAdc0, kPreview));
    module.AddDialog(pages::SarCalculatorTemplate(kCalculateSar));
    module.AddDialog(pages::VoltageReferenceTemplate(kVoltageReference, kPreview));
    module.AddDialog(pages::CurrentReferenceTemplate(kCurrentReference, kPreview));
    // Uses the same binding as the page before it, but builds the separate value dialog, 23091.
    module.AddDialog(pages::ReferenceCurrentTemplate(kCurrentReference));
}

} // namespace abrel
