// The module's entries, its part document classes, templates and resources.
#include "NalvorDocs.h"
#include "NalvorView.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace nalvor {

FAMILY_PART(CNalvor01Doc, CNalvorFamilyDoc, 0)
FAMILY_PART(CNalvor02Doc, CNalvorFamilyDoc, 1)
FAMILY_PART(CNalvor03Doc, CNalvorFamilyDoc, 2)
FAMILY_PART(CNalvor04Doc, CNalvorFamilyDoc, 3)
FAMILY_PART(CNalvor05Doc, CNalvorFamilyDoc, 4)
FAMILY_PART(CNalvor06Doc, CNalvorFamilyDoc, 5)
FAMILY_PART(CNalvor07Doc, CNalvorFamilyDoc, 6)
FAMILY_PART(CNalvor08Doc, CNalvorFamilyDoc, 7)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CNalvor01Doc), RUNTIME_CLASS(CNalvor02Doc), RUNTIME_CLASS(CNalvor03Doc),
    RUNTIME_CLASS(CNalvor04Doc), RUNTIME_CLASS(CNalvor05Doc), RUNTIME_CLASS(CNalvor06Doc),
    RUNTIME_CLASS(CNalvor07Doc), RUNTIME_CLASS(CNalvor08Doc),
};

// The Peripherals popup of a part: DACs and EMI where the part table has them.
std::vector<MenuItem> PeripheralItems(int deviceId) {
    using namespace menu;
    std::vector<MenuItem> items = {Item(ID_NALVOR_PORTIO, "Port I/O"), Item(ID_NALVOR_OSCILLATORS, "Oscillators"),
                                   Item(ID_NALVOR_TIMERS, "Timers"),   Item(ID_NALVOR_PCA, "PCA"),
                                   Item(ID_NALVOR_UARTS, "UARTs"),     Item(ID_NALVOR_SMBUS, "SMBus"),
                                   Item(ID_NALVOR_SPI, "SPI"),         Item(ID_NALVOR_ADCS, "ADCs")};
    if (HasDacs(deviceId)) items.push_back(Item(ID_NALVOR_DACS, "DACs"));
    if (HasEmiCommand(deviceId)) items.push_back(Item(ID_NALVOR_EMI, "EMI"));
    items.insert(items.end(), {Item(ID_NALVOR_DMA, "DMA"), Item(ID_NALVOR_COMPARATORS, "Comparators"),
                               Item(ID_NALVOR_VOLTAGE_REFERENCE, "Voltage Reference"),
                               Item(ID_NALVOR_RESET_SOURCES, "Reset Sources"),
                               Item(ID_NALVOR_INTERRUPTS, "Interrupts"), Separator(),
                               Item(ID_NALVOR_RESET_ALL, "Reset All")});
    return items;
}

void Register() {
    static CResourceModule module("DevNalvor");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(NalvorParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CNalvorView));
}

} // namespace
} // namespace nalvor

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitNalvorDLL() { nalvor::Register(); }
