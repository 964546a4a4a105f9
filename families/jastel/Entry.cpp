// The module's entries, its part document classes, templates and resources.
#include "JastelDocs.h"
#include "JastelView.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace jastel {

FAMILY_PART(CJastel02Doc, CJastelFamilyDoc, 0)
FAMILY_PART(CJastel03Doc, CJastelFamilyDoc, 1)
FAMILY_PART(CJastel04Doc, CJastelFamilyDoc, 2)
FAMILY_PART(CJastel05Doc, CJastelFamilyDoc, 3)
FAMILY_PART(CJastel06Doc, CJastelFamilyDoc, 4)
FAMILY_PART(CJastel07Doc, CJastelFamilyDoc, 5)
FAMILY_PART(CJastel08Doc, CJastelFamilyDoc, 6)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CJastel02Doc), RUNTIME_CLASS(CJastel03Doc), RUNTIME_CLASS(CJastel04Doc), RUNTIME_CLASS(CJastel05Doc),
    RUNTIME_CLASS(CJastel06Doc), RUNTIME_CLASS(CJastel07Doc), RUNTIME_CLASS(CJastel08Doc),
};

// The Peripherals popup; ADC and Voltage Reference only on Jastel02 to Jastel05.
std::vector<MenuItem> PeripheralItems(int deviceId) {
    using namespace menu;
    const bool adc = HasAdcCommand(deviceId);
    std::vector<MenuItem> items = {Item(ID_JASTEL_PORTIO, "Port I/O"), Item(ID_JASTEL_OSCILLATORS, "Oscillators"),
                                   Item(ID_JASTEL_TIMERS, "Timers"),   Item(ID_JASTEL_UART, "UART"),
                                   Item(ID_JASTEL_SPI, "SPI")};
    if (adc) items.push_back(Item(ID_JASTEL_ADC, "ADC"));
    items.push_back(Item(ID_JASTEL_COMPARATORS, "Comparators"));
    if (adc) items.push_back(Item(ID_JASTEL_VOLTAGE_REFERENCE, "Voltage Reference"));
    items.insert(items.end(), {Item(ID_JASTEL_RESET_SOURCES, "Reset Sources"),
                               Item(ID_JASTEL_INTERRUPTS, "Interrupts"), Separator(),
                               Item(ID_JASTEL_RESET_ALL, "Reset All")});
    return items;
}

void Register() {
    static CResourceModule module("DevJastel");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(JastelParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CJastelView));
}

} // namespace
} // namespace jastel

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitJastelDLL() { jastel::Register(); }
