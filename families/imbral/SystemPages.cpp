#include "SystemPages.h"

#include "Context.h"
#include "ImbralDocs.h"
#include "ImbralView.h"
#include "SingleCrossbarSystem.h"

namespace imbral {

bool LacksUsb(int deviceId) { return deviceId >= 0x04000008 && deviceId <= 0x0400000B; }

namespace {

using pages::ItemText;
using pages::PartVariant;

const pages::SupplyFormBinding kPrefetchForm = pages::SingleCrossbarPrefetch();

// Without USB the USB reset box and its group are hidden.
constexpr UINT kUsbResetIds[] = {21120, 20629};
const PartVariant kResetVariants[] = {{LacksUsb, kUsbResetIds, {}}};

const pages::ResetSourcesBinding kResetSourcesBinding = pages::SingleCrossbarResetSources(kResetVariants);

const pages::SupplyFormBinding kVddMonitor = pages::SingleCrossbarVddMonitor();

// VREF is P1.5: P1MDIN and P1SKIP bit 5.
const pages::ReferenceControlBinding kReferenceControl = {
    .dialogId = 20578,
    .vrefPin = 20620,
    .vdd = 20621,
    .pinStatus = 20673,
    .configurePortIO = 20547,
    .zeroTcAuto = 0,
    .zeroTcOn = 0,
    .lowLevel = 0,
    .highLevel = 0,
    .tempSensor = 20622,
    .bias = 20623,
    .buffer = 20625,
    .lowLevelText = nullptr,
    .highLevelText = nullptr,
    .pinName = "P1.5",
    .initialStatus = "",
    .pinMdin = 1,
    .pinSkip = 11,
    .pinMask = 0x20,
    .gain2x = 20562,
    .gain1x = 20563,
    .regulatorRef = 20561,
    .caption = "Reference Control",
    .vddKeepsPinStatus = true,
};

constexpr pages::SupplyRadioPair kRegulatorPairs[] = {
    {0xFFFF, "REG0 Mode", 20705, 20706, "Normal Mode", "Low Power Mode", 0x10},
    {21117, "VBUS Interrupt Polarity", 20707, 20708, "VBUS Interrupt Active when VBUS is Low",
     "VBUS Interrupt Active when VBUS is High", 0x20},
    {0xFFFF, "REG1 Mode", 20710, 20711, "Normal Mode", "Low Power Mode", 0x02},
    {0xFFFF, "REG1 STOP Mode", 20712, 20713, "REG1 Regulator Still Active In STOP Mode",
     "REG1 Regulator Shut Down In STOP Mode", 0x08},
};

// Without USB the VBUS interrupt is the INT2 interrupt.
constexpr ItemText kInt2Polarity[] = {{21117, "INT2 Interrupt Polarity"},
                                      {20707, "VBUS Interrupt Active when INT2 is Low"},
                                      {20708, "VBUS Interrupt Active when INT2 is High"}};
const PartVariant kRegulatorVariants[] = {{LacksUsb, {}, kInt2Polarity}};

const pages::SupplyFormBinding kVoltageRegulator = {.dialogId = 20579,
                                                    .caption = "Voltage Regulator",
                                                    .reg = 0,
                                                    .box = 20709,
                                                    .boxGroup = "REG0 Regulator",
                                                    .boxText = "Disable Voltage REG0 Regulator",
                                                    .boxMask = 0x80,
                                                    .off = 0,
                                                    .on = 0,
                                                    .radioGroup = nullptr,
                                                    .offText = nullptr,
                                                    .onText = nullptr,
                                                    .radioMask = 0,
                                                    .morePairs = kRegulatorPairs,
                                                    .variants = kRegulatorVariants};

const pages::EmiBinding kEmi = pages::SingleCrossbarEmi(20577, 20592, 20588, 20586);

using Commands = pages::SingleCrossbarSystem<CPrefetchPropPage, CResetSourcesPropPage, CResetVDDMonPropPage,
                                              CVoltageRefPropPage, CEmi0PropPage>;

void RunVoltageRegulators(CDeviceView& view) {
    pages::RunSupplyFormCommand<CVoltageRegPropPage>(view, "Voltage Regulators", kVoltageReg);
}

void AddTemplates(CResourceModule& module) {
    pages::AddSingleCrossbarSystemTemplates(
        module, {kPrefetchForm, kResetSourcesBinding, kVddMonitor, kReferenceControl, kVoltageRegulator, kEmi}, kPreview);
}

const Commands::Entries kCommands{Registry(), {ID_IMBRAL_PREFETCH, ID_IMBRAL_RESET_SOURCES, ID_IMBRAL_VOLTAGE_REFERENCE, ID_IMBRAL_EMI}};

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_IMBRAL_VOLTAGE_REGULATORS, &RunVoltageRegulators},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, crossbarline::kResetSources, crossbarline::kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, crossbarline::kCompResetSource>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_SINGLE_CROSSBAR_SYSTEM_CLASSES(kPrefetchForm, kResetSourcesBinding, kVddMonitor, kReferenceControl,
                                        kVoltageRegulator, kEmi, kContext)

INT_PTR RunReferenceControl(Periph* reference, Periph* portIO) { return Commands::RunReferenceControl(reference, portIO); }

} // namespace imbral
