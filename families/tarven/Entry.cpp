// The module's entries, its part document classes, templates and resources.
#include "TarvenDocs.h"
#include "TarvenView.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace tarven {

FAMILY_PART(CTarven05Doc, CTarvenFamilyDoc, 0)
FAMILY_PART(CTarven06Doc, CTarvenFamilyDoc, 1)
FAMILY_PART(CTarven07Doc, CTarvenFamilyDoc, 2)
FAMILY_PART(CTarven08Doc, CTarvenFamilyDoc, 3)
FAMILY_PART(CTarven01Doc, CTarvenFamilyDoc, 4)
FAMILY_PART(CTarven02Doc, CTarvenFamilyDoc, 5)
FAMILY_PART(CTarven03Doc, CTarvenFamilyDoc, 6)
FAMILY_PART(CTarven04Doc, CTarvenFamilyDoc, 7)

namespace {

// The document classes in template order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CTarven05Doc), RUNTIME_CLASS(CTarven06Doc), RUNTIME_CLASS(CTarven07Doc),
    RUNTIME_CLASS(CTarven08Doc), RUNTIME_CLASS(CTarven01Doc), RUNTIME_CLASS(CTarven02Doc),
    RUNTIME_CLASS(CTarven03Doc), RUNTIME_CLASS(CTarven04Doc),
};

// The Peripherals popup of a part: ADC and Voltage Reference where the part has the converter.
std::vector<MenuItem> PeripheralItems(int deviceId) {
    using namespace menu;
    std::vector<MenuItem> items = {
        Item(ID_TARVEN_PORTIO, "Port I/O"), Item(ID_TARVEN_OSCILLATORS, "Oscillators"), Item(ID_TARVEN_TIMERS, "Timers"),
        Item(ID_TARVEN_PCA, "PCA"),         Item(ID_TARVEN_UART, "UART"),               Item(ID_TARVEN_SMBUS, "SMBus"),
        Item(ID_TARVEN_SPI, "SPI")};
    if (HasAdc(deviceId)) items.push_back(Item(ID_TARVEN_ADC, "ADC"));
    items.push_back(Item(ID_TARVEN_COMPARATORS, "Comparators"));
    items.push_back(Item(ID_TARVEN_RESET_SOURCES, "Reset Sources"));
    if (HasAdc(deviceId)) items.push_back(Item(ID_TARVEN_VOLTAGE_REFERENCE, "Voltage Reference"));
    items.insert(items.end(), {Item(ID_TARVEN_VOLTAGE_REGULATOR, "Voltage Regulator"),
                               Item(ID_TARVEN_INTERRUPTS, "Interrupts"), Separator(),
                               Item(ID_TARVEN_RESET_ALL, "Reset All")});
    return items;
}

void Register() {
    static CResourceModule module("DevTarven");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(TarvenParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CTarvenView));
}

} // namespace
} // namespace tarven

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitTarvenDLL() { tarven::Register(); }
