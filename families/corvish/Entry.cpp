// The module's entries, its part document classes, templates and resources.
#include "CorvishDocs.h"
#include "CorvishView.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace corvish {

FAMILY_PART(CCorvish01Doc, CCorvishFamilyDoc, 0)
FAMILY_PART(CCorvish02Doc, CCorvishFamilyDoc, 1)
FAMILY_PART(CCorvish03Doc, CCorvishFamilyDoc, 2)
FAMILY_PART(CCorvish04Doc, CCorvishFamilyDoc, 3)
FAMILY_PART(CCorvish05Doc, CCorvishFamilyDoc, 4)
FAMILY_PART(CCorvish06Doc, CCorvishFamilyDoc, 5)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CCorvish01Doc), RUNTIME_CLASS(CCorvish02Doc), RUNTIME_CLASS(CCorvish03Doc),
    RUNTIME_CLASS(CCorvish04Doc), RUNTIME_CLASS(CCorvish05Doc), RUNTIME_CLASS(CCorvish06Doc),
};

// The Peripherals popup; only Corvish01 has the DAC, and Corvish02, 04 and 06 have no ADC and no
// voltage reference.
std::vector<MenuItem> PeripheralItems(int deviceId) {
    using namespace menu;
    const bool adc = PartHasAdc(deviceId);
    std::vector<MenuItem> items = {Item(ID_CORVISH_PORTIO, "Port I/O"), Item(ID_CORVISH_OSCILLATORS, "Oscillators"),
                                   Item(ID_CORVISH_TIMERS, "Timers"),   Item(ID_CORVISH_PCA, "PCA"),
                                   Item(ID_CORVISH_UART, "UART"),       Item(ID_CORVISH_SMBUS, "SMBus"),
                                   Item(ID_CORVISH_SPI, "SPI")};
    if (adc) items.push_back(Item(ID_CORVISH_ADC, "ADC"));
    if (PartHasDac(deviceId)) items.push_back(Item(ID_CORVISH_DAC, "DAC"));
    items.push_back(Item(ID_CORVISH_COMPARATOR, "Comparator"));
    if (adc) items.push_back(Item(ID_CORVISH_VOLTAGE_REFERENCE, "Voltage Reference"));
    items.insert(items.end(), {Item(ID_CORVISH_RESET_SOURCES, "Reset Sources"),
                               Item(ID_CORVISH_INTERRUPTS, "Interrupts"), Separator(),
                               Item(ID_CORVISH_RESET_ALL, "Reset All")});
    return items;
}

void Register() {
    static CResourceModule module("DevCorvish");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(CorvishParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CCorvishView));
}

} // namespace
} // namespace corvish

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitCorvishDLL() { corvish::Register(); }
