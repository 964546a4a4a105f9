// The module's entries, its part document classes, templates and resources.
#include "HennikDocs.h"
#include "HennikView.h"

// C linkage keeps the plain function names for lookup by name, and default visibility exports them
// even in a build that hides symbols.
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace hennik {

// The last argument is the part's index in HennikParts(), so it must match the row order there and
// the order of kDocClasses.
FAMILY_PART(CHennik01Doc, CHennikFamilyDoc, 0)
FAMILY_PART(CHennik02Doc, CHennikFamilyDoc, 1)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {RUNTIME_CLASS(CHennik01Doc), RUNTIME_CLASS(CHennik02Doc)};

// The Peripherals popup, the same for both parts.
std::vector<MenuItem> PeripheralItems(int) {
    using namespace menu;
    return {Item(ID_HENNIK_PORTIO, "Port I/O"),
            Item(ID_HENNIK_OSCILLATORS, "Oscillators"),
            Item(ID_HENNIK_TIMERS, "Timers"),
            Item(ID_HENNIK_PCA, "PCA"),
            Item(ID_HENNIK_UART, "UART"),
            Item(ID_HENNIK_SMBUS, "SMBus"),
            Item(ID_HENNIK_SPI, "SPI"),
            Item(ID_HENNIK_ADC, "ADC"),
            Item(ID_HENNIK_COMPARATORS, "Comparators"),
            Item(ID_HENNIK_RESET_SOURCES, "Reset Sources"),
            Item(ID_HENNIK_VOLTAGE_REFERENCE, "Voltage Reference"),
            Item(ID_HENNIK_VOLTAGE_REGULATOR, "Voltage Regulator"),
            Item(ID_HENNIK_INTERRUPTS, "Interrupts"),
            Separator(),
            Item(ID_HENNIK_RESET_ALL, "Reset All")};
}

// Adds each part's document string under its resource id, such as 8500 for Hennik01.
void AddStrings(CResourceModule& module) {
    for (const HennikPart& p : HennikParts()) module.AddString(p.resourceId, p.docString);
}

const pages::PageRegistry::Entry kRegistered[] = {{Registry(), &AddStrings}};

void Register() {
    // Static, so the module is created on the first call and outlives it; RegisterFamily runs on
    // every call.
    static CResourceModule module("DevHennik");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(HennikParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CHennikView));
}

} // namespace
} // namespace hennik

EXPORT unsigned short GetDLLVersion() { return 0; }
// Registration of the parts and the view starts here, when the function is called, not while the
// library loads.
EXPORT void InitHennikDLL() { hennik::Register(); }
