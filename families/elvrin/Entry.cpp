// The module's entries, its part document classes, templates and resources.
#include "ElvrinDocs.h"
#include "ElvrinView.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace elvrin {

FAMILY_PART(CElvrin01Doc, CElvrinFamilyDoc, 0)
FAMILY_PART(CElvrin02Doc, CElvrinFamilyDoc, 1)
FAMILY_PART(CElvrin03Doc, CElvrinFamilyDoc, 2)
FAMILY_PART(CElvrin04Doc, CElvrinFamilyDoc, 3)
FAMILY_PART(CElvrin05Doc, CElvrinFamilyDoc, 4)
FAMILY_PART(CElvrin06Doc, CElvrinFamilyDoc, 5)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CElvrin01Doc), RUNTIME_CLASS(CElvrin02Doc), RUNTIME_CLASS(CElvrin03Doc), RUNTIME_CLASS(CElvrin04Doc),
    RUNTIME_CLASS(CElvrin05Doc), RUNTIME_CLASS(CElvrin06Doc), RUNTIME_CLASS(CElvrin07Doc),
};

// The Peripherals popup; ADC and Voltage Reference only on the parts with the converter.
std::vector<MenuItem> PeripheralItems(int deviceId) {
    using namespace menu;
    std::vector<MenuItem> items = {Item(ID_ELVRIN_PORTIO, "Port I/O"),   Item(ID_ELVRIN_OSCILLATORS, "Oscillators"),
                                   Item(ID_ELVRIN_TIMERS, "Timers"),     Item(ID_ELVRIN_PCA, "PCA"),
                                   Item(ID_ELVRIN_UART, "UART"),         Item(ID_ELVRIN_SMBUS, "SMBus")};
    if (PartHasAdc(deviceId)) items.push_back(Item(ID_ELVRIN_ADC, "ADC"));
    items.push_back(Item(ID_ELVRIN_COMPARATOR, "Comparator"));
    if (PartHasAdc(deviceId)) items.push_back(Item(ID_ELVRIN_VOLTAGE_REFERENCE, "Voltage Reference"));
    items.insert(items.end(), {Item(ID_ELVRIN_VOLTAGE_REGULATOR, "Voltage Regulator"),
                               Item(ID_ELVRIN_RESET_SOURCES, "Reset Sources"),
                               Item(ID_ELVRIN_INTERRUPTS, "Interrupts"), Separator(),
                               Item(ID_ELVRIN_RESET_ALL, "Reset All")});
    return items;
}

void Register() {
    static CResourceModule module("DevElvrin");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(ElvrinParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CElvrinView));
}

} // namespace
} // namespace elvrin

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitElvrinDLL() { elvrin::Register(); }
