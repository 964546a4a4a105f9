// The Ostrel comparator page: one class for the three comparators, each instance switched to its
// comparator's row of the binding table; fixed input pins on port 2.
#pragma once

#include "ComparatorPage.h"

namespace ostrel {

class CComparatorPropPage : public pages::CComparatorPage {
    DECLARE_DYNCREATE(CComparatorPropPage)
public:
    CComparatorPropPage();
    explicit CComparatorPropPage(UINT captionId);

    // The page serves comparator `number` (0 to 2) from now on.
    void SelectComparator(int number);
    int Comparator() const { return m_number; }

private:
    int m_number = 0;
};

// The "Comparator" sheet with the page of comparator 0 alone, for the reset sources page.
INT_PTR RunComparator0Sheet(Periph* comparators);

} // namespace ostrel
