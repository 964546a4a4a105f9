// The comparator pages, the capacitive-sense page and the reset sources page.
// Comparator peripheral: CPT0CN, CPT0MX, CPT0MD, CPT1CN, CPT1MX, CPT1MD at positions 0 to 5.
// Capacitive sense: CS0CN, CS0CF, CS0MX, CS0SS, CS0SE, CS0THH, CS0THL at positions 0 to 6.
// Reset sources: VDM0CN, RSTSRC at positions 0 and 1 (RSTSRC also at 1 of the comparator reset source).
#pragma once

#include "FamilyClass.h"
#include "CapacitiveSensePage.h"
#include "ComparatorPage.h"
#include "RegisterPageHelper.h"
#include "afxwin.h"

namespace abrel {

void AddComparatorTemplates(CResourceModule& module);

// Input multiplexer lists of the comparator pages and their codes.
namespace cmpinput {

enum class ListKind { Default, Short, Alternative, Brisko };

using Entry = pages::ComparatorInput;

// The list a page shows, in order.
const std::vector<Entry>& List(ListKind kind, bool negative);
// The code of a list entry; -1 when the entry does not exist.
int CodeOfEntry(ListKind kind, bool negative, int entry);
// The entry a stored code selects; -1 when the code has no entry (the selection stays as it is).
int EntryOfCode(ListKind kind, bool negative, int code);
// The list kind of a part: `comparator0` decides whether the alternative list applies.
ListKind KindFor(int deviceId, bool comparator0);

} // namespace cmpinput

// The page-switch texts of CS0SS and CS0SE: one switch to the configuration page before the first
// of them that differs from its reset value, one back to the legacy page after the last.
void UpdateCs0SfrPaging(Periph& cs0);

// The channel codes the CS0 multiplexer list of a part offers; `alt` selects the P0.0 to P1.5 table.
std::vector<int> Cs0MuxCodes(bool alt, int deviceId);

using pages::CCapacitiveSensePage;
using pages::CComparatorPage;

class CComparator0PropPage : public CComparatorPage {
    DECLARE_DYNCREATE(CComparator0PropPage)
public:
    CComparator0PropPage();

    // The pin state from the port I/O record: analog when no mask bit of the input-mode register
    // is set, skipped when any mask bit of the skip register is set. Missing positions read 0.
    static void GetPinMode(BOOL& analog, BOOL& skipped, int modeRegister, int skipRegister, BYTE modeMask,
                           BYTE skipMask, const Periph* portIO);
};

FAMILY_CLASS(CComparator1PropPage, CComparatorPage);

// Capacitive sense CS0: enable, comparator, conversion start, accumulator, channels, threshold.
FAMILY_CLASS(CCS0PropPage, CCapacitiveSensePage);

} // namespace abrel
