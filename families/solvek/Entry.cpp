// The module's entries, its part document classes, templates and resources.
#include "SolvekDocs.h"
#include "SolvekView.h"

// C linkage keeps the symbol name unmangled so a host can look it up by name, and default
// visibility exports it even in a build that hides symbols.
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace solvek {

// The last argument is the part's index and has to match the class's place in kDocClasses:
// Solvek06 is index 3 in both, as the numbering of the parts has gaps.
FAMILY_PART(CSolvek01Doc, CSolvekFamilyDoc, 0)
FAMILY_PART(CSolvek02Doc, CSolvekFamilyDoc, 1)
FAMILY_PART(CSolvek03Doc, CSolvekFamilyDoc, 2)
FAMILY_PART(CSolvek06Doc, CSolvekFamilyDoc, 3)
FAMILY_PART(CSolvek07Doc, CSolvekFamilyDoc, 4)
FAMILY_PART(CSolvek08Doc, CSolvekFamilyDoc, 5)
FAMILY_PART(CSolvek11Doc, CSolvekFamilyDoc, 6)
FAMILY_PART(CSolvek12Doc, CSolvekFamilyDoc, 7)
FAMILY_PART(CSolvek13Doc, CSolvekFamilyDoc, 8)
FAMILY_PART(CSolvek16Doc, CSolvekFamilyDoc, 9)
FAMILY_PART(CSolvek17Doc, CSolvekFamilyDoc, 10)
FAMILY_PART(CSolvek18Doc, CSolvekFamilyDoc, 11)
FAMILY_PART(CSolvek19Doc, CSolvekFamilyDoc, 12)
FAMILY_PART(CSolvek20Doc, CSolvekFamilyDoc, 13)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CSolvek01Doc), RUNTIME_CLASS(CSolvek02Doc), RUNTIME_CLASS(CSolvek03Doc),
    RUNTIME_CLASS(CSolvek06Doc), RUNTIME_CLASS(CSolvek07Doc), RUNTIME_CLASS(CSolvek08Doc),
    RUNTIME_CLASS(CSolvek11Doc), RUNTIME_CLASS(CSolvek12Doc), RUNTIME_CLASS(CSolvek13Doc),
    RUNTIME_CLASS(CSolvek16Doc), RUNTIME_CLASS(CSolvek17Doc), RUNTIME_CLASS(CSolvek18Doc),
    RUNTIME_CLASS(CSolvek19Doc), RUNTIME_CLASS(CSolvek20Doc),
};

// The Peripherals popup of a part: "DACs" except on Solvek19 and Solvek20.
std::vector<MenuItem> PeripheralItems(int deviceId) {
    using namespace menu;
    std::vector<MenuItem> items = {Item(ID_SOLVEK_PORTIO, "Port I/O"), Item(ID_SOLVEK_OSCILLATORS, "Oscillators"),
                                   Item(ID_SOLVEK_TIMERS, "Timers"),   Item(ID_SOLVEK_PCA, "PCA"),
                                   Item(ID_SOLVEK_UART, "UART"),       Item(ID_SOLVEK_SMBUS, "SMBus"),
                                   Item(ID_SOLVEK_SPI, "SPI"),         Item(ID_SOLVEK_ADC, "ADC")};
    // Items appear in the order they are added, so this optional one goes in between ADC and
    // Comparators, before the tail is appended.
    if (HasDacsCommand(deviceId)) items.push_back(Item(ID_SOLVEK_DACS, "DACs"));
    items.insert(items.end(), {Item(ID_SOLVEK_COMPARATORS, "Comparators"),
                               Item(ID_SOLVEK_VOLTAGE_REFERENCE, "Voltage Reference"),
                               Item(ID_SOLVEK_RESET_SOURCES, "Reset Sources"),
                               Item(ID_SOLVEK_INTERRUPTS, "Interrupts"), Separator(),
                               Item(ID_SOLVEK_RESET_ALL, "Reset All")});
    return items;
}

void Register() {
    // Static, so that the module outlives this call; a second call would reuse the object but run
    // RegisterFamily again.
    static CResourceModule module("DevSolvek");
    pages::RegisterFamily(module, kViewBinding, pages::FamilyParts(SolvekParts(), kDocClasses, PeripheralItems),
                          RUNTIME_CLASS(CSolvekView));
}

} // namespace
} // namespace solvek

EXPORT unsigned short GetDLLVersion() { return 0; }
// The page files build their registry entries during static initialisation, which happens while
// the library loads, so they exist before a host can call this function.
EXPORT void InitSolvekDLL() { solvek::Register(); }
