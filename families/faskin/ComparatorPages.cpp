#include "ComparatorPages.h"

#include "Context.h"
#include "FaskinDocs.h"
#include "FaskinView.h"
#include "PeripheralCommand.h"

namespace faskin {

using pages::CComparatorPage;
using pages::ComparatorInput;

namespace {

// Positive inputs P1.0, P1.2, P1.4, P1.6 and negative inputs P1.1 ... P1.7 are codes 0 to 3;
// "None" is code 0xF.
const ComparatorInput kNone = {"None", 0xF, -1, "No Pin Selected"};
const pages::ComparatorInputs kPositive = {
    {"P1.0", 0, 8, ""}, {"P1.2", 1, 10, ""}, {"P1.4", 2, 12, ""}, {"P1.6", 3, 14, ""}};
const pages::ComparatorInputs kNegative = {
    {"P1.1", 0, 9, ""}, {"P1.3", 1, 11, ""}, {"P1.5", 2, 13, ""}, {"P1.7", 3, 15, ""}};

const pages::ComparatorBinding kComparator0 = {
    .dialogId = 17180,
    .name = "Comparator0",
    .signal = "CP0",
    .regName = "CPT0CN",
    .control = 0,
    .mux = 1,
    .mode = 2,
    .otherControl = -1,
    .enable = 17318,
    .posHystFirst = 17320,
    .negHystFirst = 17324,
    .rising = 17328,
    .falling = 17329,
    .slider = 17331,
    .configureInterrupts = 17330,
    .configurePortIO = 17355,
    .positiveList = 17397,
    .negativeList = 17398,
    .positiveStatus = 17359,
    .negativeStatus = 17361,
    .interruptStatus = 17319,
    .crossbarStatus = 17351,
    .crossbarAltStatus = 17353,
    .interruptBit = 0x20,
    .crossbarBit = 0x10,
    .crossbarAltBit = 0x20,
    .lastPin = 15,
    .inputs = &ComparatorInputs,
    .entryOfCode = &ComparatorEntryOfCode,
    .eie1 = 1,
    .p0mdin = 0,
    .p0skip = 14,
    .xbr0 = 24,
};

void RunComparator(CDeviceView& view) {
    CPeripheralCommand command(view, "Comparator");
    CComparator0PropPage page;
    pages::BindComparatorPage(command, page);
    command.AddPage(&page);
    command.Run({kComparators});
}

void AddTemplates(CResourceModule& module) { module.AddDialog(pages::ComparatorTemplate(kComparator0, kPreview)); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_FASKIN_COMPARATOR, &RunComparator},
    {Registry(), &AddTemplates},
};

} // namespace

// Faskin01, 03, 09 and 11 bring all of P1 to the comparator, Faskin05, 07, 13 and 15 half of it
// (the positive list with "None"); the other parts offer "None" alone.
const pages::ComparatorInputs& ComparatorInputs(int deviceId, bool negative) {
    static const pages::ComparatorInputs halfPositive = {kPositive[0], kPositive[1], kNone};
    static const pages::ComparatorInputs halfNegative = {kNegative[0], kNegative[1]};
    static const pages::ComparatorInputs none = {kNone};
    // Faskin01 to Faskin16 are ids 128 to 143; only the odd-numbered parts have inputs.
    const int n = deviceId - 128;
    if (n < 0 || n > 15 || n % 2 != 0) return none;
    if (n % 8 < 4) return negative ? kNegative : kPositive;
    return negative ? halfNegative : halfPositive;
}

// A field whose bit 2 is set ("None" among them) leaves the list as it is; bits 1-0 name the pin,
// which clears the selection when the part's list lacks it.
int ComparatorEntryOfCode(int deviceId, bool negative, int code) {
    if (code & 0x04) return pages::kKeepSelection;
    return pages::FindInputByCode(negative ? kNegative : kPositive, ComparatorInputs(deviceId, negative), code & 0x03);
}

INT_PTR RunComparator0Sheet(Periph* comparators) {
    CComparator0PropPage page;
    return pages::RunComparatorSheet(page, comparators);
}

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)

} // namespace faskin
