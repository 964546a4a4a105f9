// The module's entries, its part document classes, templates and resources.
#include "ErwoldDocs.h"
#include "ErwoldView.h"

// C linkage keeps the exported names unmangled so that they can be looked up by plain name, and
// default visibility keeps them exported even if the library is built with hidden symbols.
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace erwold {

// The last argument is the part's index, counted from 0, so CErwold12Doc has 11. It must match the
// class's place in kDocClasses, and a new part needs an entry in both.
FAMILY_PART(CErwold01Doc, CErwoldFamilyDoc, 0)
FAMILY_PART(CErwold02Doc, CErwoldFamilyDoc, 1)
FAMILY_PART(CErwold03Doc, CErwoldFamilyDoc, 2)
FAMILY_PART(CErwold04Doc, CErwoldFamilyDoc, 3)
FAMILY_PART(CErwold05Doc, CErwoldFamilyDoc, 4)
FAMILY_PART(CErwold06Doc, CErwoldFamilyDoc, 5)
FAMILY_PART(CErwold07Doc, CErwoldFamilyDoc, 6)
FAMILY_PART(CErwold08Doc, CErwoldFamilyDoc, 7)
FAMILY_PART(CErwold09Doc, CErwoldFamilyDoc, 8)
FAMILY_PART(CErwold10Doc, CErwoldFamilyDoc, 9)
FAMILY_PART(CErwold11Doc, CErwoldFamilyDoc, 10)
FAMILY_PART(CErwold12Doc, CErwoldFamilyDoc, 11)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CErwold01Doc), RUNTIME_CLASS(CErwold02Doc), RUNTIME_CLASS(CErwold03Doc),
    RUNTIME_CLASS(CErwold04Doc), RUNTIME_CLASS(CErwold05Doc), RUNTIME_CLASS(CErwold06Doc),
    RUNTIME_CLASS(CErwold07Doc), RUNTIME_CLASS(CErwold08Doc), RUNTIME_CLASS(CErwold09Doc),
    RUNTIME_CLASS(CErwold10Doc), RUNTIME_CLASS(CErwold11Doc), RUNTIME_CLASS(CErwold12Doc),
};

// The Peripherals popup of a part: EMIF on the 48- and 40-pin parts, LIN and CAN where the part
// has them.
std::vector<MenuItem> PeripheralItems(int deviceId) {
    using namespace menu;
    std::vector<MenuItem> items = {
        Item(ID_ERWOLD_PORTIO, "Port I/O"), Item(ID_ERWOLD_OSCILLATORS, "Oscillators"), Item(ID_ERWOLD_TIMERS, "Timers"),
        Item(ID_ERWOLD_PCA0, "PCA0"),       Item(ID_ERWOLD_PCA1, "PCA1"),               Item(ID_ERWOLD_UART, "UART"),
        Item(ID_ERWOLD_SMBUS, "SMBus"),     Item(ID_ERWOLD_SPI, "SPI"),                 Item(ID_ERWOLD_ADC, "ADC")};
    // The optional items are appended between ADC and Comparators, so the order of these
    // statements is the order of the menu. A part that meets neither condition goes straight from
    // ADC to Comparators.
    if (Is48PinDevice(deviceId) || Is40PinDevice(deviceId)) items.push_back(Item(ID_ERWOLD_EMIF, "EMIF"));
    if (IsCanLinDevice(deviceId)) items.insert(items.end(), {Item(ID_ERWOLD_LIN, "LIN"), Item(ID_ERWOLD_CAN, "CAN")});
    items.insert(items.end(), {Item(ID_ERWOLD_COMPARATORS, "Comparators"),
                               Item(ID_ERWOLD_VOLTAGE_REFERENCE, "Voltage Reference"),
                               Item(ID_ERWOLD_VOLTAGE_REGULATOR, "Voltage Regulator"),
                               Item(ID_ERWOLD_RESET_SOURCES, "Reset Sources"), Item(ID_ERWOLD_INTERRUPTS, "Interrupts"),
                               Separator(), Item(ID_ERWOLD_RESET_ALL, "Reset All")});
    return items;
}

// The module is a function static: it is built on the first call and stays alive after Register
// returns. PeripheralItems is passed as a function, so that a menu can be made for each part's
// device id.
void Register() {
    static CResourceModule module("DevErwold");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(ErwoldParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CErwoldView));
}

} // namespace
} // namespace erwold

EXPORT unsigned short GetDLLVersion() { return 0; }
// Registration of the family with its parts and view happens only through this call.
EXPORT void InitErwoldDLL() { erwold::Register(); }
