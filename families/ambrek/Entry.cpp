// The module's entries, its part document classes, templates and resources.
#include "AmbrekDocs.h"
#include "AmbrekView.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace ambrek {

FAMILY_PART(CAmbrek01Doc, CAmbrekFamilyDoc, 0)
FAMILY_PART(CAmbrek02Doc, CAmbrekFamilyDoc, 1)
FAMILY_PART(CAmbrek03Doc, CAmbrekFamilyDoc, 2)
FAMILY_PART(CAmbrek04Doc, CAmbrekFamilyDoc, 3)
FAMILY_PART(CAmbrek05Doc, CAmbrekFamilyDoc, 4)
FAMILY_PART(CAmbrek06Doc, CAmbrekFamilyDoc, 5)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CAmbrek01Doc), RUNTIME_CLASS(CAmbrek02Doc), RUNTIME_CLASS(CAmbrek03Doc),
    RUNTIME_CLASS(CAmbrek04Doc), RUNTIME_CLASS(CAmbrek05Doc), RUNTIME_CLASS(CAmbrek06Doc),
};

// The Peripherals popup; the even-numbered parts have no ADC, DAC and Voltage Reference items.
std::vector<MenuItem> PeripheralItems(int deviceId) {
    using namespace menu;
    const bool analog = HasAnalog(deviceId);
    std::vector<MenuItem> items = {Item(ID_AMBREK_PORTIO, "Port I/O"), Item(ID_AMBREK_OSCILLATORS, "Oscillators"),
                                   Item(ID_AMBREK_TIMERS, "Timers"),   Item(ID_AMBREK_PCA, "PCA"),
                                   Item(ID_AMBREK_UART, "UART"),       Item(ID_AMBREK_SMBUS, "SMBus"),
                                   Item(ID_AMBREK_SPI, "SPI")};
    if (analog) items.insert(items.end(), {Item(ID_AMBREK_ADC, "ADC"), Item(ID_AMBREK_DAC, "DAC")});
    items.push_back(Item(ID_AMBREK_COMPARATOR, "Comparator"));
    if (analog) items.push_back(Item(ID_AMBREK_VOLTAGE_REFERENCE, "Voltage Reference"));
    items.insert(items.end(), {Item(ID_AMBREK_VOLTAGE_REGULATOR, "Voltage Regulator"),
                               Item(ID_AMBREK_RESET_SOURCES, "Reset Sources"), Item(ID_AMBREK_INTERRUPTS, "Interrupts"),
                               Separator(), Item(ID_AMBREK_RESET_ALL, "Reset All")});
    return items;
}

// Ambrek01's document string ends its third field with a blank too.
void AddStrings(CResourceModule& module) { module.AddString(10717, "\nAmbrek01 \nAmbrek01 "); }

const pages::PageRegistry::Entry kRegistered[] = {{Registry(), &AddStrings}};

void Register() {
    static CResourceModule module("DevAmbrek");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(AmbrekParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CAmbrekView));
}

} // namespace
} // namespace ambrek

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitAmbrekDLL() { ambrek::Register(); }
