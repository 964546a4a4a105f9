#include "SystemPages.h"

#include "Context.h"
#include "TarvenDocs.h"
#include "TarvenView.h"

namespace tarven {

namespace {

// The single-crossbar pages under Tarven's own ids.
const pages::SupplyFormBinding kPrefetchForm = pages::PrefetchForm(21536, 21861, 21859, 21860);

constexpr pages::ResetSourcesBinding ResetSources() {
    pages::ResetSourcesBinding b = pages::SingleCrossbarResetSources();
    b.dialogId = 21550;
    b.compReset = 21674;
    b.compStatus = 21883;
    b.configureComparator = 21882;
    b.vddReset = 21677;
    b.missingClock = 21676;
    b.usbReset = 21679;
    b.usbResetGroup = 0;
    return b;
}
const pages::ResetSourcesBinding kResetSourcesBinding = ResetSources();

constexpr pages::SupplyFormBinding VddMonitor() {
    pages::SupplyFormBinding b = pages::SingleCrossbarVddMonitor();
    b.dialogId = 21551;
    b.box = 21678;
    return b;
}
const pages::SupplyFormBinding kVddMonitor = VddMonitor();

// VREF is P1.5: P1MDIN (position 1) and P1SKIP (position 9) bit 5.
const pages::ReferenceControlBinding kReferenceControl = {
    .dialogId = 21548,
    .vrefPin = 21670,
    .vdd = 21671,
    .pinStatus = 21746,
    .configurePortIO = 21711,
    .zeroTcAuto = 0,
    .zeroTcOn = 0,
    .lowLevel = 0,
    .highLevel = 0,
    .tempSensor = 21672,
    .bias = 21673,
    .buffer = 21675,
    .lowLevelText = nullptr,
    .highLevelText = nullptr,
    .pinName = "P1.5",
    .initialStatus = "",
    .pinMdin = 1,
    .pinSkip = 9,
    .pinMask = 0x20,
    .caption = "Reference Control",
};

constexpr pages::SupplyRadioPair kVbusPolarity[] = {
    {0xFFFF, "VBUS Interrupt Polarity", 21849, 21850, "VBUS Interrupt Active when VBUS is Low",
     "VBUS Interrupt Active when VBUS is High", 0x20},
};

const pages::SupplyFormBinding kVoltageRegulator = {.dialogId = 21549,
                                                    .caption = "Voltage Regulator",
                                                    .reg = 0,
                                                    .box = 21851,
                                                    .boxGroup = "Voltage Regulator",
                                                    .boxText = "Disable Voltage Regulator",
                                                    .boxMask = 0x80,
                                                    .off = 21847,
                                                    .on = 21848,
                                                    .radioGroup = "Regulator Mode",
                                                    .offText = "Normal Mode",
                                                    .onText = "Low Power Mode",
                                                    .radioMask = 0x10,
                                                    .morePairs = kVbusPolarity};

const pages::EmiBinding kEmi = pages::SingleCrossbarEmi(21546, 21567, 21560, 21558);

using Commands = pages::SingleCrossbarSystem<CPrefetchPropPage, CResetSourcesPropPage, CResetVDDMonPropPage,
                                              CVoltageRefPropPage, CEmi0PropPage>;

void AddTemplates(CResourceModule& module) {
    pages::AddSingleCrossbarSystemTemplates(
        module, {kPrefetchForm, kResetSourcesBinding, kVddMonitor, kReferenceControl, kVoltageRegulator, kEmi}, kPreview);
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_TARVEN_RESET_SOURCES, &Commands::RunResetSources},
    // On no menu: the handlers exist and open their sheets.
    {Registry(), ID_TARVEN_PREFETCH, &Commands::RunPrefetch},
    {Registry(), ID_TARVEN_EMI, &Commands::RunEmi},
    {Registry(), ID_TARVEN_VOLTAGE_REFERENCE, &Commands::RunVoltageReference},
    {Registry(), ID_TARVEN_VOLTAGE_REGULATOR,
     [](CDeviceView& view) { pages::RunSupplyFormCommand<CVoltageRegPropPage>(view, "Voltage Regulator", kVoltageReg); }},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, crossbarline::kResetSources, crossbarline::kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, crossbarline::kCompResetSource>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_SINGLE_CROSSBAR_SYSTEM_CLASSES(kPrefetchForm, kResetSourcesBinding, kVddMonitor, kReferenceControl,
                                        kVoltageRegulator, kEmi, kContext)

INT_PTR RunReferenceControl(Periph* reference, Periph* portIO) { return Commands::RunReferenceControl(reference, portIO); }

} // namespace tarven
