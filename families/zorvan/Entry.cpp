// The module's entries, its part document classes, templates and resources.
#include "ZorvanDocs.h"
#include "ZorvanView.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace zorvan {

FAMILY_PART(CParvik11Doc, CZorvanFamilyDoc, 0)
FAMILY_PART(CParvik12Doc, CZorvanFamilyDoc, 1)
FAMILY_PART(CZorvan01Doc, CZorvanFamilyDoc, 2)
FAMILY_PART(CZorvan02Doc, CZorvanFamilyDoc, 3)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CParvik11Doc),
    RUNTIME_CLASS(CParvik12Doc),
    RUNTIME_CLASS(CZorvan01Doc),
    RUNTIME_CLASS(CZorvan02Doc),
};

// The Peripherals popup, the same for every part.
std::vector<MenuItem> PeripheralItems(int) {
    using namespace menu;
    return {Item(ID_ZORVAN_PORTIO, "Port I/O"),
            Item(ID_ZORVAN_OSCILLATORS, "Oscillators"),
            Item(ID_ZORVAN_TIMERS, "Timers"),
            Item(ID_ZORVAN_PCA, "PCA"),
            Item(ID_ZORVAN_UARTS, "UARTs"),
            Item(ID_ZORVAN_SMBUS, "SMBus"),
            Item(ID_ZORVAN_SPI, "SPI"),
            Item(ID_ZORVAN_ADC, "ADC"),
            Item(ID_ZORVAN_EMI, "EMI"),
            Item(ID_ZORVAN_COMPARATORS, "Comparators"),
            Item(ID_ZORVAN_VOLTAGE_REFERENCE, "Voltage Reference"),
            Item(ID_ZORVAN_RESET_SOURCES, "Reset Sources"),
            Item(ID_ZORVAN_INTERRUPTS, "Interrupts"),
            Separator(),
            Item(ID_ZORVAN_RESET_ALL, "Reset All")};
}

void Register() {
    static CResourceModule module("DevZorvan");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(ZorvanParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CZorvanView));
}

} // namespace
} // namespace zorvan

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitZorvanDLL() { zorvan::Register(); }
