// The module's entries, its part document classes, templates and resources.
#include "OstrelDocs.h"
#include "OstrelView.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace ostrel {

FAMILY_PART(COstrel01Doc, COstrelFamilyDoc, 0)
FAMILY_PART(COstrel02Doc, COstrelFamilyDoc, 1)
FAMILY_PART(COstrel03Doc, COstrelFamilyDoc, 2)
FAMILY_PART(COstrel04Doc, COstrelFamilyDoc, 3)
FAMILY_PART(COstrel05Doc, COstrelFamilyDoc, 4)
FAMILY_PART(COstrel06Doc, COstrelFamilyDoc, 5)
FAMILY_PART(COstrel07Doc, COstrelFamilyDoc, 6)
FAMILY_PART(COstrel08Doc, COstrelFamilyDoc, 7)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(COstrel01Doc), RUNTIME_CLASS(COstrel02Doc), RUNTIME_CLASS(COstrel03Doc),
    RUNTIME_CLASS(COstrel04Doc), RUNTIME_CLASS(COstrel05Doc), RUNTIME_CLASS(COstrel06Doc),
    RUNTIME_CLASS(COstrel07Doc), RUNTIME_CLASS(COstrel08Doc),
};

// Every part has the same Peripherals popup.
std::vector<MenuItem> PeripheralItems(int) {
    using namespace menu;
    return {Item(ID_OSTREL_PORTIO, "Port I/O"),
            Item(ID_OSTREL_OSCILLATORS, "Oscillators"),
            Item(ID_OSTREL_TIMERS, "Timers"),
            Item(ID_OSTREL_PCA, "PCA"),
            Item(ID_OSTREL_UARTS, "UARTs"),
            Item(ID_OSTREL_SMBUS, "SMBus"),
            Item(ID_OSTREL_SPI, "SPI"),
            Item(ID_OSTREL_ADCS, "ADCs"),
            Item(ID_OSTREL_DACS, "DACs"),
            Item(ID_OSTREL_EMI, "EMI"),
            Item(ID_OSTREL_COMPARATORS, "Comparators"),
            Item(ID_OSTREL_VOLTAGE_REFERENCE, "Voltage Reference"),
            Item(ID_OSTREL_RESET_SOURCES, "Reset Sources"),
            Item(ID_OSTREL_INTERRUPTS, "Interrupts"),
            Separator(),
            Item(ID_OSTREL_RESET_ALL, "Reset All")};
}

// The document strings (the file-new names of Ostrel04 to Ostrel08 end in a blank) and the
// captions of the three comparator pages.
void AddStrings(CResourceModule& module) {
    for (const OstrelPart& p : OstrelParts()) module.AddString(p.resourceId, p.docString);
    module.AddString(3595, "Comparator 0");
    module.AddString(3596, "Comparator 1");
    module.AddString(3597, "Comparator 2");
}

const pages::PageRegistry::Entry kRegistered[] = {{Registry(), &AddStrings}};

void Register() {
    static CResourceModule module("DevOstrel");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(OstrelParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(COstrelView));
}

} // namespace
} // namespace ostrel

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitOstrelDLL() { ostrel::Register(); }
