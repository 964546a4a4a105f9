#include "ComparatorPages.h"

#include "Context.h"
#include "MarrekDocs.h"
#include "MarrekView.h"

namespace marrek {

using pages::CComparatorPage;
using pages::ComparatorInputs;

namespace {

// "None" (0xF), then every other pin from P0.0 (positive) or P0.1 (negative) with codes from 0;
// the smaller package ends at P1.6 / P1.7.
ComparatorInputs Inputs(bool negative, bool large) { return pages::AlternatePinInputs(negative, large); }

// [large][negative]
const ComparatorInputs kInputs[2][2] = {{Inputs(false, false), Inputs(true, false)},
                                        {Inputs(false, true), Inputs(true, true)}};

// Device id 0: the dialog template's lists, the larger package's.
const ComparatorInputs& Comparator0Inputs(int deviceId, bool negative) {
    return kInputs[deviceId == 0 || PackageFlag(deviceId) == 1 ? 1 : 0][negative ? 1 : 0];
}

// "None" at 0xF, pins from code 0; a code the list lacks leaves the selection.
int EntryOfCode(int deviceId, bool negative, int code) {
    return pages::SingleCrossbarEntryOfCode(Comparator0Inputs(deviceId, negative), code, pages::kKeepSelection);
}

// CPT0CN, CPT0MX, CPT0MD at 0-2; EIE1 (3) bit 5; XBR0 (9) bits 4 and 5; PnMDIN at 0, PnSKIP at 6;
// PCA0CLR at 14 of the PCA record.
const pages::ComparatorBinding kComparator0 = {
    .dialogId = 24847,
    .name = "Comparator0",
    .signal = "CP0",
    .regName = "CPT0CN",
    .control = 0,
    .mux = 1,
    .mode = 2,
    .otherControl = -1,
    .enable = 24986,
    .posHystFirst = 24988,
    .negHystFirst = 24992,
    .rising = 24996,
    .falling = 24997,
    .slider = 24999,
    .configureInterrupts = 24998,
    .configurePortIO = 25007,
    .positiveList = 25015,
    .negativeList = 25016,
    .positiveStatus = 25009,
    .negativeStatus = 25010,
    .interruptStatus = 24987,
    .crossbarStatus = 25004,
    .crossbarAltStatus = 25006,
    .interruptBit = 0x20,
    .crossbarBit = 0x10,
    .crossbarAltBit = 0x20,
    .lastPin = 19,
    .inputs = &Comparator0Inputs,
    .entryOfCode = &EntryOfCode,
    .eie1 = 3,
    .p0mdin = 0,
    .p0skip = 6,
    .xbr0 = 9,
    .listsInTemplate = true,
    .resetsOwnRegisters = true,
    .pcaClearStatus = 25338,
    .configurePca = 25337,
    .pcaId = kPCA,
    .pcaClr = 14,
};

void RunComparator(CDeviceView& view) {
    CComparator0PropPage page;
    pages::RunComparatorPages(view, "Comparator", {&page});
}

void AddTemplates(CResourceModule& module) { module.AddDialog(pages::ComparatorPcaTemplate(kComparator0, kPreview)); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_MARREK_COMPARATOR, &RunComparator},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR RunComparatorSheet(Periph* comparator) { return pages::RunComparatorSheetOf<CComparator0PropPage>(comparator); }

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)

} // namespace marrek
