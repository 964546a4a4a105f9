// The module's entries, its part document classes, templates and resources.
#include "DravikDocs.h"
#include "DravikView.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace dravik {

FAMILY_PART(CDravik01Doc, CDravikFamilyDoc, 0)
FAMILY_PART(CDravik02Doc, CDravikFamilyDoc, 1)
FAMILY_PART(CDravik03Doc, CDravikFamilyDoc, 2)
FAMILY_PART(CDravik04Doc, CDravikFamilyDoc, 3)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {RUNTIME_CLASS(CDravik01Doc), RUNTIME_CLASS(CDravik02Doc),
                                            RUNTIME_CLASS(CDravik03Doc), RUNTIME_CLASS(CDravik04Doc)};

// The Peripherals popup; Dravik02 and Dravik04 have no ADC, DAC and Voltage Reference commands.
std::vector<MenuItem> PeripheralItems(int deviceId) {
    using namespace menu;
    const bool adc = PartHasAdc(deviceId);
    std::vector<MenuItem> items = {Item(ID_DRAVIK_PORTIO, "Port I/O"), Item(ID_DRAVIK_OSCILLATORS, "Oscillators"),
                                   Item(ID_DRAVIK_TIMERS, "Timers"),   Item(ID_DRAVIK_PCA, "PCA"),
                                   Item(ID_DRAVIK_UART, "UART"),       Item(ID_DRAVIK_SMBUS, "SMBus"),
                                   Item(ID_DRAVIK_SPI, "SPI")};
    if (adc) items.insert(items.end(), {Item(ID_DRAVIK_ADC, "ADC"), Item(ID_DRAVIK_DAC, "DAC")});
    items.push_back(Item(ID_DRAVIK_COMPARATOR, "Comparator"));
    if (adc) items.push_back(Item(ID_DRAVIK_VOLTAGE_REFERENCE, "Voltage Reference"));
    items.insert(items.end(), {Item(ID_DRAVIK_RESET_SOURCES, "Reset Sources"),
                               Item(ID_DRAVIK_INTERRUPTS, "Interrupts"), Separator(),
                               Item(ID_DRAVIK_RESET_ALL, "Reset All")});
    return items;
}

void Register() {
    static CResourceModule module("DevDravik");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(DravikParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CDravikView));
}

} // namespace
} // namespace dravik

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitDravikDLL() { dravik::Register(); }
