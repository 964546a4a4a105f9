// The module's entries, its part document classes, templates and resources.
#include "JorvekDocs.h"
#include "JorvekView.h"

// C linkage keeps the two entry names unmangled, and default visibility keeps them exported even
// if the module is built with hidden symbols, so a loader can find them by plain name.
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace jorvek {

// Indexes follow JorvekParts().
FAMILY_PART(CJorvek01Doc, CJorvekFamilyDoc, 0)
FAMILY_PART(CJorvek02Doc, CJorvekFamilyDoc, 1)
FAMILY_PART(CJorvek03Doc, CJorvekFamilyDoc, 2)
FAMILY_PART(CJorvek04Doc, CJorvekFamilyDoc, 3)
FAMILY_PART(CJorvek05Doc, CJorvekFamilyDoc, 4)
FAMILY_PART(CJorvek06Doc, CJorvekFamilyDoc, 5)
FAMILY_PART(CJorvek07Doc, CJorvekFamilyDoc, 6)
FAMILY_PART(CJorvek08Doc, CJorvekFamilyDoc, 7)
FAMILY_PART(CJorvek09Doc, CJorvekFamilyDoc, 8)
FAMILY_PART(CJorvek10Doc, CJorvekFamilyDoc, 9)
FAMILY_PART(CJorvek11Doc, CJorvekFamilyDoc, 10)
FAMILY_PART(CJorvek12Doc, CJorvekFamilyDoc, 11)

namespace {

// The document classes in registration order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CJorvek01Doc), RUNTIME_CLASS(CJorvek02Doc), RUNTIME_CLASS(CJorvek03Doc),
    RUNTIME_CLASS(CJorvek04Doc), RUNTIME_CLASS(CJorvek05Doc), RUNTIME_CLASS(CJorvek06Doc),
    RUNTIME_CLASS(CJorvek07Doc), RUNTIME_CLASS(CJorvek08Doc), RUNTIME_CLASS(CJorvek09Doc),
    RUNTIME_CLASS(CJorvek10Doc), RUNTIME_CLASS(CJorvek11Doc), RUNTIME_CLASS(CJorvek12Doc),
};

// The Peripherals popup of a part: "EMI" only where the part has the interface.
std::vector<MenuItem> PeripheralItems(int deviceId) {
    using namespace menu;
    // The list is built in steps because the optional EMI item sits in the middle. The popup keeps
    // this order, so SPI is followed by EMI on Jorvek01 and directly by ADC on Jorvek07.
    std::vector<MenuItem> items = {
        Item(ID_JORVEK_PORTIO, "Port I/O"), Item(ID_JORVEK_OSCILLATORS, "Oscillators"),
        Item(ID_JORVEK_TIMERS, "Timers"),   Item(ID_JORVEK_PCA, "PCA"),
        Item(ID_JORVEK_UART, "UART"),       Item(ID_JORVEK_SMBUS, "SMBus"),
        Item(ID_JORVEK_SPI, "SPI")};
    if (HasEMI(deviceId)) items.push_back(Item(ID_JORVEK_EMI, "EMI"));
    items.insert(items.end(), {Item(ID_JORVEK_ADC, "ADC"), Item(ID_JORVEK_COMPARATORS, "Comparators"),
                               Item(ID_JORVEK_IREF, "Current Reference"),
                               Item(ID_JORVEK_VOLTAGE_REFERENCE, "Voltage Reference"),
                               Item(ID_JORVEK_DCDC, "DC-DC Converter"), Item(ID_JORVEK_RESET_SOURCES, "Reset Sources"),
                               Item(ID_JORVEK_INTERRUPTS, "Interrupts"), Separator(),
                               Item(ID_JORVEK_RESET_ALL, "Reset All")});
    return items;
}

void Register() {
    // Static, so that the module object outlives this call and is built once even if Register runs
    // again.
    static CResourceModule module("DevJorvek");
    // Rows of JorvekParts() and kDocClasses pair up by index, so both lists and the FAMILY_PART
    // numbers must change together: index 6 is Jorvek07 in all three. PeripheralItems goes in as a
    // function, since the menu depends on the device id.
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(JorvekParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CJorvekView));
}

} // namespace
} // namespace jorvek

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitJorvekDLL() { jorvek::Register(); }
