#include "SystemPages.h"

#include "Context.h"
#include "KelmarDocs.h"
#include "KelmarView.h"
#include "SingleCrossbarSystem.h"

namespace kelmar {

namespace {

// The prefetch and the two reset pages are the Imbral pages' layout and ids on Kelmar's records.
const pages::SupplyFormBinding kPrefetchForm = pages::SingleCrossbarPrefetch();
const pages::ResetSourcesBinding kResetSourcesBinding = pages::SingleCrossbarResetSources();
const pages::SupplyFormBinding kVddMonitor = pages::SingleCrossbarVddMonitor();

// Kelmar03, 04, 07, 08, 11 and 12 have VREF on P0.7, the others on P1.5.
bool VrefOnP07(int deviceId) {
    switch (deviceId) {
    case 0xA2: case 0xA3: case 0xA6: case 0xA7: case 0xAA: case 0xAB: return true;
    default: return false;
    }
}

const pages::ReferenceControlBinding kReferenceControl = {
    .dialogId = 11071,
    .vrefPin = 11224,
    .vdd = 11225,
    .pinStatus = 11323,
    .configurePortIO = 11281,
    .zeroTcAuto = 0,
    .zeroTcOn = 0,
    .lowLevel = 0,
    .highLevel = 0,
    .tempSensor = 11226,
    .bias = 11227,
    .buffer = 11229,
    .lowLevelText = nullptr,
    .highLevelText = nullptr,
    .pinName = "P1.5",
    .initialStatus = "",
    .pinMdin = 1,
    .pinSkip = 11,
    .pinMask = 0x20,
    .caption = "Reference Control",
    .altPinParts = VrefOnP07,
    .altPinName = "P0.7",
    .altPinMdin = 0,
    .altPinSkip = 10,
    .altPinMask = 0x80,
};

constexpr pages::SupplyRadioPair kVbusPolarity[] = {
    {0xFFFF, "VBUS Interrupt Polarity", 11431, 11432, "VBUS Interrupt Active when VBUS is Low",
     "VBUS Interrupt Active when VBUS is High", 0x20},
};

const pages::SupplyFormBinding kVoltageRegulator = {.dialogId = 11072,
                                                    .caption = "Voltage Regulator",
                                                    .reg = 0,
                                                    .box = 11433,
                                                    .boxGroup = "Voltage Regulator",
                                                    .boxText = "Disable Voltage Regulator",
                                                    .boxMask = 0x80,
                                                    .off = 11429,
                                                    .on = 11430,
                                                    .radioGroup = "Regulator Mode",
                                                    .offText = "Normal Mode",
                                                    .onText = "Low Power Mode",
                                                    .radioMask = 0x10,
                                                    .morePairs = kVbusPolarity};

const pages::EmiBinding kEmi = pages::SingleCrossbarEmi(11069, 11091, 11083, 11081);

using Commands = pages::SingleCrossbarSystem<CPrefetchPropPage, CResetSourcesPropPage, CResetVDDMonPropPage,
                                              CVoltageRefPropPage, CEmi0PropPage>;

void RunVoltageRegulator(CDeviceView& view) {
    pages::RunSupplyFormCommand<CVoltageRegPropPage>(view, "Voltage Regulator", kVoltageReg);
}

void AddTemplates(CResourceModule& module) {
    pages::AddSingleCrossbarSystemTemplates(
        module, {kPrefetchForm, kResetSourcesBinding, kVddMonitor, kReferenceControl, kVoltageRegulator, kEmi}, kPreview);
}

const Commands::Entries kCommands{Registry(), {ID_KELMAR_PREFETCH, ID_KELMAR_RESET_SOURCES, ID_KELMAR_VOLTAGE_REFERENCE, ID_KELMAR_EMI}};

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_KELMAR_VOLTAGE_REGULATOR, &RunVoltageRegulator},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, crossbarline::kResetSources, crossbarline::kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, crossbarline::kCompResetSource>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_SINGLE_CROSSBAR_SYSTEM_CLASSES(kPrefetchForm, kResetSourcesBinding, kVddMonitor, kReferenceControl,
                                        kVoltageRegulator, kEmi, kContext)

INT_PTR RunReferenceControl(Periph* reference, Periph* portIO) { return Commands::RunReferenceControl(reference, portIO); }

} // namespace kelmar
