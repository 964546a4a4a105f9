#include "ComparatorPages.h"

#include "Context.h"
#include "HelvikDocs.h"
#include "HelvikView.h"
#include "PeripheralCommand.h"

namespace helvik {

using pages::CComparatorPage;

namespace {

// Every part offers all twelve pins of each list and "NONE".
const pages::ComparatorInputs& ComparatorInputs(bool, bool negative) {
    static const pages::ComparatorInputs lists[2] = {pages::PinPairInputs(false, 12), pages::PinPairInputs(true, 12)};
    return lists[negative ? 1 : 0];
}

// Both pages share the control ids; the registers, texts and status boxes are per comparator.
pages::ComparatorBinding Binding(int n) {
    const bool first = n == 0;
    return {
        .dialogId = first ? 14504u : 14505u,
        .name = first ? "Comparator0" : "Comparator1",
        .signal = first ? "CP0" : "CP1",
        .regName = first ? "CPT0CN" : "CPT1CN",
        .control = first ? 0 : 3,
        .mux = first ? 1 : 4,
        .mode = first ? 2 : 5,
        .otherControl = first ? 3 : 0,
        .enable = 14507,
        .posHystFirst = 14509,
        .negHystFirst = 14513,
        .rising = 14517,
        .falling = 14518,
        .slider = 14520,
        .configureInterrupts = 14519,
        .configurePortIO = 14531,
        .positiveList = 14561,
        .negativeList = 14562,
        .positiveStatus = 14534,
        .negativeStatus = 14536,
        .interruptStatus = first ? 14508u : 14500u,
        .crossbarStatus = first ? 14527u : 14501u,
        .crossbarAltStatus = first ? 14529u : 14502u,
        .interruptBit = BYTE(first ? 0x10 : 0x20),
        .crossbarBit = BYTE(first ? 0x10 : 0x40),
        .crossbarAltBit = BYTE(first ? 0x20 : 0x80),
        .lastPin = 23,
        .inputs = nullptr,
        .entryOfCode = nullptr,
        .eie1 = 1,
        .p0mdin = 0,
        .p0skip = 9,
        .xbr0 = 13,
        .listsInTemplate = true,
        .packageInputs = &ComparatorInputs,
    };
}

const pages::ComparatorBinding kComparator0 = Binding(0);
const pages::ComparatorBinding kComparator1 = Binding(1);

void RunComparators(CDeviceView& view) {
    CPeripheralCommand command(view, "Comparators");
    CComparator0PropPage page0;
    CComparator1PropPage page1;
    for (CComparatorPage* page : {static_cast<CComparatorPage*>(&page0), static_cast<CComparatorPage*>(&page1)}) {
        pages::BindComparatorPage(command, *page);
        command.AddPage(page);
    }
    command.Run({kComparators});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ComparatorTemplate(kComparator0, kPreview));
    module.AddDialog(pages::ComparatorTemplate(kComparator1, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_HELVIK_COMPARATORS, &RunComparators},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR RunComparator0Sheet(Periph* comparators) {
    CComparator0PropPage page;
    return pages::RunComparatorSheet(page, comparators);
}

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)

IMPLEMENT_FAMILY_CLASS(CComparator1PropPage, CComparatorPage, kComparator1, kContext)

} // namespace helvik
