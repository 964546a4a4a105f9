// The module's entries, its part document classes, templates and resources.
#include "MarrekDocs.h"
#include "MarrekView.h"

// C linkage keeps the names unmangled, so they can be looked up as written, and default visibility
// exports them even in a build that hides symbols.
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace marrek {

// The last argument is one less than the class number (CMarrek05Doc carries 4) and equals the
// class's place in kDocClasses. A part added in the middle shifts both.
FAMILY_PART(CMarrek01Doc, CMarrekFamilyDoc, 0)
FAMILY_PART(CMarrek02Doc, CMarrekFamilyDoc, 1)
FAMILY_PART(CMarrek03Doc, CMarrekFamilyDoc, 2)
FAMILY_PART(CMarrek04Doc, CMarrekFamilyDoc, 3)
FAMILY_PART(CMarrek05Doc, CMarrekFamilyDoc, 4)
FAMILY_PART(CMarrek06Doc, CMarrekFamilyDoc, 5)
FAMILY_PART(CMarrek07Doc, CMarrekFamilyDoc, 6)
FAMILY_PART(CMarrek08Doc, CMarrekFamilyDoc, 7)
FAMILY_PART(CMarrek09Doc, CMarrekFamilyDoc, 8)
FAMILY_PART(CMarrek10Doc, CMarrekFamilyDoc, 9)
FAMILY_PART(CMarrek11Doc, CMarrekFamilyDoc, 10)
FAMILY_PART(CMarrek12Doc, CMarrekFamilyDoc, 11)
FAMILY_PART(CMarrek13Doc, CMarrekFamilyDoc, 12)
FAMILY_PART(CMarrek14Doc, CMarrekFamilyDoc, 13)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CMarrek01Doc), RUNTIME_CLASS(CMarrek02Doc), RUNTIME_CLASS(CMarrek03Doc), RUNTIME_CLASS(CMarrek04Doc),
    RUNTIME_CLASS(CMarrek05Doc), RUNTIME_CLASS(CMarrek06Doc), RUNTIME_CLASS(CMarrek07Doc), RUNTIME_CLASS(CMarrek08Doc),
    RUNTIME_CLASS(CMarrek09Doc), RUNTIME_CLASS(CMarrek10Doc), RUNTIME_CLASS(CMarrek11Doc), RUNTIME_CLASS(CMarrek12Doc),
    RUNTIME_CLASS(CMarrek13Doc), RUNTIME_CLASS(CMarrek14Doc),
};

// The Peripherals popup of a part: the full menu (ADC, DAC, Voltage Reference, Temperature
// Sensor) on the parts with a temperature sensor.
std::vector<MenuItem> PeripheralItems(int deviceId) {
    using namespace menu;
    // The interrupt pages hide their converter controls by this same test, so menu and pages agree
    // on a part.
    const bool full = HasTempSensor(deviceId);
    std::vector<MenuItem> items = {Item(ID_MARREK_PORTIO, "Port I/O"), Item(ID_MARREK_OSCILLATORS, "Oscillators"),
                                   Item(ID_MARREK_TIMERS, "Timers"),   Item(ID_MARREK_PCA, "PCA"),
                                   Item(ID_MARREK_UART, "UART"),       Item(ID_MARREK_SMBUS, "SMBus"),
                                   Item(ID_MARREK_SPI, "SPI")};
    if (full) items.insert(items.end(), {Item(ID_MARREK_ADC, "ADC"), Item(ID_MARREK_DAC, "DAC")});
    items.push_back(Item(ID_MARREK_COMPARATOR, "Comparator"));
    // Tested a second time because items are appended in menu order and Comparator stands between
    // DAC and Voltage Reference on the full menu. That menu has 16 entries with the separator, the
    // short one 12.
    if (full)
        items.insert(items.end(),
                     {Item(ID_MARREK_VOLTAGE_REFERENCE, "Voltage Reference"), Item(ID_MARREK_TEMP_SENSOR, "Temperature Sensor")});
    items.insert(items.end(), {Item(ID_MARREK_RESET_SOURCES, "Reset Sources"), Item(ID_MARREK_INTERRUPTS, "Interrupts"),
                               Separator(), Item(ID_MARREK_RESET_ALL, "Reset All")});
    return items;
}

void Register() {
    // Static, so the module is built on the first call and outlives it; a later call would reuse
    // the same one.
    static CResourceModule module("DevMarrek");
    // Parts, document classes and menus are joined here, so kDocClasses has to keep the order of
    // MarrekParts().
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(MarrekParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CMarrekView));
}

} // namespace
} // namespace marrek

EXPORT unsigned short GetDLLVersion() { return 0; }
// Register is reached only through this entry; until it is called, the family's parts and view are
// not registered.
EXPORT void InitMarrekDLL() { marrek::Register(); }
