/*
 * Describes both comparator pages with one function and opens them in two ways: the menu command
 * shows the pair as one sheet, while RunComparator0Sheet shows Comparator0 alone for a caller that
 * already holds the registers. Both ways set smallPackage from the document's device id before the
 * sheet runs. ComparatorInputs turns such a flag into the shorter or longer input lists.
 */
#include "ComparatorPages.h"

#include "Context.h"
#include "DunmarDocs.h"
#include "DunmarView.h"
#include "PeripheralCommand.h"

namespace dunmar {

using pages::CComparatorPage;

namespace {

// The fields both comparators share; the rest is set per comparator.
pages::ComparatorBinding Binding(int n) {
    // Any n other than 0 means Comparator1. The registers lie in two runs of three, 0 to 2 and 3
    // to 5, and otherControl points across: 3 for Comparator0 and 0 for Comparator1.
    const bool first = n == 0;
    return {
        .dialogId = first ? 19269u : 19270u,
        .name = first ? "Comparator0" : "Comparator1",
        .signal = first ? "CP0" : "CP1",
        .regName = first ? "CPT0CN" : "CPT1CN",
        .control = first ? 0 : 3,
        .mux = first ? 1 : 4,
        .mode = first ? 2 : 5,
        .otherControl = first ? 3 : 0,
        .enable = 19272,
        .posHystFirst = 19274,
        .negHystFirst = 19278,
        .rising = 19282,
        .falling = 19283,
        .slider = 19285,
        .configureInterrupts = 19284,
        .configurePortIO = 19288,
        .positiveList = 19291,
        .negativeList = 19292,
        .positiveStatus = 19289,
        .negativeStatus = 19290,
        .interruptStatus = first ? 19273u : 19265u,
        .crossbarStatus = first ? 19286u : 19266u,
        .crossbarAltStatus = first ? 19287u : 19267u,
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
    // Without a document the flag is FALSE, which selects the longer lists.
    const BOOL small = command.Document() && Is24PinPackage(command.Document()->deviceId);
    CComparator0PropPage page0;
    CComparator1PropPage page1;
    // The casts give both elements one type, which the braced list needs. The pages are locals
    // declared before the loop, so they are still alive when Run shows them.
    for (CComparatorPage* page : {static_cast<CComparatorPage*>(&page0), static_cast<CComparatorPage*>(&page1)}) {
        pages::BindComparatorPage(command, *page);
        page->smallPackage = small;
        command.AddPage(page);
    }
    command.Run({kComparators});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ComparatorTemplate(kComparator0, kPreview));
    module.AddDialog(pages::ComparatorTemplate(kComparator1, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_DUNMAR_COMPARATORS, &RunComparators},
    {Registry(), &AddTemplates},
};

} // namespace

const pages::ComparatorInputs& ComparatorInputs(bool smallPackage, bool negative) {
    using pages::PinPairInputs;
    // The first index is the package, the second the sign. Twelve pairs cover 24 pins, P0.0 to
    // P2.7; nine cover 18, ending at P2.1. The lists are static, so the returned reference stays
    // valid.
    static const pages::ComparatorInputs lists[2][2] = {{PinPairInputs(false, 12), PinPairInputs(true, 12)},
                                                        {PinPairInputs(false, 9), PinPairInputs(true, 9)}};
    return lists[smallPackage ? 1 : 0][negative ? 1 : 0];
}

INT_PTR RunComparator0Sheet(Periph* comparators) {
    CComparator0PropPage page;
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    page.smallPackage = doc && Is24PinPackage(doc->deviceId);
    return pages::RunComparatorSheet(page, comparators);
}

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)

IMPLEMENT_FAMILY_CLASS(CComparator1PropPage, CComparatorPage, kComparator1, kContext)

} // namespace dunmar
