// The module's entries, its part document classes, templates and resources.
#include "RivaskDocs.h"
#include "RivaskView.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace rivask {

FAMILY_PART(CRivask01Doc, CRivaskFamilyDoc, 0)
FAMILY_PART(CRivask02Doc, CRivaskFamilyDoc, 1)
FAMILY_PART(CRivask03Doc, CRivaskFamilyDoc, 2)
FAMILY_PART(CRivask04Doc, CRivaskFamilyDoc, 3)
FAMILY_PART(CRivask05Doc, CRivaskFamilyDoc, 4)
FAMILY_PART(CRivask06Doc, CRivaskFamilyDoc, 5)
FAMILY_PART(CRivask07Doc, CRivaskFamilyDoc, 6)
FAMILY_PART(CRivask08Doc, CRivaskFamilyDoc, 7)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CRivask01Doc), RUNTIME_CLASS(CRivask02Doc), RUNTIME_CLASS(CRivask03Doc), RUNTIME_CLASS(CRivask04Doc),
    RUNTIME_CLASS(CRivask05Doc), RUNTIME_CLASS(CRivask06Doc), RUNTIME_CLASS(CRivask07Doc), RUNTIME_CLASS(CRivask08Doc),
};

// The Peripherals popup of a part: LIN only where the part has it.
std::vector<MenuItem> PeripheralItems(int deviceId) {
    using namespace menu;
    std::vector<MenuItem> items = {
        Item(ID_RIVASK_PORTIO, "Port I/O"), Item(ID_RIVASK_OSCILLATORS, "Oscillators"), Item(ID_RIVASK_TIMERS, "Timers"),
        Item(ID_RIVASK_PCA, "PCA"),         Item(ID_RIVASK_UART, "UART"),               Item(ID_RIVASK_SMBUS, "SMBus"),
        Item(ID_RIVASK_SPI, "SPI"),         Item(ID_RIVASK_ADC, "ADC")};
    if (PartHasLin(deviceId)) items.push_back(Item(ID_RIVASK_LIN, "LIN"));
    items.insert(items.end(), {Item(ID_RIVASK_COMPARATORS, "Comparators"),
                               Item(ID_RIVASK_VOLTAGE_REFERENCE, "Voltage Reference"),
                               Item(ID_RIVASK_VOLTAGE_REGULATOR, "Voltage Regulator"),
                               Item(ID_RIVASK_RESET_SOURCES, "Reset Sources"), Item(ID_RIVASK_INTERRUPTS, "Interrupts"),
                               Separator(), Item(ID_RIVASK_RESET_ALL, "Reset All")});
    return items;
}

void Register() {
    static CResourceModule module("DevRivask");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(RivaskParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CRivaskView));
}

} // namespace
} // namespace rivask

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitRivaskDLL() { rivask::Register(); }
