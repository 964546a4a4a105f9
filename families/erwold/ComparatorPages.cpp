/*
 * Describes three comparators to one shared page engine and opens them as the pages of a single
 * sheet. Binding(n) turns a comparator number into a table of control ids, register positions and
 * masks, and the page classes are tied to those tables at the end. The input lists are not stored
 * in the tables: they hold the address of Inputs, which builds the lists on its first call. The
 * menu shows the three pages together, while RunComparator0Sheet opens comparator 0 alone.
 */
#include "ComparatorPages.h"

#include "Context.h"
#include "ErwoldDocs.h"
#include "ErwoldView.h"
#include "Paging.h"
#include "PeripheralCommand.h"

namespace erwold {

using pages::CComparatorPage;

namespace {

// Entry k is pin 2k (positive) or 2k + 1 (negative), P0.0 to P2.7, with code k; "NONE" is 15.
// Every part and every comparator has the same lists.
const pages::ComparatorInputs& Inputs(bool /*smallPackage*/, bool negative) {
    // The names are static so that their text lives as long as the lists made from it. The first
    // index keeps the two polarities apart, so building the negative list does not overwrite the
    // positive names.
    static const auto build = [](bool neg) {
        static CString names[2][12];
        pages::ComparatorInputs list;
        for (int k = 0; k < 12; ++k) {
            // For k = 5 the positive entry is pin 10, P1.2, and the negative one is pin 11, P1.3.
            // The last pair, k = 11, gives pins 22 and 23, which matches lastPin in the bindings.
            const int pin = 2 * k + (neg ? 1 : 0);
            names[neg][k] = FormatString("P%d.%d", pin / 8, pin % 8);
            list.push_back({names[neg][k], k, pin, ""});
        }
        list.push_back({"NONE", 0xF, -1, "Selected:\nNone"});
        return list;
    };
    static const pages::ComparatorInputs lists[2] = {build(false), build(true)};
    return lists[negative ? 1 : 0];
}

// Comparator n: registers at 3n to 3n + 2; its interrupt and crossbar bits by the table below.
pages::ComparatorBinding Binding(int n) {
    // The tables are indexed by n, which must be 0 to 2. For n = 2 the registers are at 6, 7 and
    // 8, and the two other control registers come out at 0 and 3. The fields eie1 and xbr0 take
    // their positions from the tables, so for comparator 2 they hold those of EIE2 and XBR2. The
    // crossbar bits must agree with the CP rows of CrossbarData.cpp.
    static const UINT kDialog[3] = {7641, 7642, 7664};
    static const char* const kName[3] = {"Comparator0", "Comparator1", "Comparator2"};
    static const char* const kSignal[3] = {"CP0", "CP1", "CP2"};
    static const char* const kRegName[3] = {"CPT0CN", "CPT1CN", "CPT2CN"};
    static const UINT kInterruptStatus[3] = {7644, 7638, 7635};
    static const UINT kCrossbarStatus[3][2] = {{7657, 7658}, {7639, 7640}, {7636, 7637}};
    static const int kInterruptReg[3] = {1, 1, 3}; // EIE1, EIE1, EIE2
    static const BYTE kInterruptBit[3] = {0x10, 0x20, 0x20};
    static const int kCrossbarReg[3] = {13, 13, 15}; // XBR0, XBR0, XBR2
    static const BYTE kCrossbarBits[3][2] = {{0x10, 0x20}, {0x40, 0x80}, {0x04, 0x08}};
    const size_t i = size_t(n);
    return {
        .dialogId = kDialog[i],
        .name = kName[i],
        .signal = kSignal[i],
        .regName = kRegName[i],
        .control = 3 * n,
        .mux = 3 * n + 1,
        .mode = 3 * n + 2,
        .otherControl = 3 * ((n + 1) % 3),
        .enable = 7643,
        .posHystFirst = 7645,
        .negHystFirst = 7649,
        .rising = 7653,
        .falling = 7654,
        .slider = 7656,
        .configureInterrupts = 7655,
        .configurePortIO = 7659,
        .positiveList = 7662,
        .negativeList = 7663,
        .positiveStatus = 7660,
        .negativeStatus = 7661,
        .interruptStatus = kInterruptStatus[i],
        .crossbarStatus = kCrossbarStatus[i][0],
        .crossbarAltStatus = kCrossbarStatus[i][1],
        .interruptBit = kInterruptBit[i],
        .crossbarBit = kCrossbarBits[i][0],
        .crossbarAltBit = kCrossbarBits[i][1],
        .lastPin = 23,
        .inputs = nullptr,
        .entryOfCode = nullptr,
        .eie1 = kInterruptReg[i],
        .p0mdin = 0,
        .p0skip = 9,
        .xbr0 = kCrossbarReg[i],
        .listsInTemplate = true,
        .packageInputs = &Inputs,
        .otherControl2 = 3 * ((n + 2) % 3),
        .updatePaging = &UpdateComparator2Paging,
    };
}

const pages::ComparatorBinding kComparator[3] = {Binding(0), Binding(1), Binding(2)};

void RunComparators(CDeviceView& view) {
    CPeripheralCommand command(view, "Comparators");
    CComparator0PropPage page0;
    CComparator1PropPage page1;
    CComparator2PropPage page2;
    // The casts give the three addresses one common type, without which the braced list could not
    // be deduced.
    for (CComparatorPage* page : {static_cast<CComparatorPage*>(&page0), static_cast<CComparatorPage*>(&page1),
                                  static_cast<CComparatorPage*>(&page2)}) {
        // The pages are locals of this function, so they stay alive until Run returns.
        pages::BindComparatorPage(command, *page);
        command.AddPage(page);
    }
    command.Run({kComparators});
}

void AddTemplates(CResourceModule& module) {
    for (const pages::ComparatorBinding& b : kComparator) module.AddDialog(pages::ComparatorTemplate(b, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ERWOLD_COMPARATORS, &RunComparators},
    {Registry(), &AddTemplates},
};

} // namespace

// Works on the record the caller passes in rather than on a view, so that another page's sheet can
// open it; kContext holds its address for that use.
INT_PTR RunComparator0Sheet(Periph* comparators) {
    CComparator0PropPage page;
    return pages::RunComparatorSheet(page, comparators);
}

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator[0], kContext)
IMPLEMENT_FAMILY_CLASS(CComparator1PropPage, CComparatorPage, kComparator[1], kContext)
IMPLEMENT_FAMILY_CLASS(CComparator2PropPage, CComparatorPage, kComparator[2], kContext)

} // namespace erwold
