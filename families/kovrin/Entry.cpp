// The module's entries, its part document classes, templates and resources.
#include "KovrinDocs.h"
#include "KovrinView.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace kovrin {

FAMILY_PART(CKovrin01Doc, CKovrinFamilyDoc, 0)
FAMILY_PART(CKovrin02Doc, CKovrinFamilyDoc, 1)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {RUNTIME_CLASS(CKovrin01Doc), RUNTIME_CLASS(CKovrin02Doc)};

// The Peripherals popup, the same on both parts.
std::vector<MenuItem> PeripheralItems(int) {
    using namespace menu;
    return {Item(ID_KOVRIN_PORTIO, "Port I/O"),
            Item(ID_KOVRIN_OSCILLATORS, "Oscillators"),
            Item(ID_KOVRIN_TIMERS, "Timers"),
            Item(ID_KOVRIN_UART, "UART"),
            Item(ID_KOVRIN_RESET_SOURCES, "Reset Sources"),
            Item(ID_KOVRIN_VOLTAGE_REGULATOR, "Voltage Regulator"),
            Item(ID_KOVRIN_INTERRUPTS, "Interrupts"),
            Separator(),
            Item(ID_KOVRIN_RESET_ALL, "Reset All")};
}

// Both document strings end their third field with a blank too.
void AddStrings(CResourceModule& module) {
    for (const KovrinPart& p : KovrinParts()) module.AddString(p.resourceId, CString("\n") + p.name + " \n" + p.name + " ");
}

const pages::PageRegistry::Entry kRegistered[] = {{Registry(), &AddStrings}};

void Register() {
    static CResourceModule module("DevKovrin");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(KovrinParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CKovrinView));
}

} // namespace
} // namespace kovrin

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitKovrinDLL() { kovrin::Register(); }
