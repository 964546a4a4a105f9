// The module's entries, its part document classes, templates and resources.
#include "UlvricDocs.h"
#include "UlvricView.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace ulvric {

FAMILY_PART(CUlvric01Doc, CUlvricFamilyDoc, 0)
FAMILY_PART(CUlvric02Doc, CUlvricFamilyDoc, 1)
FAMILY_PART(CUlvric03Doc, CUlvricFamilyDoc, 2)
FAMILY_PART(CUlvric04Doc, CUlvricFamilyDoc, 3)
FAMILY_PART(CUlvric05Doc, CUlvricFamilyDoc, 4)
FAMILY_PART(CUlvric06Doc, CUlvricFamilyDoc, 5)
FAMILY_PART(CUlvric07Doc, CUlvricFamilyDoc, 6)
FAMILY_PART(CUlvric08Doc, CUlvricFamilyDoc, 7)
FAMILY_PART(CUlvric09Doc, CUlvricFamilyDoc, 8)
FAMILY_PART(CUlvric10Doc, CUlvricFamilyDoc, 9)
FAMILY_PART(CUlvric11Doc, CUlvricFamilyDoc, 10)
FAMILY_PART(CUlvric12Doc, CUlvricFamilyDoc, 11)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CUlvric01Doc), RUNTIME_CLASS(CUlvric02Doc), RUNTIME_CLASS(CUlvric03Doc), RUNTIME_CLASS(CUlvric04Doc),
    RUNTIME_CLASS(CUlvric05Doc), RUNTIME_CLASS(CUlvric06Doc), RUNTIME_CLASS(CUlvric07Doc), RUNTIME_CLASS(CUlvric08Doc),
    RUNTIME_CLASS(CUlvric09Doc), RUNTIME_CLASS(CUlvric10Doc), RUNTIME_CLASS(CUlvric11Doc), RUNTIME_CLASS(CUlvric12Doc),
};

// The Peripherals popup, the same on every part.
std::vector<MenuItem> PeripheralItems(int) {
    using namespace menu;
    return {Item(ID_ULVRIC_PORTIO, "Port I/O"),
            Item(ID_ULVRIC_OSCILLATORS, "Oscillators"),
            Item(ID_ULVRIC_TIMERS, "Timers"),
            Item(ID_ULVRIC_PCA, "PCA"),
            Item(ID_ULVRIC_UART, "UART"),
            Item(ID_ULVRIC_SPI, "SPI"),
            Item(ID_ULVRIC_ADC, "ADC"),
            Item(ID_ULVRIC_COMPARATOR, "Comparator"),
            Item(ID_ULVRIC_VOLTAGE_REFERENCE, "Voltage Reference"),
            Item(ID_ULVRIC_VOLTAGE_REGULATOR, "Voltage Regulator"),
            Item(ID_ULVRIC_RESET_SOURCES, "Reset Sources"),
            Item(ID_ULVRIC_INTERRUPTS, "Interrupts"),
            Separator(),
            Item(ID_ULVRIC_RESET_ALL, "Reset All")};
}

void Register() {
    static CResourceModule module("DevUlvric");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(UlvricParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CUlvricView));
}

} // namespace
} // namespace ulvric

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitUlvricDLL() { ulvric::Register(); }
