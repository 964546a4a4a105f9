#include "SystemPages.h"

#include "Context.h"
#include "ImbralDocs.h"
#include "ImbralView.h"
#include "PrefetchPage.h"

namespace imbral {

bool LacksUsb(int deviceId) { return deviceId >= 0x04000008 && deviceId <= 0x0400000B; }

namespace {

using pages::ItemText;
using pages::PartVariant;

const pages::SupplyFormBinding kPrefetchForm = pages::PrefetchForm(20576, 20714, 20836, 20837);

// Without USB the USB reset box and its group are hidden.
constexpr UINT kUsbResetIds[] = {21120, 20629};
const PartVariant kResetVariants[] = {{LacksUsb, kUsbResetIds, {}}};

const pages::ResetSourcesBinding kResetSourcesBinding = {
    .dialogId = 20580,
    .cx = 221,
    .cy = 215,
    .compReset = 20624,
    .compStatus = 20661,
    .configureComparator = 20660,
    .vddMonitor = 0,
    .vddReset = 20627,
    .missingClock = 20626,
    .usbReset = 20629,
    .usbResetGroup = 21120,
    .variants = kResetVariants,
};

// The monitor's wait after VDM0CN uses the loop variable the box declares.
const pages::SupplyFormBinding kVddMonitor = {.dialogId = 20581,
                                              .caption = "Power-Fail Reset/VDD Monitor",
                                              .reg = 0,
                                              .box = 20628,
                                              .boxGroup = "VDD Monitor",
                                              .boxText = "Enable VDD Monitor",
                                              .boxMask = 0x80,
                                              .off = 0,
                                              .on = 0,
                                              .radioGroup = nullptr,
                                              .offText = nullptr,
                                              .onText = nullptr,
                                              .radioMask = 0,
                                              .clearReg = 1,
                                              .clearMask = 0x02,
                                              .resetReg = 1,
                                              .compResetReg = 1,
                                              .boxPrefix = "    int i = 0;\r\n"};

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

const pages::EmiBinding kEmi = {
    .dialogId = 20577,
    .caption = "EMI0",
    .modeGroup = "EMI Mode",
    .modeFirst = 20592,
    .aleWidth = 20588,
    .addressSetup = 20589,
    .wrRdWidth = 20590,
    .addressHold = 20591,
    .setupLabel = "EMI Address Setup Time:",
    .holdLabel = "EMI Address Hold Time:",
    .holdClock = "SYCLK",
    .cx = 296,
    .cy = 262,
    .multiplexed = 20586,
    .nonMultiplexed = 20587,
    .multiplexSetsBitOnly = true,
    .multiplexCaption = "EMI Multiplex Mode",
};

void RunPrefetch(CDeviceView& view) { pages::RunSupplyFormCommand<CPrefetchPropPage>(view, "Prefetch Engine", kPrefetch); }

// Both reset pages work on one reset sources copy; OK stores it and then the comparator reset
// source, which takes the comparator reset bit.
void RunResetSources(CDeviceView& view) {
    pages::RunResetSourcesWithMonitorCommand<CResetSourcesPropPage, CResetVDDMonPropPage>(view, kResetSources,
                                                                                         kComparators, kCompResetSource);
}

void RunVoltageReference(CDeviceView& view) {
    pages::RunReferenceControlCommand<CVoltageRefPropPage>(view, kVoltageRef, kPortIO);
}

void RunVoltageRegulators(CDeviceView& view) {
    pages::RunSupplyFormCommand<CVoltageRegPropPage>(view, "Voltage Regulators", kVoltageReg);
}

void RunEmi(CDeviceView& view) {
    CEmi0PropPage page;
    pages::RunEmiSheet(view, page, kEMI, "EMI");
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SupplyFormTemplate(kPrefetchForm, kPreview));
    module.AddDialog(pages::ResetSourcesTemplate(kResetSourcesBinding, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kVddMonitor, kPreview));
    module.AddDialog(pages::ReferenceControlTemplate(kReferenceControl, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kVoltageRegulator, kPreview));
    module.AddDialog(pages::EmiTemplate(kEmi, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_IMBRAL_PREFETCH, &RunPrefetch},
    {Registry(), ID_IMBRAL_RESET_SOURCES, &RunResetSources},
    {Registry(), ID_IMBRAL_VOLTAGE_REFERENCE, &RunVoltageReference},
    {Registry(), ID_IMBRAL_VOLTAGE_REGULATORS, &RunVoltageRegulators},
    {Registry(), ID_IMBRAL_EMI, &RunEmi},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPrefetchPropPage, CSupplyFormPage, kPrefetchForm, kContext)

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage, kVddMonitor, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage, kReferenceControl, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageRegPropPage, CSupplyFormPage, kVoltageRegulator, kContext)

IMPLEMENT_FAMILY_CLASS(CEmi0PropPage, CEmiPage, kEmi, kContext)

INT_PTR RunReferenceControl(Periph* reference, Periph* portIO) {
    CVoltageRefPropPage page;
    return pages::RunReferenceControlSheet(page, reference, portIO, kVoltageRef);
}

} // namespace imbral
