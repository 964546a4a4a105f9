// The module's entries, its part document classes, templates and resources.
#include "WendalDocs.h"
#include "WendalView.h"

// C linkage keeps the names unmangled for lookup by name, and default visibility keeps them
// exported even if the module is built with hidden symbols.
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace wendal {

// The last argument counts the parts from 0 and has to follow the order of kDocClasses, which is
// paired with WendalParts().
FAMILY_PART(CWendal01Doc, CWendalFamilyDoc, 0)
FAMILY_PART(CWendal02Doc, CWendalFamilyDoc, 1)
FAMILY_PART(CWendal03Doc, CWendalFamilyDoc, 2)
FAMILY_PART(CWendal04Doc, CWendalFamilyDoc, 3)
FAMILY_PART(CWendal05Doc, CWendalFamilyDoc, 4)
FAMILY_PART(CWendal06Doc, CWendalFamilyDoc, 5)
FAMILY_PART(CWendal07Doc, CWendalFamilyDoc, 6)
FAMILY_PART(CWendal08Doc, CWendalFamilyDoc, 7)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CWendal01Doc), RUNTIME_CLASS(CWendal02Doc), RUNTIME_CLASS(CWendal03Doc),
    RUNTIME_CLASS(CWendal04Doc), RUNTIME_CLASS(CWendal05Doc), RUNTIME_CLASS(CWendal06Doc),
    RUNTIME_CLASS(CWendal07Doc), RUNTIME_CLASS(CWendal08Doc),
};

// The Peripherals popup (no voltage regulator); Wendal05, Wendal06 and Wendal08 have no ADC and no
// voltage reference.
std::vector<MenuItem> PeripheralItems(int deviceId) {
    using namespace menu;
    // Decides two entries that are not adjacent, so the list is built in steps: 14 items with an
    // ADC, 12 without, the separator included.
    const bool adc = PartHasAdc(deviceId);
    std::vector<MenuItem> items = {Item(ID_WENDAL_PORTIO, "Port I/O"), Item(ID_WENDAL_OSCILLATORS, "Oscillators"),
                                   Item(ID_WENDAL_TIMERS, "Timers"),   Item(ID_WENDAL_PCA, "PCA"),
                                   Item(ID_WENDAL_UART, "UART"),       Item(ID_WENDAL_SMBUS, "SMBus"),
                                   Item(ID_WENDAL_SPI, "SPI")};
    if (adc) items.push_back(Item(ID_WENDAL_ADC, "ADC"));
    items.push_back(Item(ID_WENDAL_COMPARATORS, "Comparators"));
    if (adc) items.push_back(Item(ID_WENDAL_VOLTAGE_REFERENCE, "Voltage Reference"));
    items.insert(items.end(), {Item(ID_WENDAL_RESET_SOURCES, "Reset Sources"),
                               Item(ID_WENDAL_INTERRUPTS, "Interrupts"), Separator(),
                               Item(ID_WENDAL_RESET_ALL, "Reset All")});
    return items;
}

// The document strings: the third field ends in a blank too.
void AddStrings(CResourceModule& module) {
    for (const WendalPart& p : WendalParts()) module.AddString(p.resourceId, p.docString);
}

// No code calls AddStrings directly; this entry puts it in the registry, as the page files do with
// their templates.
const pages::PageRegistry::Entry kRegistered[] = {{Registry(), &AddStrings}};

void Register() {
    // A function-local static is built on the first call and lives until the program ends, so the
    // module object outlasts Register(). A second call would register the family again on the same
    // object.
    static CResourceModule module("DevWendal");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(WendalParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CWendalView));
}

} // namespace
} // namespace wendal

EXPORT unsigned short GetDLLVersion() { return 0; }
// Defined outside the namespace under its plain exported name; Register() has internal linkage and
// is reachable only through here.
EXPORT void InitWendalDLL() { wendal::Register(); }
