// The module's entries, its part document classes, templates and resources.
#include "ForskDocs.h"
#include "ForskView.h"

// C linkage keeps the plain function name, so a loader can look it up by that name; default
// visibility exports it even when the build hides other symbols.
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace forsk {

// The last argument is the part's index in ForskParts(), and kDocClasses must list the classes in
// the same order.
FAMILY_PART(CForsk01Doc, CForskFamilyDoc, 0)
FAMILY_PART(CForsk02Doc, CForskFamilyDoc, 1)
FAMILY_PART(CForsk03Doc, CForskFamilyDoc, 2)
FAMILY_PART(CForsk04Doc, CForskFamilyDoc, 3)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CForsk01Doc), RUNTIME_CLASS(CForsk02Doc), RUNTIME_CLASS(CForsk03Doc), RUNTIME_CLASS(CForsk04Doc)};

// The Peripherals popup, the same for every part; Prefetch Engine stands before Interrupts.
std::vector<MenuItem> PeripheralItems(int) {
    using namespace menu;
    // Peripheral ids need a command registered under the same id by their page file, as
    // ID_FORSK_DACS has; Reset All instead goes through the view binding.
    return {Item(ID_FORSK_PORTIO, "Port I/O"),
            Item(ID_FORSK_OSCILLATORS, "Oscillators"),
            Item(ID_FORSK_TIMERS, "Timers"),
            Item(ID_FORSK_PCA, "PCA"),
            Item(ID_FORSK_UART, "UART"),
            Item(ID_FORSK_SMBUS, "SMBus"),
            Item(ID_FORSK_SPI, "SPI"),
            Item(ID_FORSK_ADC, "ADC"),
            Item(ID_FORSK_DACS, "DACs"),
            Item(ID_FORSK_COMPARATOR, "Comparator"),
            Item(ID_FORSK_VOLTAGE_REFERENCE, "Voltage Reference"),
            Item(ID_FORSK_RESET_SOURCES, "Reset Sources"),
            Item(ID_FORSK_PREFETCH, "Prefetch Engine"),
            Item(ID_FORSK_INTERRUPTS, "Interrupts"),
            Separator(),
            Item(ID_FORSK_RESET_ALL, "Reset All")};
}

// The module is static because it has to outlive this call.
void Register() {
    static CResourceModule module("DevForsk");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(ForskParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CForskView));
}

} // namespace
} // namespace forsk

EXPORT unsigned short GetDLLVersion() { return 0; }
// Registration waits for this call, while the page entries it draws on were already made during
// static initialization.
EXPORT void InitForskDLL() { forsk::Register(); }
