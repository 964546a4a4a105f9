/*
 * Describes the two comparators to the shared comparator page engine. Comparator(n) builds one
 * binding for each, and the pages, the templates and the menu command use those two records. The
 * input lists are built once for each package size during static initialisation. The list
 * functions pick one by device id, and the code lookup goes through the same functions, so a
 * register code is matched against the list of that package.
 */
#include "ComparatorPages.h"

#include "Context.h"
#include "LorvinDocs.h"
#include "LorvinView.h"

namespace lorvin {

using pages::CComparatorPage;
using pages::ComparatorInputs;

namespace {

// "None" (0xF), the package's pins (codes from 0), then the internal input at code 8: "LDO" on
// the positive list, "GND" on the negative one.
ComparatorInputs Inputs(bool negative, std::initializer_list<const char*> pins) {
    ComparatorInputs list = {{"None", 0xF, -1, "No Pin Selected"}};
    int code = 0;
    // The code is the pin's place in the list, not its port number: P1.0 has code 0 in the wide
    // Comparator1 list but code 2 in the small one, after P0.6 and P0.7. A list can hold at most
    // eight pins, since code 8 belongs to the internal input.
    for (const char* pin : pins) list.push_back(pages::PortPinInput(pin, code++));
    if (negative)
        list.push_back({"GND", 8, -1, "Selected:\nGND", "GND Selected"});
    else
        list.push_back({"LDO", 8, -1, "Selected:\nLDO", "LDO Selected"});
    return list;
}

// [negative]
const ComparatorInputs kComparator0Wide[2] = {
    Inputs(false, {"P0.0", "P0.1", "P0.2", "P0.3", "P0.4", "P0.5", "P0.6", "P0.7"}),
    Inputs(true, {"P0.0", "P0.1", "P0.2", "P0.3", "P0.4", "P0.5", "P0.6", "P0.7"})};
// Only the 16-pin package uses this list. The 20-pin parts share the wide one.
const ComparatorInputs kComparator0Small[2] = {Inputs(false, {"P0.0", "P0.1", "P0.2", "P0.3", "P0.4", "P0.5"}),
                                               Inputs(true, {"P0.0", "P0.1", "P0.2", "P0.3", "P0.4", "P0.5"})};
const ComparatorInputs kComparator1Wide[2] = {
    Inputs(false, {"P1.0", "P1.1", "P1.2", "P1.3", "P1.4", "P1.5", "P1.6", "P1.7"}),
    Inputs(true, {"P1.0", "P1.1", "P1.2", "P1.3", "P1.4", "P1.5", "P1.6", "P1.7"})};
const ComparatorInputs kComparator1Medium[2] = {Inputs(false, {"P1.0", "P1.1", "P1.2", "P1.3", "P1.4", "P1.5", "P1.6"}),
                                                Inputs(true, {"P1.0", "P1.1", "P1.2", "P1.3", "P1.4", "P1.5", "P1.6"})};
// With port 1 ending at P1.3 in this package, the list starts at P0.6 instead, which moves the P1
// codes up by two.
const ComparatorInputs kComparator1Small[2] = {Inputs(false, {"P0.6", "P0.7", "P1.0", "P1.1", "P1.2", "P1.3"}),
                                               Inputs(true, {"P0.6", "P0.7", "P1.0", "P1.1", "P1.2", "P1.3"})};

const ComparatorInputs& Comparator0Inputs(int deviceId, bool negative) {
    // The result refers to a static array, so it stays valid after the call. An unknown device id
    // counts as 24 pins and gets the wide list.
    return (PackagePins(deviceId) == 16 ? kComparator0Small : kComparator0Wide)[negative ? 1 : 0];
}

const ComparatorInputs& Comparator1Inputs(int deviceId, bool negative) {
    const int pins = PackagePins(deviceId);
    return (pins == 16 ? kComparator1Small : pins == 20 ? kComparator1Medium : kComparator1Wide)[negative ? 1 : 0];
}

// A code the package's list lacks leaves the selection.
template <const ComparatorInputs& (*List)(int, bool)>
int EntryOfCode(int deviceId, bool negative, int code) {
    // On a 16-pin part Comparator0 knows the codes 0 to 5, 8 and 0xF, so code 6 has no entry and
    // yields kKeepSelection. The list function is a template argument so that each instance is a
    // plain function whose address fits in the binding.
    return pages::SingleCrossbarEntryOfCode(List(deviceId, negative), code, pages::kKeepSelection);
}

// Any n other than 0 gives Comparator1.
pages::ComparatorBinding Comparator(int n) {
    const bool first = n == 0;
    // Each comparator owns three neighbouring registers, at 0 to 2 or 3 to 5, and otherControl
    // points at the other one's first. The remaining positions index other records: p0skip 6 and
    // xbr0 9 are P0SKIP and XBR0 in InitPortIO, eie1 2 is EIE1 in InitInterrupts, and pcaClr 14 is
    // PCA0CLR in InitPCA. The interrupt bits 0x20 and 0x40 repeat the CP0 and CP1 masks in the
    // interrupt page's source table.
    return {
        .dialogId = first ? 26517u : 26549u,
        .name = first ? "Comparator0" : "Comparator1",
        .signal = first ? "CP0" : "CP1",
        .regName = first ? "CPT0CN" : "CPT1CN",
        .control = first ? 0 : 3,
        .mux = first ? 1 : 4,
        .mode = first ? 2 : 5,
        .otherControl = first ? 3 : 0,
        .enable = 26764,
        .posHystFirst = 26766,
        .negHystFirst = 26770,
        .rising = 26774,
        .falling = 26775,
        .slider = 26777,
        .configureInterrupts = 26776,
        .configurePortIO = 26785,
        .positiveList = 26793,
        .negativeList = 26794,
        .positiveStatus = 26787,
        .negativeStatus = 26788,
        .interruptStatus = first ? 26765u : 27109u,
        .crossbarStatus = first ? 26782u : 27110u,
        .crossbarAltStatus = first ? 26784u : 27111u,
        .interruptBit = BYTE(first ? 0x20 : 0x40),
        .crossbarBit = BYTE(first ? 0x08 : 0x20),
        .crossbarAltBit = BYTE(first ? 0x10 : 0x40),
        .lastPin = 15,
        .inputs = first ? &Comparator0Inputs : &Comparator1Inputs,
        .entryOfCode = first ? &EntryOfCode<Comparator0Inputs> : &EntryOfCode<Comparator1Inputs>,
        .eie1 = 2,
        .p0mdin = 0,
        .p0skip = 6,
        .xbr0 = 9,
        .listsInTemplate = true,
        .resetsOwnRegisters = true,
        .pcaClearStatus = 27083,
        .configurePca = 27082,
        .pcaId = kPCA,
        .pcaClr = 14,
    };
}

const pages::ComparatorBinding kComparator0 = Comparator(0);
const pages::ComparatorBinding kComparator1 = Comparator(1);

void RunComparators(CDeviceView& view) {
    // The pages are locals passed by address, so nothing may hold on to them once this function
    // returns.
    CComparator0PropPage page0;
    CComparator1PropPage page1;
    pages::RunComparatorPages(view, "Comparators", {&page0, &page1});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ComparatorPcaTemplate(kComparator0, kPreview));
    module.AddDialog(pages::ComparatorPcaTemplate(kComparator1, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_LORVIN_COMPARATORS, &RunComparators},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR RunComparatorsSheet(Periph* comparators) {
    return pages::RunComparatorPairSheet<CComparator0PropPage, CComparator1PropPage>(comparators);
}

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)

IMPLEMENT_FAMILY_CLASS(CComparator1PropPage, CComparatorPage, kComparator1, kContext)

} // namespace lorvin
