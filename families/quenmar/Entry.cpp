// The module's entries, its part document classes, templates and resources.
#include "QuenmarDocs.h"
#include "QuenmarView.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace quenmar {

FAMILY_PART(CQuenmar01Doc, CQuenmarFamilyDoc, 0)
FAMILY_PART(CQuenmar02Doc, CQuenmarFamilyDoc, 1)
FAMILY_PART(CQuenmar03Doc, CQuenmarFamilyDoc, 2)
FAMILY_PART(CQuenmar04Doc, CQuenmarFamilyDoc, 3)
FAMILY_PART(CQuenmar05Doc, CQuenmarFamilyDoc, 4)
FAMILY_PART(CQuenmar06Doc, CQuenmarFamilyDoc, 5)
FAMILY_PART(CQuenmar07Doc, CQuenmarFamilyDoc, 6)
FAMILY_PART(CQuenmar08Doc, CQuenmarFamilyDoc, 7)
FAMILY_PART(CQuenmar09Doc, CQuenmarFamilyDoc, 8)
FAMILY_PART(CQuenmar10Doc, CQuenmarFamilyDoc, 9)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CQuenmar01Doc), RUNTIME_CLASS(CQuenmar02Doc), RUNTIME_CLASS(CQuenmar03Doc),
    RUNTIME_CLASS(CQuenmar04Doc), RUNTIME_CLASS(CQuenmar05Doc), RUNTIME_CLASS(CQuenmar06Doc),
    RUNTIME_CLASS(CQuenmar07Doc), RUNTIME_CLASS(CQuenmar08Doc), RUNTIME_CLASS(CQuenmar09Doc),
    RUNTIME_CLASS(CQuenmar10Doc),
};

// The Peripherals popup of a part: Quenmar01 has every command, Quenmar04 puts EMI after UART
// and has no analog commands, Quenmar05 and 06 have neither EMI nor analog commands, the others
// are Quenmar01 without EMI.
std::vector<MenuItem> PeripheralItems(int deviceId) {
    using namespace menu;
    const bool analog = HasAnalog(deviceId);
    std::vector<MenuItem> items = {Item(ID_QUENMAR_PORTIO, "Port I/O"), Item(ID_QUENMAR_OSCILLATORS, "Oscillators"),
                                   Item(ID_QUENMAR_TIMERS, "Timers"),   Item(ID_QUENMAR_PCA, "PCA"),
                                   Item(ID_QUENMAR_UART, "UART")};
    if (deviceId == 0x39) items.push_back(Item(ID_QUENMAR_EMI, "EMI"));
    items.insert(items.end(), {Item(ID_QUENMAR_SMBUS, "SMBus"), Item(ID_QUENMAR_SPI, "SPI")});
    if (analog) items.push_back(Item(ID_QUENMAR_ADC, "ADC"));
    if (deviceId == 0x36) items.push_back(Item(ID_QUENMAR_EMI, "EMI"));
    if (analog) items.push_back(Item(ID_QUENMAR_DAC, "DAC"));
    items.push_back(Item(ID_QUENMAR_COMPARATOR, "Comparator"));
    if (analog) items.push_back(Item(ID_QUENMAR_VOLTAGE_REFERENCE, "Voltage Reference"));
    items.insert(items.end(), {Item(ID_QUENMAR_RESET_SOURCES, "Reset Sources"), Item(ID_QUENMAR_INTERRUPTS, "Interrupts"),
                               Separator(), Item(ID_QUENMAR_RESET_ALL, "Reset All")});
    return items;
}

void Register() {
    static CResourceModule module("DevQuenmar");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(QuenmarParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CQuenmarView));
}

} // namespace
} // namespace quenmar

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitQuenmarDLL() { quenmar::Register(); }
