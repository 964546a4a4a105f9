// The module's entries, its part document classes, templates and resources.
#include "CalvetDocs.h"
#include "CalvetView.h"
#include "PartMenu.h"

// C linkage keeps the exported names unmangled, and default visibility exports them even in a
// build that hides symbols.
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace calvet {

// Defines a document class whose default constructor passes a fixed part index to the family base.
// MFC creates such objects from their runtime class without arguments, so the index has to be part
// of the type.
#define PART(cls, index)                                                                                       \
    class cls : public CCalvetFamilyDoc {                                                                      \
        DECLARE_DYNCREATE(cls)                                                                                 \
    public:                                                                                                    \
        cls() : CCalvetFamilyDoc(index) {}                                                                     \
    };                                                                                                         \
    IMPLEMENT_DYNCREATE(cls, CCalvetFamilyDoc)

// The index is the part number less one: CCalvet19Doc passes 18. It has to match the class's
// position in kDocClasses.
PART(CCalvet01Doc, 0)
PART(CCalvet02Doc, 1)
PART(CCalvet03Doc, 2)
PART(CCalvet04Doc, 3)
PART(CCalvet05Doc, 4)
PART(CCalvet06Doc, 5)
PART(CCalvet07Doc, 6)
PART(CCalvet08Doc, 7)
PART(CCalvet09Doc, 8)
PART(CCalvet10Doc, 9)
PART(CCalvet11Doc, 10)
PART(CCalvet12Doc, 11)
PART(CCalvet13Doc, 12)
PART(CCalvet14Doc, 13)
PART(CCalvet15Doc, 14)
PART(CCalvet16Doc, 15)
PART(CCalvet17Doc, 16)
PART(CCalvet18Doc, 17)
PART(CCalvet19Doc, 18)
PART(CCalvet20Doc, 19)
PART(CCalvet21Doc, 20)
PART(CCalvet22Doc, 21)
PART(CCalvet23Doc, 22)
PART(CCalvet24Doc, 23)
PART(CCalvet25Doc, 24)
PART(CCalvet26Doc, 25)
PART(CCalvet27Doc, 26)
PART(CCalvet28Doc, 27)
PART(CCalvet29Doc, 28)
PART(CCalvet30Doc, 29)
PART(CCalvet31Doc, 30)
PART(CCalvet32Doc, 31)
PART(CCalvet33Doc, 32)
PART(CCalvet34Doc, 33)
PART(CCalvet35Doc, 34)
PART(CCalvet36Doc, 35)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CCalvet01Doc), RUNTIME_CLASS(CCalvet02Doc), RUNTIME_CLASS(CCalvet03Doc), RUNTIME_CLASS(CCalvet04Doc),
    RUNTIME_CLASS(CCalvet05Doc), RUNTIME_CLASS(CCalvet06Doc), RUNTIME_CLASS(CCalvet07Doc), RUNTIME_CLASS(CCalvet08Doc),
    RUNTIME_CLASS(CCalvet09Doc), RUNTIME_CLASS(CCalvet10Doc), RUNTIME_CLASS(CCalvet11Doc), RUNTIME_CLASS(CCalvet12Doc),
    RUNTIME_CLASS(CCalvet13Doc), RUNTIME_CLASS(CCalvet14Doc), RUNTIME_CLASS(CCalvet15Doc), RUNTIME_CLASS(CCalvet16Doc),
    RUNTIME_CLASS(CCalvet17Doc), RUNTIME_CLASS(CCalvet18Doc), RUNTIME_CLASS(CCalvet19Doc), RUNTIME_CLASS(CCalvet20Doc),
    RUNTIME_CLASS(CCalvet21Doc), RUNTIME_CLASS(CCalvet22Doc), RUNTIME_CLASS(CCalvet23Doc), RUNTIME_CLASS(CCalvet24Doc),
    RUNTIME_CLASS(CCalvet25Doc), RUNTIME_CLASS(CCalvet26Doc), RUNTIME_CLASS(CCalvet27Doc), RUNTIME_CLASS(CCalvet28Doc),
    RUNTIME_CLASS(CCalvet29Doc), RUNTIME_CLASS(CCalvet30Doc), RUNTIME_CLASS(CCalvet31Doc), RUNTIME_CLASS(CCalvet32Doc),
    RUNTIME_CLASS(CCalvet33Doc), RUNTIME_CLASS(CCalvet34Doc), RUNTIME_CLASS(CCalvet35Doc), RUNTIME_CLASS(CCalvet36Doc)};

// The ids are filled in by position and share one type, so swapping two would compile and exchange
// their menu commands.
const PartMenuIds kMenuIds = {ID_CALVET_SAVE_SOURCE, ID_CALVET_CODEFORMAT_C, ID_CALVET_CODEFORMAT_ASM,
                               ID_CALVET_HELP};

// The Peripherals popup of a set: B lacks Capacitive Sense, C lacks ADC, D both.
std::vector<MenuItem> PeripheralItems(PeripheralSet set) {
    using namespace menu;
    // The order of the pushes is the order of the menu. These seven entries are common to all
    // sets.
    std::vector<MenuItem> items = {Item(ID_CALVET_PORTIO, "Port I/O"), Item(ID_CALVET_OSCILLATORS, "Oscillators"),
                                   Item(ID_CALVET_TIMERS, "Timers"),   Item(ID_CALVET_PCA, "PCA"),
                                   Item(ID_CALVET_UART, "UART"),       Item(ID_CALVET_SMBUS, "SMBus"),
                                   Item(ID_CALVET_SPI, "SPI")};
    // ADC is added here, before the next block, so that it stands between SPI and Comparator.
    if (HasADC(set)) items.push_back(Item(ID_CALVET_ADC, "ADC"));
    items.insert(items.end(), {Item(ID_CALVET_COMPARATOR, "Comparator"),
                               Item(ID_CALVET_VOLTAGE_REFERENCE, "Voltage Reference"),
                               Item(ID_CALVET_VOLTAGE_REGULATOR, "Voltage Regulator"),
                               Item(ID_CALVET_RESET_SOURCES, "Reset Sources"), Item(ID_CALVET_INTERRUPTS, "Interrupts")});
    // RunTactara makes the same test on the part's set, so the menu entry and the command agree on
    // which parts have the peripheral.
    if (HasTactara(set)) items.push_back(Item(ID_CALVET_TACTARA, "Capacitive Sense"));
    items.push_back(Separator());
    // This id is handled by the view's message map, unlike the comparator, oscillator or interrupt
    // ids, which are registered by their page files.
    items.push_back(Item(ID_CALVET_RESET_ALL, "Reset All"));
    return items;
}

void Register() {
    // The module is static so that it outlives this call, and a further call would use the same
    // object.
    static CResourceModule module("DevCalvet");
    std::vector<PartTemplate> parts;
    // The index n joins two tables: row 18 of CalvetParts() is paired with kDocClasses[18],
    // CCalvet19Doc. A new part therefore needs a class at the same position, or the lookup pairs
    // the wrong class or runs past the array.
    for (size_t n = 0; n < CalvetParts().size(); ++n) {
        const CalvetPart& p = CalvetParts()[n];
        parts.push_back({p.resourceId, p.name, kDocClasses[n], PeripheralItems(p.set)});
    }
    // The lambda captures nothing and reaches the page templates through Registry(), so this file
    // need not know the page files. A page file that registers a template builder is picked up
    // without a change here.
    RegisterFamilyParts(module, parts, kMenuIds, RUNTIME_CLASS(CCalvetView),
                        [](CResourceModule& m) { Registry().AddTemplates(m); });
}

} // namespace
} // namespace calvet

EXPORT unsigned short GetDLLVersion() { return 0; }
// By the time a caller can reach this entry, the module's static initialisers have run, so the
// page files' registry entries and the runtime classes are in place.
EXPORT void InitCalvetDLL() { calvet::Register(); }
