// A page on one configuration register of a peripheral that shows whether the peripheral's
// interrupt is enabled and whether it is on the crossbar, with the buttons that open the nested
// interrupt and Port I/O sheets, and whose Reset restores that one register.
#pragma once

#include "BoundPage.h"

class CPeripheralCommand;
class CDeviceView;

namespace pages {

struct PeripheralStatus {
    const char* name;                           // "CAN0": "CAN0 Interrupt is Enabled" ...
    UINT interruptStatus, configureInterrupts;
    UINT crossbarStatus, configurePortIO;
    int interruptEnable;                        // register and bit in the interrupt record
    BYTE interruptMask;
    int crossbar;                               // register and bit in the port I/O record
    BYTE crossbarMask;
};

class CStatusPage : public CBoundPage {
    DECLARE_DYNAMIC(CStatusPage)
public:
    CStatusPage(UINT dialogId, const PeripheralStatus& status, int cfg, const FamilyContext& context);

    Periph* interruptPeriph = nullptr;
    Periph* portIOPeriph = nullptr;

    void UpdateInterruptStatus();
    void UpdateCrossbarStatus();
    // Both, after every nested sheet the page opens, whatever its result.
    void UpdateDocumentTexts() {
        UpdateInterruptStatus();
        UpdateCrossbarStatus();
    }

private:
    const PeripheralStatus& s;
};

// Points the page at the command's copies of its record `id` and of the family's interrupt and
// port I/O records.
void BindStatusPage(CPeripheralCommand& command, CStatusPage& page, int id);

// The two status texts and their buttons, side by side at y.
std::vector<DlgItem> StatusRow(const PeripheralStatus& s, const char* interruptsCaption, int y);

} // namespace pages
