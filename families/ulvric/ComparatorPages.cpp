#include "ComparatorPages.h"

#include "Context.h"
#include "UlvricDocs.h"
#include "UlvricView.h"

namespace ulvric {

using pages::CComparatorPage;
using pages::ComparatorInputs;

namespace {

// The even pins on the positive input, the odd pins on the negative, code n for pins 2n and
// 2n + 1: codes 0 to 2 on six pins, 0 to 7 on sixteen; "None" (code 0xF) last.
ComparatorInputs Inputs(bool negative, int codes) {
    static const char* const kNames[2][8] = {{"P0.0", "P0.2", "P0.4", "P0.6", "P1.0", "P1.2", "P1.4", "P1.6"},
                                             {"P0.1", "P0.3", "P0.5", "P0.7", "P1.1", "P1.3", "P1.5", "P1.7"}};
    ComparatorInputs list;
    for (int n = 0; n < codes; ++n) list.push_back(pages::PortPinInput(kNames[negative ? 1 : 0][n], n));
    list.push_back({"None", 0x0F, -1, "No Pin Selected"});
    return list;
}

const ComparatorInputs& InputList(int deviceId, bool negative) {
    static const ComparatorInputs lists[2][2] = {{Inputs(false, 8), Inputs(true, 8)}, {Inputs(false, 3), Inputs(true, 3)}};
    return lists[IsSixPinPart(deviceId) ? 1 : 0][negative ? 1 : 0];
}

// A listed code selects its entry; a code of the table the package lacks clears the selection;
// a code outside the table (8 to 14) leaves the list as it was.
int EntryOfCode(int deviceId, bool negative, int code) {
    const ComparatorInputs& list = InputList(deviceId, negative);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].code == code) return int(i);
    return code < 8 ? pages::kClearSelection : pages::kKeepSelection;
}

const pages::ComparatorBinding kComparator0 = {
    .dialogId = 12500,
    .name = "Comparator0",
    .signal = "CP0",
    .regName = "CPT0CN",
    .control = 0,
    .mux = 1,
    .mode = 2,
    .otherControl = -1,
    .enable = 12501,
    .posHystFirst = 12503,
    .negHystFirst = 12507,
    .rising = 12512,
    .falling = 12513,
    .slider = 12515,
    .configureInterrupts = 12514,
    .configurePortIO = 12518,
    .positiveList = 12521,
    .negativeList = 12522,
    .positiveStatus = 12519,
    .negativeStatus = 12520,
    .interruptStatus = 12502,
    .crossbarStatus = 12516,
    .crossbarAltStatus = 12517,
    .interruptBit = 0x10,
    .crossbarBit = 0x10,
    .crossbarAltBit = 0x20,
    .lastPin = 15,
    .inputs = InputList,
    .entryOfCode = EntryOfCode,
    .eie1 = 1,
    .p0mdin = 0,
    .p0skip = 4,
    .xbr0 = 6,
    .highSpeed = 12511,
    .fallingStatus = 12794,
    .fallingBit = 0x08,
    .risingName = "Rising Edge",
    .fallingName = "Falling Edge",
};

void RunComparator(CDeviceView& view) {
    CComparator0PropPage page;
    pages::RunComparatorPages(view, "Comparator", {&page});
}

void AddTemplates(CResourceModule& module) { module.AddDialog(pages::ComparatorTemplate(kComparator0, kPreview)); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ULVRIC_COMPARATOR, &RunComparator},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)

INT_PTR RunComparatorSheet(Periph* comparator) { return pages::RunComparatorSheetOf<CComparator0PropPage>(comparator); }

} // namespace ulvric
