// The module's entries, its part document classes, templates and resources.
#include "LorvinDocs.h"
#include "LorvinView.h"

// C linkage keeps the exported names unmangled, so they can be looked up by name, and default
// visibility keeps them exported even when the build hides symbols.
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace lorvin {

// The last argument is the part's index in LorvinParts(). The GM classes start at 12 because the
// table lists the twelve GU and GS parts first.
FAMILY_PART(CLorvin01Doc, CLorvinFamilyDoc, 0)
FAMILY_PART(CLorvin02Doc, CLorvinFamilyDoc, 1)
FAMILY_PART(CLorvin03Doc, CLorvinFamilyDoc, 2)
FAMILY_PART(CLorvin04Doc, CLorvinFamilyDoc, 3)
FAMILY_PART(CLorvin05Doc, CLorvinFamilyDoc, 4)
FAMILY_PART(CLorvin06Doc, CLorvinFamilyDoc, 5)
FAMILY_PART(CLorvin07Doc, CLorvinFamilyDoc, 6)
FAMILY_PART(CLorvin08Doc, CLorvinFamilyDoc, 7)
FAMILY_PART(CLorvin09Doc, CLorvinFamilyDoc, 8)
FAMILY_PART(CLorvin10Doc, CLorvinFamilyDoc, 9)
FAMILY_PART(CLorvin11Doc, CLorvinFamilyDoc, 10)
FAMILY_PART(CLorvin12Doc, CLorvinFamilyDoc, 11)
FAMILY_PART(CLorvin01GMDoc, CLorvinFamilyDoc, 12)
FAMILY_PART(CLorvin02GMDoc, CLorvinFamilyDoc, 13)
FAMILY_PART(CLorvin03GMDoc, CLorvinFamilyDoc, 14)
FAMILY_PART(CLorvin04GMDoc, CLorvinFamilyDoc, 15)
FAMILY_PART(CLorvin05GMDoc, CLorvinFamilyDoc, 16)
FAMILY_PART(CLorvin06GMDoc, CLorvinFamilyDoc, 17)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CLorvin01Doc),   RUNTIME_CLASS(CLorvin02Doc),   RUNTIME_CLASS(CLorvin03Doc),
    RUNTIME_CLASS(CLorvin04Doc),   RUNTIME_CLASS(CLorvin05Doc),   RUNTIME_CLASS(CLorvin06Doc),
    RUNTIME_CLASS(CLorvin07Doc),   RUNTIME_CLASS(CLorvin08Doc),   RUNTIME_CLASS(CLorvin09Doc),
    RUNTIME_CLASS(CLorvin10Doc),   RUNTIME_CLASS(CLorvin11Doc),   RUNTIME_CLASS(CLorvin12Doc),
    RUNTIME_CLASS(CLorvin01GMDoc), RUNTIME_CLASS(CLorvin02GMDoc), RUNTIME_CLASS(CLorvin03GMDoc),
    RUNTIME_CLASS(CLorvin04GMDoc), RUNTIME_CLASS(CLorvin05GMDoc), RUNTIME_CLASS(CLorvin06GMDoc),
};

// The Peripherals popup of a part: ADC and Voltage Reference where the part has them.
std::vector<MenuItem> PeripheralItems(int deviceId) {
    using namespace menu;
    std::vector<MenuItem> items = {Item(ID_LORVIN_PORTIO, "Port I/O"), Item(ID_LORVIN_OSCILLATORS, "Oscillators"),
                                   Item(ID_LORVIN_TIMERS, "Timers"),   Item(ID_LORVIN_PCA, "PCA"),
                                   Item(ID_LORVIN_UART, "UART"),       Item(ID_LORVIN_SMBUS, "SMBus"),
                                   Item(ID_LORVIN_SPI, "SPI")};
    // HasAdc also decides whether InitializePeripherals builds the ADC and voltage reference
    // records, so the menu offers these two pages only where their records exist.
    if (HasAdc(deviceId)) items.push_back(Item(ID_LORVIN_ADC, "ADC"));
    items.push_back(Item(ID_LORVIN_COMPARATORS, "Comparators"));
    // Tested apart from the ADC item because Comparators stands between the two.
    if (HasAdc(deviceId)) items.push_back(Item(ID_LORVIN_VOLTAGE_REFERENCE, "Voltage Reference"));
    items.insert(items.end(), {Item(ID_LORVIN_RESET_SOURCES, "Reset Sources"), Item(ID_LORVIN_INTERRUPTS, "Interrupts"),
                               Item(ID_LORVIN_WATCHDOG, "Watchdog Timer"), Separator(),
                               Item(ID_LORVIN_RESET_ALL, "Reset All")});
    // A part with the ADC ends up with 15 entries including the separator, the others with 13.
    return items;
}

void Register() {
    // Static, so the module outlives this call and is constructed only once.
    static CResourceModule module("DevLorvin");
    // The part table and kDocClasses are both in part order, so a new part must go in at the same
    // place in each.
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(LorvinParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CLorvinView));
}

} // namespace
} // namespace lorvin

EXPORT unsigned short GetDLLVersion() { return 0; }
// The static initialisers of a shared library run before its functions can be called from outside,
// so the pages' kRegistered tables are already built here.
EXPORT void InitLorvinDLL() { lorvin::Register(); }
