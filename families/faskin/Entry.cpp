// The module's entries, its part document classes, templates and resources.
#include "FaskinDocs.h"
#include "FaskinView.h"
#include "PartMenu.h"

// C linkage keeps the exported names unmangled, so a loader can look them up by plain name;
// default visibility keeps them exported even in a build that hides symbols.
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace faskin {

// Defines one document class per part. The classes differ only in the index passed to the base
// class, and the constructor takes no arguments because dynamic creation through the runtime class
// needs a default one.
#define PART(cls, index)                                                                                       \
    class cls : public CFaskinFamilyDoc {                                                                      \
        DECLARE_DYNCREATE(cls)                                                                                 \
    public:                                                                                                    \
        cls() : CFaskinFamilyDoc(index) {}                                                                     \
    };                                                                                                         \
    IMPLEMENT_DYNCREATE(cls, CFaskinFamilyDoc)

// The index is the part's position in FaskinParts(), not its device id: index 0 gives Faskin01
// with id 128. A wrong index would give the class another part's id and peripheral set.
PART(CFaskin01Doc, 0)
PART(CFaskin02Doc, 1)
PART(CFaskin03Doc, 2)
PART(CFaskin04Doc, 3)
PART(CFaskin05Doc, 4)
PART(CFaskin06Doc, 5)
PART(CFaskin07Doc, 6)
PART(CFaskin08Doc, 7)
PART(CFaskin09Doc, 8)
PART(CFaskin10Doc, 9)
PART(CFaskin11Doc, 10)
PART(CFaskin12Doc, 11)
PART(CFaskin13Doc, 12)
PART(CFaskin14Doc, 13)
PART(CFaskin15Doc, 14)
PART(CFaskin16Doc, 15)
PART(CFaskin17Doc, 16)
PART(CFaskin18Doc, 17)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CFaskin01Doc), RUNTIME_CLASS(CFaskin02Doc), RUNTIME_CLASS(CFaskin03Doc), RUNTIME_CLASS(CFaskin04Doc),
    RUNTIME_CLASS(CFaskin05Doc), RUNTIME_CLASS(CFaskin06Doc), RUNTIME_CLASS(CFaskin07Doc), RUNTIME_CLASS(CFaskin08Doc),
    RUNTIME_CLASS(CFaskin09Doc), RUNTIME_CLASS(CFaskin10Doc), RUNTIME_CLASS(CFaskin11Doc), RUNTIME_CLASS(CFaskin12Doc),
    RUNTIME_CLASS(CFaskin13Doc), RUNTIME_CLASS(CFaskin14Doc), RUNTIME_CLASS(CFaskin15Doc), RUNTIME_CLASS(CFaskin16Doc),
    RUNTIME_CLASS(CFaskin17Doc), RUNTIME_CLASS(CFaskin18Doc)};

const PartMenuIds kMenuIds = {ID_FASKIN_SAVE_SOURCE, ID_FASKIN_CODEFORMAT_C, ID_FASKIN_CODEFORMAT_ASM,
                               ID_FASKIN_HELP,        ID_FASKIN_LOWRES,       ID_FASKIN_HIGHRES};

// The Peripherals popup: the short form lacks "ADC" and "Voltage Reference"; no EEPROM item.
std::vector<MenuItem> PeripheralItems(PeripheralSet set) {
    using namespace menu;
    // True for sets A and C. Their menu has 16 entries including the separator, that of B and D
    // has 14.
    const bool full = HasADC(set);
    std::vector<MenuItem> items = {Item(ID_FASKIN_PORTIO, "Port I/O"), Item(ID_FASKIN_OSCILLATORS, "Oscillators"),
                                   Item(ID_FASKIN_TIMERS, "Timers"),   Item(ID_FASKIN_PCA, "PCA"),
                                   Item(ID_FASKIN_UART, "UART"),       Item(ID_FASKIN_SMBUS, "SMBus"),
                                   Item(ID_FASKIN_SPI, "SPI")};
    // The items are appended in display order, so ADC has to go in before Comparator, and Voltage
    // Reference after it.
    if (full) items.push_back(Item(ID_FASKIN_ADC, "ADC"));
    items.push_back(Item(ID_FASKIN_COMPARATOR, "Comparator"));
    if (full) items.push_back(Item(ID_FASKIN_VOLTAGE_REFERENCE, "Voltage Reference"));
    items.insert(items.end(), {Item(ID_FASKIN_VOLTAGE_REGULATOR, "Voltage Regulator"),
                               Item(ID_FASKIN_RESET_SOURCES, "Reset Sources"), Item(ID_FASKIN_INTERRUPTS, "Interrupts"),
                               Item(ID_FASKIN_TACTARA, "Capacitive Sense"), Separator(),
                               Item(ID_FASKIN_RESET_ALL, "Reset All")});
    return items;
}

void Register() {
    // Static, so the module lives on after Register returns and the templates registered with it
    // stay usable.
    static CResourceModule module("DevFaskin");
    std::vector<PartTemplate> parts;
    // kDocClasses is read with the same index as the part list, so both need the same length and
    // order; a part added without its class would read past the array.
    for (size_t n = 0; n < FaskinParts().size(); ++n) {
        const FaskinPart& p = FaskinParts()[n];
        parts.push_back({p.resourceId, p.name, kDocClasses[n], PeripheralItems(p.set)});
    }
    // The callback lets the page registry add the family's dialog templates to the module it is
    // given.
    RegisterFamilyParts(module, parts, kMenuIds, RUNTIME_CLASS(CFaskinView),
                        [](CResourceModule& m) { Registry().AddTemplates(m); });
}

} // namespace
} // namespace faskin

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitFaskinDLL() { faskin::Register(); }
