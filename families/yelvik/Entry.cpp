// The module's entries, its part document classes, templates and resources.
#include "YelvikDocs.h"
#include "YelvikView.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace yelvik {

FAMILY_PART(CYelvik01Doc, CYelvikFamilyDoc, 0)
FAMILY_PART(CYelvik02Doc, CYelvikFamilyDoc, 1)
FAMILY_PART(CYelvik03Doc, CYelvikFamilyDoc, 2)
FAMILY_PART(CYelvik04Doc, CYelvikFamilyDoc, 3)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {RUNTIME_CLASS(CYelvik01Doc), RUNTIME_CLASS(CYelvik02Doc),
                                            RUNTIME_CLASS(CYelvik03Doc), RUNTIME_CLASS(CYelvik04Doc)};

// The Peripherals popup, the same for every part.
std::vector<MenuItem> PeripheralItems(int) {
    using namespace menu;
    return {Item(ID_YELVIK_PORTIO, "Port I/O"),
            Item(ID_YELVIK_OSCILLATORS, "Oscillators"),
            Item(ID_YELVIK_TIMERS, "Timers"),
            Item(ID_YELVIK_PCA, "PCA"),
            Item(ID_YELVIK_UART, "UART"),
            Item(ID_YELVIK_SMBUS, "SMBus"),
            Item(ID_YELVIK_SPI, "SPI"),
            Item(ID_YELVIK_ADC, "ADC"),
            Item(ID_YELVIK_DACS, "DACs"),
            Item(ID_YELVIK_COMPARATOR, "Comparator"),
            Item(ID_YELVIK_VOLTAGE_REFERENCE, "Voltage Reference"),
            Item(ID_YELVIK_VOLTAGE_REGULATOR, "Voltage Regulator"),
            Item(ID_YELVIK_RESET_SOURCES, "Reset Sources"),
            Item(ID_YELVIK_PREFETCH, "Prefetch Engine"),
            Item(ID_YELVIK_FLASH, "Flash"),
            Item(ID_YELVIK_INTERRUPTS, "Interrupts"),
            Separator(),
            Item(ID_YELVIK_RESET_ALL, "Reset All")};
}

void Register() {
    static CResourceModule module("DevYelvik");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(YelvikParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CYelvikView));
}

} // namespace
} // namespace yelvik

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitYelvikDLL() { yelvik::Register(); }
