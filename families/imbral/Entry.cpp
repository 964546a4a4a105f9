// The module's entries, its part document classes, templates and resources.
#include "ImbralDocs.h"
#include "ImbralView.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace imbral {

FAMILY_PART(CImbral01Doc, CImbralFamilyDoc, 0)
FAMILY_PART(CImbral02Doc, CImbralFamilyDoc, 1)
FAMILY_PART(CImbral03Doc, CImbralFamilyDoc, 2)
FAMILY_PART(CImbral04Doc, CImbralFamilyDoc, 3)
FAMILY_PART(CImbral05Doc, CImbralFamilyDoc, 4)
FAMILY_PART(CImbral06Doc, CImbralFamilyDoc, 5)
FAMILY_PART(CImbral07Doc, CImbralFamilyDoc, 6)
FAMILY_PART(CImbral08Doc, CImbralFamilyDoc, 7)
FAMILY_PART(CImbral09Doc, CImbralFamilyDoc, 8)
FAMILY_PART(CImbral10Doc, CImbralFamilyDoc, 9)
FAMILY_PART(CImbral11Doc, CImbralFamilyDoc, 10)
FAMILY_PART(CImbral12Doc, CImbralFamilyDoc, 11)
FAMILY_PART(CImbral13Doc, CImbralFamilyDoc, 12)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CImbral01Doc), RUNTIME_CLASS(CImbral02Doc), RUNTIME_CLASS(CImbral03Doc),
    RUNTIME_CLASS(CImbral04Doc), RUNTIME_CLASS(CImbral05Doc), RUNTIME_CLASS(CImbral06Doc),
    RUNTIME_CLASS(CImbral07Doc), RUNTIME_CLASS(CImbral08Doc), RUNTIME_CLASS(CImbral09Doc),
    RUNTIME_CLASS(CImbral10Doc), RUNTIME_CLASS(CImbral11Doc), RUNTIME_CLASS(CImbral12Doc),
    RUNTIME_CLASS(CImbral13Doc),
};

// The Peripherals popup of a part: EMI on the parts with port 4, ADC and Voltage Reference where
// the part has the converter.
std::vector<MenuItem> PeripheralItems(int deviceId) {
    using namespace menu;
    std::vector<MenuItem> items = {
        Item(ID_IMBRAL_PORTIO, "Port I/O"), Item(ID_IMBRAL_OSCILLATORS, "Oscillators"), Item(ID_IMBRAL_TIMERS, "Timers"),
        Item(ID_IMBRAL_PCA, "PCA"),         Item(ID_IMBRAL_UART, "UART"),               Item(ID_IMBRAL_SMBUS, "SMBus"),
        Item(ID_IMBRAL_SPI, "SPI")};
    if (HasAdc(deviceId)) items.push_back(Item(ID_IMBRAL_ADC, "ADC"));
    if (HasPort4(deviceId)) items.push_back(Item(ID_IMBRAL_EMI, "EMI"));
    items.push_back(Item(ID_IMBRAL_COMPARATORS, "Comparators"));
    items.push_back(Item(ID_IMBRAL_RESET_SOURCES, "Reset Sources"));
    if (HasAdc(deviceId)) items.push_back(Item(ID_IMBRAL_VOLTAGE_REFERENCE, "Voltage Reference"));
    items.insert(items.end(), {Item(ID_IMBRAL_VOLTAGE_REGULATORS, "Voltage Regulators"),
                               Item(ID_IMBRAL_PREFETCH, "Prefetch Engine"), Item(ID_IMBRAL_INTERRUPTS, "Interrupts"),
                               Separator(), Item(ID_IMBRAL_RESET_ALL, "Reset All")});
    return items;
}

void Register() {
    static CResourceModule module("DevImbral");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(ImbralParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CImbralView));
}

} // namespace
} // namespace imbral

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitImbralDLL() { imbral::Register(); }
