// The module's entries, its part document classes, templates and resources.
#include "KelmarDocs.h"
#include "KelmarView.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace kelmar {

FAMILY_PART(CKelmar01Doc, CKelmarFamilyDoc, 0)
FAMILY_PART(CKelmar02Doc, CKelmarFamilyDoc, 1)
FAMILY_PART(CKelmar03Doc, CKelmarFamilyDoc, 2)
FAMILY_PART(CKelmar04Doc, CKelmarFamilyDoc, 3)
FAMILY_PART(CKelmar05Doc, CKelmarFamilyDoc, 4)
FAMILY_PART(CKelmar06Doc, CKelmarFamilyDoc, 5)
FAMILY_PART(CKelmar07Doc, CKelmarFamilyDoc, 6)
FAMILY_PART(CKelmar08Doc, CKelmarFamilyDoc, 7)
FAMILY_PART(CKelmar09Doc, CKelmarFamilyDoc, 8)
FAMILY_PART(CKelmar10Doc, CKelmarFamilyDoc, 9)
FAMILY_PART(CKelmar11Doc, CKelmarFamilyDoc, 10)
FAMILY_PART(CKelmar12Doc, CKelmarFamilyDoc, 11)
FAMILY_PART(CKelmar13Doc, CKelmarFamilyDoc, 12)
FAMILY_PART(CKelmar14Doc, CKelmarFamilyDoc, 13)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CKelmar01Doc), RUNTIME_CLASS(CKelmar02Doc), RUNTIME_CLASS(CKelmar03Doc),
    RUNTIME_CLASS(CKelmar04Doc), RUNTIME_CLASS(CKelmar05Doc), RUNTIME_CLASS(CKelmar06Doc),
    RUNTIME_CLASS(CKelmar07Doc), RUNTIME_CLASS(CKelmar08Doc), RUNTIME_CLASS(CKelmar09Doc),
    RUNTIME_CLASS(CKelmar10Doc), RUNTIME_CLASS(CKelmar11Doc), RUNTIME_CLASS(CKelmar12Doc),
    RUNTIME_CLASS(CKelmar13Doc), RUNTIME_CLASS(CKelmar14Doc),
};

// The Peripherals popup of a part: ADC and Voltage Reference where the part has the converter,
// EMI where it has the interface.
std::vector<MenuItem> PeripheralItems(int deviceId) {
    using namespace menu;
    std::vector<MenuItem> items = {
        Item(ID_KELMAR_PORTIO, "Port I/O"), Item(ID_KELMAR_OSCILLATORS, "Oscillators"), Item(ID_KELMAR_TIMERS, "Timers"),
        Item(ID_KELMAR_PCA, "PCA"),         Item(ID_KELMAR_UART, "UART"),               Item(ID_KELMAR_SMBUS, "SMBus"),
        Item(ID_KELMAR_SPI, "SPI")};
    if (HasAdc(deviceId)) items.push_back(Item(ID_KELMAR_ADC, "ADC"));
    if (HasEmi(deviceId)) items.push_back(Item(ID_KELMAR_EMI, "EMI"));
    items.push_back(Item(ID_KELMAR_COMPARATORS, "Comparators"));
    items.push_back(Item(ID_KELMAR_RESET_SOURCES, "Reset Sources"));
    if (HasAdc(deviceId)) items.push_back(Item(ID_KELMAR_VOLTAGE_REFERENCE, "Voltage Reference"));
    items.insert(items.end(), {Item(ID_KELMAR_VOLTAGE_REGULATOR, "Voltage Regulator"),
                               Item(ID_KELMAR_PREFETCH, "Prefetch Engine"), Item(ID_KELMAR_INTERRUPTS, "Interrupts"),
                               Separator(), Item(ID_KELMAR_RESET_ALL, "Reset All")});
    return items;
}

void Register() {
    static CResourceModule module("DevKelmar");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(KelmarParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CKelmarView));
}

} // namespace
} // namespace kelmar

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitKelmarDLL() { kelmar::Register(); }
