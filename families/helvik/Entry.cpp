// The module's entries, its part document classes, templates and resources.
#include "HelvikDocs.h"
#include "HelvikView.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace helvik {

FAMILY_PART(CHelvik01Doc, CHelvikFamilyDoc, 0)
FAMILY_PART(CHelvik02Doc, CHelvikFamilyDoc, 1)
FAMILY_PART(CHelvik03Doc, CHelvikFamilyDoc, 2)
FAMILY_PART(CHelvik04Doc, CHelvikFamilyDoc, 3)
FAMILY_PART(CHelvik05Doc, CHelvikFamilyDoc, 4)
FAMILY_PART(CHelvik06Doc, CHelvikFamilyDoc, 5)
FAMILY_PART(CHelvik07Doc, CHelvikFamilyDoc, 6)
FAMILY_PART(CHelvik08Doc, CHelvikFamilyDoc, 7)
FAMILY_PART(CHelvik09Doc, CHelvikFamilyDoc, 8)
FAMILY_PART(CHelvik10Doc, CHelvikFamilyDoc, 9)
FAMILY_PART(CHelvik11Doc, CHelvikFamilyDoc, 10)
FAMILY_PART(CHelvik12Doc, CHelvikFamilyDoc, 11)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CHelvik01Doc), RUNTIME_CLASS(CHelvik02Doc), RUNTIME_CLASS(CHelvik03Doc),
    RUNTIME_CLASS(CHelvik04Doc), RUNTIME_CLASS(CHelvik05Doc), RUNTIME_CLASS(CHelvik06Doc),
    RUNTIME_CLASS(CHelvik07Doc), RUNTIME_CLASS(CHelvik08Doc), RUNTIME_CLASS(CHelvik09Doc),
    RUNTIME_CLASS(CHelvik10Doc), RUNTIME_CLASS(CHelvik11Doc), RUNTIME_CLASS(CHelvik12Doc),
};

// The Peripherals popup of a part: EMIF on the 48- and 40-pin parts, LIN and CAN where the part
// has them.
std::vector<MenuItem> PeripheralItems(int deviceId) {
    using namespace menu;
    std::vector<MenuItem> items = {
        Item(ID_HELVIK_PORTIO, "Port I/O"), Item(ID_HELVIK_OSCILLATORS, "Oscillators"), Item(ID_HELVIK_TIMERS, "Timers"),
        Item(ID_HELVIK_PCA, "PCA"),         Item(ID_HELVIK_UART, "UART"),               Item(ID_HELVIK_SMBUS, "SMBus"),
        Item(ID_HELVIK_SPI, "SPI"),         Item(ID_HELVIK_ADC, "ADC")};
    if (Is48PinPart(deviceId) || Is40PinPart(deviceId)) items.push_back(Item(ID_HELVIK_EMIF, "EMIF"));
    if (IsCanLinPart(deviceId)) items.insert(items.end(), {Item(ID_HELVIK_LIN, "LIN"), Item(ID_HELVIK_CAN, "CAN")});
    items.insert(items.end(), {Item(ID_HELVIK_COMPARATORS, "Comparators"),
                               Item(ID_HELVIK_VOLTAGE_REFERENCE, "Voltage Reference"),
                               Item(ID_HELVIK_VOLTAGE_REGULATOR, "Voltage Regulator"),
                               Item(ID_HELVIK_RESET_SOURCES, "Reset Sources"), Item(ID_HELVIK_INTERRUPTS, "Interrupts"),
                               Separator(), Item(ID_HELVIK_RESET_ALL, "Reset All")});
    return items;
}

void Register() {
    static CResourceModule module("DevHelvik");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(HelvikParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CHelvikView));
}

} // namespace
} // namespace helvik

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitHelvikDLL() { helvik::Register(); }
