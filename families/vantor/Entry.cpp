// The module's entries, its part document classes, templates and resources.
#include "VantorDocs.h"
#include "VantorView.h"

// C linkage keeps the exported names unmangled, so a loader can find them by plain string; default
// visibility keeps them exported even in a build that hides symbols.
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace vantor {

// The last argument counts 0 to 7 in the same order as the rows of kDocClasses, so a part added or
// moved here has to be added or moved there as well.
FAMILY_PART(CVantor01Doc, CVantorFamilyDoc, 0)
FAMILY_PART(CVantor02Doc, CVantorFamilyDoc, 1)
FAMILY_PART(CVantor03Doc, CVantorFamilyDoc, 2)
FAMILY_PART(CVantor04Doc, CVantorFamilyDoc, 3)
FAMILY_PART(CVantor05Doc, CVantorFamilyDoc, 4)
FAMILY_PART(CVantor06Doc, CVantorFamilyDoc, 5)
FAMILY_PART(CVantor07Doc, CVantorFamilyDoc, 6)
FAMILY_PART(CVantor08Doc, CVantorFamilyDoc, 7)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CVantor01Doc), RUNTIME_CLASS(CVantor02Doc), RUNTIME_CLASS(CVantor03Doc),
    RUNTIME_CLASS(CVantor04Doc), RUNTIME_CLASS(CVantor05Doc), RUNTIME_CLASS(CVantor06Doc),
    RUNTIME_CLASS(CVantor07Doc), RUNTIME_CLASS(CVantor08Doc),
};

// The Peripherals popup; Vantor05, Vantor06 and Vantor08 have no ADC and no voltage reference.
std::vector<MenuItem> PeripheralItems(int deviceId) {
    using namespace menu;
    const bool adc = PartHasAdc(deviceId);
    std::vector<MenuItem> items = {Item(ID_VANTOR_PORTIO, "Port I/O"), Item(ID_VANTOR_OSCILLATORS, "Oscillators"),
                                   Item(ID_VANTOR_TIMERS, "Timers"),   Item(ID_VANTOR_PCA, "PCA"),
                                   Item(ID_VANTOR_UART, "UART"),       Item(ID_VANTOR_SMBUS, "SMBus"),
                                   Item(ID_VANTOR_SPI, "SPI")};
    // Tested twice because Comparators sits between the two optional items and the popup is filled
    // in display order. With an ADC the list has 15 entries, separator included; without one it
    // has 13.
    if (adc) items.push_back(Item(ID_VANTOR_ADC, "ADC"));
    items.push_back(Item(ID_VANTOR_COMPARATORS, "Comparators"));
    if (adc) items.push_back(Item(ID_VANTOR_VOLTAGE_REFERENCE, "Voltage Reference"));
    items.insert(items.end(), {Item(ID_VANTOR_VOLTAGE_REGULATOR, "Voltage Regulator"),
                               Item(ID_VANTOR_RESET_SOURCES, "Reset Sources"),
                               Item(ID_VANTOR_INTERRUPTS, "Interrupts"), Separator(),
                               Item(ID_VANTOR_RESET_ALL, "Reset All")});
    return items;
}

void Register() {
    // A function-local static is built on the first call and outlives it, so references to the
    // module taken during registration stay valid after Register returns.
    static CResourceModule module("DevVantor");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(VantorParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CVantorView));
}

} // namespace
} // namespace vantor

EXPORT unsigned short GetDLLVersion() { return 0; }
// Documents, view and menus are registered by this explicit call, not by loading the library.
EXPORT void InitVantorDLL() { vantor::Register(); }
