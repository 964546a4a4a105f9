// The module's entries, its part document classes, templates and resources.
#include "GalmorDocs.h"
#include "GalmorView.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace galmor {

FAMILY_PART(CGalmor03Doc, CGalmorFamilyDoc, 0)
FAMILY_PART(CGalmor04Doc, CGalmorFamilyDoc, 1)
FAMILY_PART(CGalmor01Doc, CGalmorFamilyDoc, 2)
FAMILY_PART(CGalmor02Doc, CGalmorFamilyDoc, 3)

namespace {

// The document classes in template order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CGalmor03Doc), RUNTIME_CLASS(CGalmor04Doc), RUNTIME_CLASS(CGalmor01Doc),
    RUNTIME_CLASS(CGalmor02Doc)};

// The Peripherals popup, the same for every part.
std::vector<MenuItem> PeripheralItems(int) {
    using namespace menu;
    return {Item(ID_GALMOR_PORTIO, "Port I/O"),
            Item(ID_GALMOR_OSCILLATORS, "Oscillators"),
            Item(ID_GALMOR_TIMERS, "Timers"),
            Item(ID_GALMOR_PCA, "PCA"),
            Item(ID_GALMOR_UART, "UART"),
            Item(ID_GALMOR_SMBUS, "SMBus"),
            Item(ID_GALMOR_SPI, "SPI"),
            Item(ID_GALMOR_RESET_SOURCES, "Reset Sources"),
            Item(ID_GALMOR_VOLTAGE_REGULATOR, "Voltage Regulator"),
            Item(ID_GALMOR_INTERRUPTS, "Interrupts"),
            Separator(),
            Item(ID_GALMOR_RESET_ALL, "Reset All")};
}

void Register() {
    static CResourceModule module("DevGalmor");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(GalmorParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CGalmorView));
}

} // namespace
} // namespace galmor

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitGalmorDLL() { galmor::Register(); }
