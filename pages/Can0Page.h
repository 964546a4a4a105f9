// The CAN0 page: the CAN clock divider of the CAN configuration register, the CAN clock it gives
// at the document's SYSCLK (a warning on OK above 25 MHz), the interrupt and crossbar status texts
// and the nested oscillator, interrupt and Port I/O sheets. The page writes only the divider bits;
// the register's page-switch texts come from the family's register table and stay as they are.
#pragma once

#include "StatusPage.h"

class CResourceModule;

namespace pages {

struct Can0Binding {
    UINT dialogId;
    UINT divider[4];        // radios "/ 1", "/ 2", "/ 4", "/ 8"
    UINT clockBox;          // the CAN clock in Hz (read-only)
    UINT changeSysclk;      // "Change SYSCLK Frequency"
    PeripheralStatus status;
    int cfg = 0;            // CAN0CFG in the CAN record; bits 1-0 the divider
};

constexpr unsigned kCanClockLimit = 25000000;

// SYSCLK / 1, 2, 4 or 8 by the divider field (0-3), unsigned.
unsigned CanClock(unsigned sysclk, int divider);
// Strictly above 25 MHz.
inline bool CanClockTooHigh(unsigned canClock) { return canClock > kCanClockLimit; }

class CCan0Page : public CStatusPage {
    DECLARE_DYNAMIC(CCan0Page)
public:
    CCan0Page(const Can0Binding& binding, const FamilyContext& context);

    int* sysclk = nullptr;

    unsigned GetCanClock() const;
    void UpdateControls() override;
    void UpdateCanClockDisplay();
    void OnOK() override;

private:
    void OnDivider(int divider);
    void OnChangeSysclk();

    const Can0Binding& b;
};

// The "Controller Area Network" command: the page on copies of the CAN, interrupt and port I/O
// records and the document's SYSCLK; OK stores the CAN record.
void RunCan0Sheet(CDeviceView& view, CCan0Page& page, int canId);

DlgTemplate Can0Template(const Can0Binding& b, UINT previewId);

} // namespace pages
