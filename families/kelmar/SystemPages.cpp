#include "SystemPages.h"

#include "Context.h"
#include "KelmarDocs.h"
#include "KelmarView.h"
#include "PrefetchPage.h"

namespace kelmar {

namespace {

// The prefetch and the two reset pages are the Imbral pages' layout and ids on Kelmar's records.
const pages::SupplyFormBinding kPrefetchForm = pages::PrefetchForm(20576, 20714, 20836, 20837);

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

const pages::EmiBinding kEmi = {
    .dialogId = 11069,
    .caption = "EMI0",
    .modeGroup = "EMI Mode",
    .modeFirst = 11091,
    .aleWidth = 11083,
    .addressSetup = 11084,
    .wrRdWidth = 11085,
    .addressHold = 11086,
    .setupLabel = "EMI Address Setup Time:",
    .holdLabel = "EMI Address Hold Time:",
    .holdClock = "SYCLK",
    .cx = 296,
    .cy = 262,
    .multiplexed = 11081,
    .nonMultiplexed = 11082,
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

void RunVoltageRegulator(CDeviceView& view) {
    pages::RunSupplyFormCommand<CVoltageRegPropPage>(view, "Voltage Regulator", kVoltageReg);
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
    {Registry(), ID_KELMAR_PREFETCH, &RunPrefetch},
    {Registry(), ID_KELMAR_RESET_SOURCES, &RunResetSources},
    {Registry(), ID_KELMAR_VOLTAGE_REFERENCE, &RunVoltageReference},
    {Registry(), ID_KELMAR_VOLTAGE_REGULATOR, &RunVoltageRegulator},
    {Registry(), ID_KELMAR_EMI, &RunEmi},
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

} // namespace kelmar
