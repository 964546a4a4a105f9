// The module's entries, its part document classes, templates and resources.
#include "AbrelDocs.h"
#include "AbrelView.h"
#include "AnalogPages.h"
#include "ComparatorPages.h"
#include "CrossbarPages.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "OtherPages.h"
#include "PartMenu.h"
#include "PcaPages.h"
#include "PortIOOtherPages.h"
#include "SerialPages.h"
#include "Resources.h"
#include "TimerPages.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace abrel {

#define PART(cls, id, header, order, lcd)                                                                       \
    class cls : public CAbrelFamilyDoc {                                                                       \
        DECLARE_DYNCREATE(cls)                                                                                 \
    public:                                                                                                    \
        cls() : CAbrelFamilyDoc(id, header, BuildOrder::order, lcd) {}                                         \
    };                                                                                                         \
    IMPLEMENT_DYNCREATE(cls, CAbrelFamilyDoc)

PART(CAbrel01Doc, 230, "Abrel04_defs", A, false)
PART(CAbrel02Doc, 231, "Abrel04_defs", A, false)
PART(CAbrel03Doc, 232, "Abrel04_defs", A, false)
PART(CAbrel04Doc, 233, "Abrel04_defs", A, false)
PART(CAbrel05Doc, 220, "Abrel07_defs", B, false)
PART(CAbrel06Doc, 221, "Abrel07_defs", B, false)
PART(CAbrel07Doc, 222, "Abrel07_defs", B, false)
PART(CAbrel08Doc, 223, "Abrel07_defs", B, false)
PART(CAbrel09Doc, 0x02000000, "Abrel18_defs", C, false)
PART(CAbrel10Doc, 0x02000000, "Abrel18_defs", C, false)
PART(CAbrel11Doc, 0x02000000, "Abrel18_defs", C, false)
PART(CAbrel12Doc, 0x02000000, "Abrel18_defs", C, false)
PART(CAbrel13Doc, 0x02000000, "Abrel18_defs", C, false)
PART(CAbrel14Doc, 0x02000000, "Abrel18_defs", C, false)
PART(CAbrel15Doc, 0x02000000, "Abrel18_defs", C, false)
PART(CAbrel16Doc, 0x02000000, "Abrel18_defs", C, false)
PART(CAbrel17Doc, 0x02000000, "Abrel18_defs", C, false)
PART(CAbrel18Doc, 0x02000000, "Abrel18_defs", D, false)
PART(CAbrel19Doc, 0x02000001, "Abrel18_defs", D, false)
PART(CAbrel24Doc, 0x02000006, "Abrel18_defs", D, false)
PART(CAbrel25Doc, 0x02000007, "Abrel18_defs", D, false)
PART(CBrisko01Doc, 0x0200000A, "Brisko01_defs", Brisko, true)
PART(CBrisko02Doc, 0x0200000B, "Brisko01_defs", Brisko, false)
PART(CBrisko03Doc, 0x0200000C, "Brisko01_defs", Brisko, false)
PART(CBrisko04Doc, 0x0200000D, "Brisko01_defs", Brisko, false)
PART(CBrisko05Doc, 0x0200000E, "Brisko01_defs", Brisko, false)
PART(CBrisko06Doc, 0x0200000F, "Brisko01_defs", Brisko, false)
PART(CBrisko07Doc, 0x02000010, "Brisko01_defs", Brisko, false)
PART(CBrisko08Doc, 0x02000011, "Brisko01_defs", Brisko, false)
PART(CBrisko09Doc, 0x02000012, "Brisko01_defs", Brisko, false)
PART(CBrisko10Doc, 0x02000013, "Brisko01_defs", Brisko, false)
PART(CBrisko11Doc, 0x02000014, "Brisko11_defs", Brisko, false)
PART(CBrisko12Doc, 0x02000015, "Brisko11_defs", Brisko, false)
PART(CBrisko13Doc, 0x02000016, "Brisko11_defs", Brisko, false)
PART(CBrisko14Doc, 0x02000017, "Brisko11_defs", Brisko, false)
PART(CBrisko15Doc, 0x02000018, "Brisko11_defs", Brisko, false)
PART(CBrisko16Doc, 0x02000019, "Brisko11_defs", Brisko, false)
PART(CBrisko17Doc, 0x0200001A, "Brisko11_defs", Brisko, false)
PART(CBrisko18Doc, 0x0200001B, "Brisko11_defs", Brisko, false)

namespace {

// Peripheral menu groups.
enum class MenuGroup { Brisko, Abrel05, Abrel01, Abrel18, Abrel09 };

struct TemplateRow {
    UINT id;
    const char* part;
    const CRuntimeClass* doc;
    MenuGroup menu;
};

const std::vector<TemplateRow>& AbrelTemplates() {
    static const std::vector<TemplateRow> rows = {
        {23028, "Abrel01", RUNTIME_CLASS(CAbrel01Doc), MenuGroup::Abrel01},
        {23029, "Abrel02", RUNTIME_CLASS(CAbrel02Doc), MenuGroup::Abrel01},
        {23030, "Abrel03", RUNTIME_CLASS(CAbrel03Doc), MenuGroup::Abrel01},
        {23031, "Abrel04", RUNTIME_CLASS(CAbrel04Doc), MenuGroup::Abrel01},
        {23024, "Abrel07", RUNTIME_CLASS(CAbrel07Doc), MenuGroup::Abrel05},
        {23025, "Abrel08", RUNTIME_CLASS(CAbrel08Doc), MenuGroup::Abrel05},
        {23026, "Abrel05", RUNTIME_CLASS(CAbrel05Doc), MenuGroup::Abrel05},
        {23027, "Abrel06", RUNTIME_CLASS(CAbrel06Doc), MenuGroup::Abrel05},
        {23034, "Abrel09", RUNTIME_CLASS(CAbrel09Doc), MenuGroup::Abrel09},
        {23036, "Abrel10", RUNTIME_CLASS(CAbrel10Doc), MenuGroup::Abrel09},
        {23038, "Abrel11", RUNTIME_CLASS(CAbrel11Doc), MenuGroup::Abrel09},
        {23040, "Abrel12", RUNTIME_CLASS(CAbrel12Doc), MenuGroup::Abrel09},
        {23043, "Abrel13", RUNTIME_CLASS(CAbrel13Doc), MenuGroup::Abrel09},
        {23045, "Abrel14", RUNTIME_CLASS(CAbrel14Doc), MenuGroup::Abrel09},
        {23047, "Abrel15", RUNTIME_CLASS(CAbrel15Doc), MenuGroup::Abrel09},
        {23049, "Abrel16", RUNTIME_CLASS(CAbrel16Doc), MenuGroup::Abrel09},
        {23050, "Abrel17", RUNTIME_CLASS(CAbrel17Doc), MenuGroup::Abrel09},
        {23032, "Abrel18", RUNTIME_CLASS(CAbrel18Doc), MenuGroup::Abrel18},
        {23033, "Abrel19", RUNTIME_CLASS(CAbrel19Doc), MenuGroup::Abrel18},
        {23042, "Abrel24", RUNTIME_CLASS(CAbrel24Doc), MenuGroup::Abrel18},
        {23044, "Abrel25", RUNTIME_CLASS(CAbrel25Doc), MenuGroup::Abrel18},
    };
    return rows;
}

const std::vector<TemplateRow>& BriskoTemplates() {
    static const std::vector<TemplateRow> rows = {
        {23000, "Brisko01", RUNTIME_CLASS(CBrisko01Doc), MenuGroup::Brisko},
        {23001, "Brisko02", RUNTIME_CLASS(CBrisko02Doc), MenuGroup::Brisko},
        {23002, "Brisko03", RUNTIME_CLASS(CBrisko03Doc), MenuGroup::Brisko},
        {23003, "Brisko04", RUNTIME_CLASS(CBrisko04Doc), MenuGroup::Brisko},
        {23004, "Brisko05", RUNTIME_CLASS(CBrisko05Doc), MenuGroup::Brisko},
        {23005, "Brisko06", RUNTIME_CLASS(CBrisko06Doc), MenuGroup::Brisko},
        {23006, "Brisko07", RUNTIME_CLASS(CBrisko07Doc), MenuGroup::Brisko},
        {23007, "Brisko08", RUNTIME_CLASS(CBrisko08Doc), MenuGroup::Brisko},
        {23008, "Brisko09", RUNTIME_CLASS(CBrisko09Doc), MenuGroup::Brisko},
        {23009, "Brisko10", RUNTIME_CLASS(CBrisko10Doc), MenuGroup::Brisko},
        {23010, "Brisko11/19", RUNTIME_CLASS(CBrisko11Doc), MenuGroup::Brisko},
        {23011, "Brisko12/20", RUNTIME_CLASS(CBrisko12Doc), MenuGroup::Brisko},
        {23012, "Brisko13/21", RUNTIME_CLASS(CBrisko13Doc), MenuGroup::Brisko},
        {23013, "Brisko14/22", RUNTIME_CLASS(CBrisko14Doc), MenuGroup::Brisko},
        {23014, "Brisko15/23", RUNTIME_CLASS(CBrisko15Doc), MenuGroup::Brisko},
        {23015, "Brisko16/24", RUNTIME_CLASS(CBrisko16Doc), MenuGroup::Brisko},
        {23016, "Brisko17/25", RUNTIME_CLASS(CBrisko17Doc), MenuGroup::Brisko},
        {23017, "Brisko18/26", RUNTIME_CLASS(CBrisko18Doc), MenuGroup::Brisko},
    };
    return rows;
}

std::vector<MenuItem> PeripheralItems(MenuGroup group) {
    using namespace menu;
    std::vector<MenuItem> items = {Item(55010, "Port I/O"), Item(55011, "Oscillators"), Item(55012, "Timers"),
                                   Item(55023, "PCA"),      Item(55013, "UART"),        Item(55024, "SMBus"),
                                   Item(55014, "SPI")};
    const MenuItem adc = Item(55022, "ADC"), cmp = Item(55006, "Comparators"), iref = Item(55004, "Current Reference"),
                   vref = Item(55015, "Voltage Reference"), dcdc = Item(55005, "DC-DC Converter"),
                   reset = Item(55016, "Reset Sources"), ints = Item(55017, "Interrupts");
    std::vector<MenuItem> more;
    switch (group) {
    case MenuGroup::Brisko:
        more = {adc, cmp, iref, vref, dcdc, reset, Item(55025, "Encoder"), Item(55026, "AES"), Item(55027, "DMA"), ints};
        break;
    case MenuGroup::Abrel05: more = {Item(55007, "EMI"), adc, cmp, iref, vref, dcdc, reset, ints}; break;
    case MenuGroup::Abrel01: more = {adc, cmp, iref, vref, dcdc, reset, ints}; break;
    case MenuGroup::Abrel18: more = {adc, cmp, iref, vref, reset, ints, Item(55000, "Capacitive Sense")}; break;
    case MenuGroup::Abrel09: more = {adc, cmp, iref, vref, reset, ints}; break;
    }
    items.insert(items.end(), more.begin(), more.end());
    items.push_back(Separator());
    items.push_back(Item(55001, "Reset All"));
    return items;
}

CResourceModule& Module() {
    static CResourceModule module("DevAbrel");
    static bool filled = false;
    if (filled) return module;
    filled = true;
    for (const auto* rows : {&AbrelTemplates(), &BriskoTemplates()})
        for (const TemplateRow& r : *rows) {
            const PartMenuIds ids = {ID_FILE_SAVE_SOURCE, ID_OPTIONS_CODEFORMAT_C, ID_OPTIONS_CODEFORMAT_ASM, ID_HELP_HELP,
                                     ID_VIEW_RESOLUTION_LOWRES, ID_VIEW_RESOLUTION_HIGHRES};
            bool defaultIcon = r.menu == MenuGroup::Abrel09;
            AddPartResources(module, r.id, r.part, PartMenu(r.id, ids, PeripheralItems(r.menu)), !defaultIcon);
        }
    AddCrossbarTemplates(module);
    AddPortIOPageTemplates(module);
    AddOscillatorTemplates(module);
    AddInterruptTemplates(module);
    AddOtherPageTemplates(module);
    AddTimerTemplates(module);
    AddPcaTemplates(module);
    AddSerialTemplates(module);
    AddAnalogTemplates(module);
    AddComparatorTemplates(module);
    CResourceModule::Register(&module);
    return module;
}

void Register(const std::vector<TemplateRow>& rows) {
    CResourceScope scope(&Module());
    for (const TemplateRow& r : rows)
        AfxGetApp()->AddDocTemplate(
            new CMultiDocTemplate(r.id, r.doc, RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CAbrelView)));
}

} // namespace
} // namespace abrel

EXPORT unsigned short GetDLLVersion() { return 0; }
EXPORT void InitAbrelDLL() { abrel::Register(abrel::AbrelTemplates()); }
EXPORT void InitBriskoDLL() { abrel::Register(abrel::BriskoTemplates()); }
