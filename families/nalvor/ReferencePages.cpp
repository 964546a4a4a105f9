#include "ReferencePages.h"

#include "Context.h"
#include "NalvorDocs.h"
#include "NalvorView.h"

namespace nalvor {

namespace {

using pages::CReferenceControlPage;
using pages::ReferenceControlBinding;

bool NoSelectParts(int deviceId) { return deviceId >= 1 && deviceId <= 4; }

constexpr UINT kSelectGroup = 4605, kSensorGroup = 4606;
const UINT kHiddenSelect[] = {kSelectGroup, 4480, 4481, kSensorGroup, 4107};
const pages::PartVariant kVariants[] = {{NoSelectParts, kHiddenSelect, {}}};

// Page n on REFnCN; the third has the select pair and the sensor.
ReferenceControlBinding Binding(int n) {
    static const UINT kDialogs[3] = {4382, 4380, 4378};
    static const char* const kCaptions[3] = {"Reference Control 0", "Reference Control 1", "Reference Control 2"};
    const bool third = n == 2;
    return {
        .dialogId = kDialogs[n],
        .vrefPin = third ? 4480u : 0u,
        .vdd = third ? 4481u : 0u,
        .pinStatus = 0,
        .configurePortIO = 0,
        .zeroTcAuto = 0,
        .zeroTcOn = 0,
        .lowLevel = 0,
        .highLevel = 0,
        .tempSensor = third ? 4107u : 0u,
        .bias = 4108,
        .buffer = 4110,
        .lowLevelText = nullptr,
        .highLevelText = nullptr,
        .pinName = nullptr,
        .initialStatus = nullptr,
        .ref0cn = n,
        .caption = kCaptions[n],
        .selectGroup = "Voltage Reference Select",
        .sensorGroup = "Temperature Sensor",
        .biasGroup = "Internal Analog Bias Generator",
        .resetAll = true,
        .variants = third ? std::span<const pages::PartVariant>(kVariants) : std::span<const pages::PartVariant>(),
        .bufferGroup = "Internal Reference Buffer",
        .selectGroupId = third ? kSelectGroup : 0,
        .sensorGroupId = third ? kSensorGroup : 0,
        .vrefText = "VREF2 Pin",
        .vddText = "AV+",
    };
}

const ReferenceControlBinding kRef0 = Binding(0);
const ReferenceControlBinding kRef1 = Binding(1);
const ReferenceControlBinding kRef2 = Binding(2);

void RunVoltageReference(CDeviceView& view) {
    CPeripheralCommand command(view, "Voltage Reference");
    CVoltageRef0PropPage page0;
    CVoltageRef1PropPage page1;
    CVoltageRef2PropPage page2;
    Periph* reference = command.Copy(kVoltageRef);
    for (CReferenceControlPage* page : {static_cast<CReferenceControlPage*>(&page0), static_cast<CReferenceControlPage*>(&page1),
                                        static_cast<CReferenceControlPage*>(&page2)}) {
        page->periph = reference;
        command.AddPage(page);
    }
    command.Run({kVoltageRef});
}

} // namespace

INT_PTR RunNestedVoltageReference(Periph* reference, int first) {
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    if (!reference || !doc) return IDCANCEL;
    CVoltageRef0PropPage page0;
    CVoltageRef1PropPage page1;
    CVoltageRef2PropPage page2;
    CReferenceControlPage* const pages[3] = {&page0, &page1, &page2};
    const int count = HasDacs(doc->deviceId) || first == 2 ? 3 : 2;
    CDeviceDlg sheet("Voltage Reference");
    for (int i = 0; i < count; ++i) {
        // `first`, then the others in order.
        const int n = i == 0 ? first : (i <= first ? i - 1 : i);
        pages[n]->periph = reference;
        sheet.AddPage(pages[n]);
    }
    const INT_PTR result = sheet.DoModal();
    if (result == IDOK) {
        doc->StorePeripheral(*reference, kVoltageRef);
    }
    return result;
}

namespace {

void AddTemplates(CResourceModule& module) {
    for (const ReferenceControlBinding* b : {&kRef0, &kRef1, &kRef2}) module.AddDialog(pages::ReferenceControlTemplate(*b, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_NALVOR_VOLTAGE_REFERENCE, &RunVoltageReference},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CVoltageRef0PropPage, CReferenceControlPage, kRef0, kContext)
IMPLEMENT_FAMILY_CLASS(CVoltageRef1PropPage, CReferenceControlPage, kRef1, kContext)
IMPLEMENT_FAMILY_CLASS(CVoltageRef2PropPage, CReferenceControlPage, kRef2, kContext)

} // namespace nalvor
