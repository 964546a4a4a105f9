// The module's entries, its part document classes, templates and resources.
#include "DunmarDocs.h"
#include "DunmarView.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace dunmar {

#define PART(cls, index)                                                                                       \
    class cls : public CDunmarFamilyDoc {                                                                      \
        DECLARE_DYNCREATE(cls)                                                                                 \
    public:                                                                                                    \
        cls() : CDunmarFamilyDoc(index) {}                                                                     \
    };                                                                                                         \
    IMPLEMENT_DYNCREATE(cls, CDunmarFamilyDoc)

PART(CDunmar01Doc, 0)
PART(CDunmar02Doc, 1)
PART(CDunmar03Doc, 2)
PART(CDunmar04Doc, 3)
PART(CDunmar05Doc, 4)
PART(CDunmar06Doc, 5)
PART(CDunmar07Doc, 6)
PART(CDunmar08Doc, 7)
PART(CDunmar09Doc, 8)
PART(CDunmar10Doc, 9)
PART(CDunmar11Doc, 10)
PART(CDunmar12Doc, 11)
PART(CDunmar13Doc, 12)
PART(CDunmar14Doc, 13)
PART(CDunmar15Doc, 14)
PART(CDunmar16Doc, 15)
PART(CDunmar17Doc, 16)
PART(CDunmar18Doc, 17)
PART(CDunmar19Doc, 18)
PART(CDunmar20Doc, 19)
PART(CDunmar21Doc, 20)
PART(CDunmar22Doc, 21)
PART(CDunmar23Doc, 22)
PART(CDunmar24Doc, 23)

namespace {

// The document classes in part order.
const CRuntimeClass* const kDocClasses[] = {
    RUNTIME_CLASS(CDunmar01Doc),
    RUNTIME_CLASS(CDunmar02Doc),
    RUNTIME_CLASS(CDunmar03Doc),
    RUNTIME_CLASS(CDunmar04Doc),
    RUNTIME_CLASS(CDunmar05Doc),
    RUNTIME_CLASS(CDunmar06Doc),
    RUNTIME_CLASS(CDunmar07Doc),
    RUNTIME_CLASS(CDunmar08Doc),
    RUNTIME_CLASS(CDunmar09Doc),
    RUNTIME_CLASS(CDunmar10Doc),
    RUNTIME_CLASS(CDunmar11Doc),
    RUNTIME_CLASS(CDunmar12Doc),
    RUNTIME_CLASS(CDunmar13Doc),
    RUNTIME_CLASS(CDunmar14Doc),
    RUNTIME_CLASS(CDunmar15Doc),
    RUNTIME_CLASS(CDunmar16Doc),
    RUNTIME_CLASS(CDunmar17Doc),
    RUNTIME_CLASS(CDunmar18Doc),
    RUNTIME_CLASS(CDunmar19Doc),
    RUNTIME_CLASS(CDunmar20Doc),
    RUNTIME_CLASS(CDunmar21Doc),
    RUNTIME_CLASS(CDunmar22Doc),
    RUNTIME_CLASS(CDunmar23Doc),
    RUNTIME_CLASS(CDunmar24Doc),
};

// The Peripherals popup of a part: EMIF, LIN and CAN only where the part has them.
std::vector<MenuItem> PeripheralItems(int deviceId) {
    using namespace menu;
    std::vector<MenuItem> items = {Item(ID_DUNMAR_PORTIO, "Port I/O"), Item(ID_DUNMAR_OSCILLATORS, "Oscillators"),
                                   Item(ID_DUNMAR_TIMERS, "Timers"),   Item(ID_DUNMAR_PCA, "PCA"),
                                   Item(ID_DUNMAR_UART, "UART"),       Item(ID_DUNMAR_SMBUS, "SMBus"),
                                   Item(ID_DUNMAR_SPI, "SPI"),         Item(ID_DUNMAR_ADC, "ADC")};
    if (Is40PinPackage(deviceId)) items.push_back(Item(ID_DUNMAR_EMIF, "EMIF"));
    if (HasLIN(deviceId)) items.push_back(Item(ID_DUNMAR_LIN, "LIN"));
    if (HasCAN(deviceId)) items.push_back(Item(ID_DUNMAR_CAN, "CAN"));
    items.insert(items.end(), {Item(ID_DUNMAR_COMPARATORS, "Comparators"),
                               Item(ID_DUNMAR_VOLTAGE_REFERENCE, "Voltage Reference"),
                               Item(ID_DUNMAR_VOLTAGE_REGULATOR, "Voltage Regulator"),
                               Item(ID_DUNMAR_RESET_SOURCES, "Reset Sources"), Item(ID_DUNMAR_INTERRUPTS, "Interrupts"),
                               Separator(), Item(ID_DUNMAR_RESET_ALL, "Reset All")});
    return items;
}

void Register() {
    static CResourceModule module("DevDunmar");
    std::vector<pages::FamilyPart> parts;
    for (size_t n = 0; n < DunmarParts().size(); ++n) {
        const DunmarPart& p = DunmarParts()[n];
        parts.push_back({p.name, p.resourceId, kDocClasses[n], PeripheralItems(p.deviceId)});
    }
    pages::RegisterFamily(module, kViewBinding, parts, RUNTIME_CLASS(CDunmarView));
}

} // namespace
} // namespace dunmar

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitDunmarDLL() { dunmar::Register(); }
