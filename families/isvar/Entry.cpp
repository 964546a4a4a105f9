// The module's entries, its part document classes, templates and resources.
#include "IsvarDocs.h"
#include "IsvarView.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace isvar {

FAMILY_PART(CIsvar01Doc, CIsvarFamilyDoc, 0)
FAMILY_PART(CIsvar02Doc, CIsvarFamilyDoc, 1)
FAMILY_PART(CIsvar03Doc, CIsvarFamilyDoc, 2)
FAMILY_PART(CIsvar04Doc, CIsvarFamilyDoc, 3)
FAMILY_PART(CIsvar05Doc, CIsvarFamilyDoc, 4)
FAMILY_PART(CIsvar06Doc, CIsvarFamilyDoc, 5)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CIsvar01Doc), RUNTIME_CLASS(CIsvar02Doc), RUNTIME_CLASS(CIsvar03Doc),
    RUNTIME_CLASS(CIsvar04Doc), RUNTIME_CLASS(CIsvar05Doc), RUNTIME_CLASS(CIsvar06Doc),
};

// The Peripherals popup; ADC and Voltage Reference only on the parts with the converter.
std::vector<MenuItem> PeripheralItems(int deviceId) {
    using namespace menu;
    std::vector<MenuItem> items = {Item(ID_ISVAR_PORTIO, "Port I/O"), Item(ID_ISVAR_OSCILLATORS, "Oscillators"),
                                   Item(ID_ISVAR_TIMERS, "Timers"),   Item(ID_ISVAR_PCA, "PCA"),
                                   Item(ID_ISVAR_UART, "UART"),       Item(ID_ISVAR_SMBUS, "SMBus")};
    if (PartHasAdc(deviceId)) items.push_back(Item(ID_ISVAR_ADC, "ADC"));
    items.push_back(Item(ID_ISVAR_COMPARATOR, "Comparator"));
    if (PartHasAdc(deviceId)) items.push_back(Item(ID_ISVAR_VOLTAGE_REFERENCE, "Voltage Reference"));
    items.insert(items.end(), {Item(ID_ISVAR_RESET_SOURCES, "Reset Sources"), Item(ID_ISVAR_INTERRUPTS, "Interrupts"),
                               Separator(), Item(ID_ISVAR_RESET_ALL, "Reset All")});
    return items;
}

void Register() {
    static CResourceModule module("DevIsvar");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(IsvarParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CIsvarView));
}

} // namespace
} // namespace isvar

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitIsvarDLL() { isvar::Register(); }
