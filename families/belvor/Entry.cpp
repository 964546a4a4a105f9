// The module's entries, its part document classes, templates and resources.
#include "BelvorDocs.h"
#include "BelvorView.h"

// C linkage keeps the names unmangled, so a host can look them up as plain text, and default
// visibility keeps them exported even in a build that hides symbols.
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace belvor {

// The last argument is the part's index, counted from 0. It must agree with the class's place in
// kDocClasses: CBelvor03Doc has index 2 and is the third entry there.
FAMILY_PART(CBelvor01Doc, CBelvorFamilyDoc, 0)
FAMILY_PART(CBelvor02Doc, CBelvorFamilyDoc, 1)
FAMILY_PART(CBelvor03Doc, CBelvorFamilyDoc, 2)
FAMILY_PART(CBelvor04Doc, CBelvorFamilyDoc, 3)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {RUNTIME_CLASS(CBelvor01Doc), RUNTIME_CLASS(CBelvor02Doc),
                                            RUNTIME_CLASS(CBelvor03Doc), RUNTIME_CLASS(CBelvor04Doc)};

// The Peripherals popup, the same for every part.
std::vector<MenuItem> PeripheralItems(int) {
    using namespace menu;
    // The ids are the only link to the page sources, which register their handlers under the same
    // constants, such as ID_BELVOR_EMI with RunEmi.
    return {Item(ID_BELVOR_PORTIO, "Port I/O"),
            Item(ID_BELVOR_OSCILLATORS, "Oscillators"),
            Item(ID_BELVOR_TIMERS, "Timers"),
            Item(ID_BELVOR_PCA, "PCA"),
            Item(ID_BELVOR_UARTS, "UARTs"),
            Item(ID_BELVOR_SMBUS, "SMBus"),
            Item(ID_BELVOR_SPI, "SPI"),
            Item(ID_BELVOR_ADCS, "ADCs"),
            Item(ID_BELVOR_DACS, "DACs"),
            Item(ID_BELVOR_EMI, "EMI"),
            Item(ID_BELVOR_COMPARATORS, "Comparators"),
            Item(ID_BELVOR_VOLTAGE_REFERENCE, "Voltage Reference"),
            Item(ID_BELVOR_RESET_SOURCES, "Reset Sources"),
            Item(ID_BELVOR_INTERRUPTS, "Interrupts"),
            Separator(),
            Item(ID_BELVOR_RESET_ALL, "Reset All")};
}

void Register() {
    // Being a local static, the module object is built on the first call and outlives it, so what
    // is registered with it can go on using it.
    static CResourceModule module("DevBelvor");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(BelvorParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CBelvorView));
}

} // namespace
} // namespace belvor

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitBelvorDLL() { belvor::Register(); }
