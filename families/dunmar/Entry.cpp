// The module's entries, its part document classes, templates and resources.
#include "DunmarDocs.h"
#include "DunmarView.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace dunmar {

FAMILY_PART(CDunmar01Doc, CDunmarFamilyDoc, 0)
FAMILY_PART(CDunmar02Doc, CDunmarFamilyDoc, 1)
FAMILY_PART(CDunmar03Doc, CDunmarFamilyDoc, 2)
FAMILY_PART(CDunmar04Doc, CDunmarFamilyDoc, 3)
FAMILY_PART(CDunmar05Doc, CDunmarFamilyDoc, 4)
FAMILY_PART(CDunmar06Doc, CDunmarFamilyDoc, 5)
FAMILY_PART(CDunmar07Doc, CDunmarFamilyDoc, 6)
FAMILY_PART(CDunmar08Doc, CDunmarFamilyDoc, 7)
FAMILY_PART(CDunmar09Doc, CDunmarFamilyDoc, 8)
FAMILY_PART(CDunmar10Doc, CDunmarFamilyDoc, 9)
FAMILY_PART(CDunmar11Doc, CDunmarFamilyDoc, 10)
FAMILY_PART(CDunmar12Doc, CDunmarFamilyDoc, 11)
FAMILY_PART(CDunmar13Doc, CDunmarFamilyDoc, 12)
FAMILY_PART(CDunmar14Doc, CDunmarFamilyDoc, 13)
FAMILY_PART(CDunmar15Doc, CDunmarFamilyDoc, 14)
FAMILY_PART(CDunmar16Doc, CDunmarFamilyDoc, 15)
FAMILY_PART(CDunmar17Doc, CDunmarFamilyDoc, 16)
FAMILY_PART(CDunmar18Doc, CDunmarFamilyDoc, 17)
FAMILY_PART(CDunmar19Doc, CDunmarFamilyDoc, 18)
FAMILY_PART(CDunmar20Doc, CDunmarFamilyDoc, 19)
FAMILY_PART(CDunmar21Doc, CDunmarFamilyDoc, 20)
FAMILY_PART(CDunmar22Doc, CDunmarFamilyDoc, 21)
FAMILY_PART(CDunmar23Doc, CDunmarFamilyDoc, 22)
FAMILY_PART(CDunmar24Doc, CDunmarFamilyDoc, 23)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CDunmar01Doc),
    RUNTIME_CLASS(CDunmar02Doc),
    RUNTIME_CLASS(CDunmar03Doc),
    RUNTIME_CLASS(CDunmar04Doc),
    RUNTIME_CLASS(CDunmar05Doc),
    RUNTIME_CLASS(CDunmar06Doc),
    RUNTIME_CLASS(CDunmar07Doc),
    RUNTIME_CLASS(CDunmar08Doc),
    RUNTIME_CLASS(CDunmar09Doc),
    RUNTIME_CLASS(CDunmar10Doc),
    RUNTIME_CLASS(CDunmar11Doc),
    RUNTIME_CLASS(CDunmar12Doc),
    RUNTIME_CLASS(CDunmar13Doc),
    RUNTIME_CLASS(CDunmar14Doc),
    RUNTIME_CLASS(CDunmar15Doc),
    RUNTIME_CLASS(CDunmar16Doc),
    RUNTIME_CLASS(CDunmar17Doc),
    RUNTIME_CLASS(CDunmar18Doc),
    RUNTIME_CLASS(CDunmar19Doc),
    RUNTIME_CLASS(CDunmar20Doc),
    RUNTIME_CLASS(CDunmar21Doc),
    RUNTIME_CLASS(CDunmar22Doc),
    RUNTIME_CLASS(CDunmar23Doc),
    RUNTIME_CLASS(CDunmar24Doc),
};

// The Peripherals popup of a part: EMIF, LIN and CAN only where the part has them.
std::vector<MenuItem> PeripheralItems(int deviceId) {
    using namespace menu;
    std::vector<MenuItem> items = {Item(ID_DUNMAR_PORTIO, "Port I/O"), Item(ID_DUNMAR_OSCILLATORS, "Oscillators"),
                                   Item(ID_DUNMAR_TIMERS, "Timers"),   Item(ID_DUNMAR_PCA, "PCA"),
                                   Item(ID_DUNMAR_UART, "UART"),       Item(ID_DUNMAR_SMBUS, "SMBus"),
                                   Item(ID_DUNMAR_SPI, "SPI"),         Item(ID_DUNMAR_ADC, "ADC")};
    if (Is40PinPackage(deviceId)) items.push_back(Item(ID_DUNMAR_EMIF, "EMIF"));
    if (HasLIN(deviceId)) items.push_back(Item(ID_DUNMAR_LIN, "LIN"));
    if (HasCAN(deviceId)) items.push_back(Item(ID_DUNMAR_CAN, "CAN"));
    items.insert(items.end(), {Item(ID_DUNMAR_COMPARATORS, "Comparators"),
                               Item(ID_DUNMAR_VOLTAGE_REFERENCE, "Voltage Reference"),
                               Item(ID_DUNMAR_VOLTAGE_REGULATOR, "Voltage Regulator"),
                               Item(ID_DUNMAR_RESET_SOURCES, "Reset Sources"), Item(ID_DUNMAR_INTERRUPTS, "Interrupts"),
                               Separator(), Item(ID_DUNMAR_RESET_ALL, "Reset All")});
    return items;
}

void Register() {
    static CResourceModule module("DevDunmar");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(DunmarParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CDunmarView));
}

} // namespace
} // namespace dunmar

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitDunmarDLL() { dunmar::Register(); }
