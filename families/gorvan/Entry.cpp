// The module's entries, its part document classes, templates and resources.
#include "GorvanDocs.h"
#include "GorvanView.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace gorvan {

// Indexes follow GorvanParts(): Gorvan07 to Gorvan12 first.
FAMILY_PART(CGorvan07Doc, CGorvanFamilyDoc, 0)
FAMILY_PART(CGorvan08Doc, CGorvanFamilyDoc, 1)
FAMILY_PART(CGorvan09Doc, CGorvanFamilyDoc, 2)
FAMILY_PART(CGorvan10Doc, CGorvanFamilyDoc, 3)
FAMILY_PART(CGorvan11Doc, CGorvanFamilyDoc, 4)
FAMILY_PART(CGorvan12Doc, CGorvanFamilyDoc, 5)
FAMILY_PART(CGorvan01Doc, CGorvanFamilyDoc, 6)
FAMILY_PART(CGorvan02Doc, CGorvanFamilyDoc, 7)
FAMILY_PART(CGorvan03Doc, CGorvanFamilyDoc, 8)
FAMILY_PART(CGorvan04Doc, CGorvanFamilyDoc, 9)
FAMILY_PART(CGorvan05Doc, CGorvanFamilyDoc, 10)
FAMILY_PART(CGorvan06Doc, CGorvanFamilyDoc, 11)

namespace {

// The document classes in registration order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CGorvan07Doc), RUNTIME_CLASS(CGorvan08Doc), RUNTIME_CLASS(CGorvan09Doc),
    RUNTIME_CLASS(CGorvan10Doc), RUNTIME_CLASS(CGorvan11Doc), RUNTIME_CLASS(CGorvan12Doc),
    RUNTIME_CLASS(CGorvan01Doc), RUNTIME_CLASS(CGorvan02Doc), RUNTIME_CLASS(CGorvan03Doc),
    RUNTIME_CLASS(CGorvan04Doc), RUNTIME_CLASS(CGorvan05Doc), RUNTIME_CLASS(CGorvan06Doc),
};

// The Peripherals popup of a part: "EMI" only where the part has the interface.
std::vector<MenuItem> PeripheralItems(int deviceId) {
    using namespace menu;
    std::vector<MenuItem> items = {
        Item(ID_GORVAN_PORTIO, "Port I/O"), Item(ID_GORVAN_OSCILLATORS, "Oscillators"),
        Item(ID_GORVAN_TIMERS, "Timers"),   Item(ID_GORVAN_PCA, "PCA"),
        Item(ID_GORVAN_UART, "UART"),       Item(ID_GORVAN_SMBUS, "SMBus"),
        Item(ID_GORVAN_SPI, "SPI")};
    if (HasEMI(deviceId)) items.push_back(Item(ID_GORVAN_EMI, "EMI"));
    items.insert(items.end(), {Item(ID_GORVAN_ADC, "ADC"), Item(ID_GORVAN_COMPARATORS, "Comparators"),
                               Item(ID_GORVAN_IREF, "Current Reference"),
                               Item(ID_GORVAN_VOLTAGE_REFERENCE, "Voltage Reference"),
                               Item(ID_GORVAN_DCDC, "DC-DC Converter"), Item(ID_GORVAN_RESET_SOURCES, "Reset Sources"),
                               Item(ID_GORVAN_INTERRUPTS, "Interrupts"), Separator(),
                               Item(ID_GORVAN_RESET_ALL, "Reset All")});
    return items;
}

void Register() {
    static CResourceModule module("DevGorvan");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(GorvanParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CGorvanView));
}

} // namespace
} // namespace gorvan

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitGorvanDLL() { gorvan::Register(); }
