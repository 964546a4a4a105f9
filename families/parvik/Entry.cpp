// The module's entries, its part document classes, templates and resources.
#include "ParvikDocs.h"
#include "ParvikView.h"

// Gives the program that loads this module two C entry points and, behind them, everything that
// makes up the family. InitParvikDLL leads to Register, which joins the part table, the document
// classes and the menu builder and registers them with the view class. The C linkage keeps the
// exported names unmangled, so they can be looked up by name.
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace parvik {

// The last argument is the index into ParvikParts(), so class, index and table row must stay in
// step: index 2 is Parvik03 with device id 66. kDocClasses has to follow the same order.
FAMILY_PART(CParvik01Doc, CParvikFamilyDoc, 0)
FAMILY_PART(CParvik02Doc, CParvikFamilyDoc, 1)
FAMILY_PART(CParvik03Doc, CParvikFamilyDoc, 2)
FAMILY_PART(CParvik04Doc, CParvikFamilyDoc, 3)
FAMILY_PART(CParvik05Doc, CParvikFamilyDoc, 4)
FAMILY_PART(CParvik06Doc, CParvikFamilyDoc, 5)
FAMILY_PART(CParvik07Doc, CParvikFamilyDoc, 6)
FAMILY_PART(CParvik08Doc, CParvikFamilyDoc, 7)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CParvik01Doc), RUNTIME_CLASS(CParvik02Doc), RUNTIME_CLASS(CParvik03Doc),
    RUNTIME_CLASS(CParvik04Doc), RUNTIME_CLASS(CParvik05Doc), RUNTIME_CLASS(CParvik06Doc),
    RUNTIME_CLASS(CParvik07Doc), RUNTIME_CLASS(CParvik08Doc),
};

// The Peripherals popup, the same for every part.
std::vector<MenuItem> PeripheralItems(int) {
    using namespace menu;
    return {Item(ID_PARVIK_PORTIO, "Port I/O"),
            Item(ID_PARVIK_OSCILLATORS, "Oscillators"),
            Item(ID_PARVIK_TIMERS, "Timers"),
            Item(ID_PARVIK_PCA, "PCA"),
            Item(ID_PARVIK_UARTS, "UARTs"),
            Item(ID_PARVIK_SMBUS, "SMBus"),
            Item(ID_PARVIK_SPI, "SPI"),
            Item(ID_PARVIK_ADCS, "ADCs"),
            Item(ID_PARVIK_DACS, "DACs"),
            Item(ID_PARVIK_EMI, "EMI"),
            Item(ID_PARVIK_COMPARATORS, "Comparators"),
            Item(ID_PARVIK_VOLTAGE_REFERENCE, "Voltage Reference"),
            Item(ID_PARVIK_RESET_SOURCES, "Reset Sources"),
            Item(ID_PARVIK_INTERRUPTS, "Interrupts"),
            Separator(),
            Item(ID_PARVIK_RESET_ALL, "Reset All")};
}

void Register() {
    // Static, so that the module outlives this call along with what is registered on it.
    static CResourceModule module("DevParvik");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(ParvikParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CParvikView));
}

} // namespace
} // namespace parvik

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitParvikDLL() { parvik::Register(); }
