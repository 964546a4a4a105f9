// The pages of the "Interrupts" sheet: one check box per interrupt source on the enable page
// (IE, EIE1, EIE2) and the same table read again on the priority page (IP, EIP1, EIP2), and the
// /INT0 and /INT1 page (IT01CF). All three edit one shared copy of the interrupt peripheral and
// keep no state of their own.
#pragma once

#include "BoundPage.h"
#include "PartVariant.h"
#include "PeripheralCommand.h"

#include <initializer_list>
#include <span>
#include <tuple>

class CResourceModule;

namespace pages {

// The enable register of a source; its priority register is the one paired with it.
enum class IntReg { IE, EIE1, EIE2 };

// One interrupt source: "Enable <name> Interrupt" and "Set <name> Priority High". The global
// enable has no name and no priority box; an id of 0 means the page has no box for the source.
struct InterruptSource {
    const char* name;
    UINT enableId, priorityId;
    IntReg reg;
    BYTE mask;
    bool optional = false;   // hidden on the parts the binding's hidesOptional names
    bool keepsTexts = false; // its priority box does not run the paging rule
    // Box texts other than "Enable <name> Interrupt" / "Set <name> Priority High" (null: those).
    const char* enableText = nullptr;
    const char* priorityText = nullptr;
    // With priority lists: the label before the source's list and its id (null: none).
    const char* priorityLabel = nullptr;
    UINT priorityLabelId = 0xFFFF;
};

// A group box of sources (by enable id, 0-terminated); column 0 spans the page, 1 left, 2 right.
struct InterruptGroup {
    const char* enableCaption;
    const char* priorityCaption; // null: the priority page has no such group
    int column;
    UINT sources[8];
    // The group box's own ids on the two pages, and the parts that have the sources; on the
    // others the group and its boxes are disabled (still showing their bits). Null: all parts.
    UINT enableGroupId = 0, priorityGroupId = 0;
    bool (*present)(int deviceId) = nullptr;
    // A label below the enable page's boxes (null: none).
    const char* enableNote = nullptr;
};

struct InterruptsBinding {
    UINT enableDialog, priorityDialog, int01Dialog; // int01Dialog 0: no INT0/INT1 page
    int enableCy = 311;
    std::span<const InterruptSource> sources;
    std::span<const InterruptGroup> groups;
    int ip = 0, eie1 = 1, eip1 = 2, eie2 = 3, eip2 = 4, it01cf = 5, ie = 6;
    // The INT0/INT1 page (0 without one).
    UINT int0Low = 0, int0High = 0, int1Low = 0, int1High = 0, int0Pin = 0, int1Pin = 0, int0PortIO = 0,
         int1PortIO = 0;
    // Parts on which the optional boxes are hidden (null: none).
    bool (*hidesOptional)(int deviceId) = nullptr;
    // Parts whose pin lists end in "P1.6", "P1.7" (null: none).
    bool (*pinsEndOnPort1)(int deviceId) = nullptr;
    // The number of pins the lists name on a part, refilled by every update; a field naming a pin
    // beyond them shows no selection (null: the template's eight).
    int (*pinCount)(int deviceId) = nullptr;
    // Run after a priority or INT0/INT1 change on the page switch texts (null: none).
    void (*pagingRule)(const InterruptsBinding& b, CRegisterPageHelper& helper) = nullptr;
    int priorityCy = 311, int01Cy = 311, previewCy = 64;
    char pinPort = '0'; // the pin lists name P<pinPort>.0 to P<pinPort>.7
    // Controls hidden or renamed on some parts when the enable and priority pages open.
    std::span<const PartVariant> variants = {};
    const char* enableCaption = "Enable Interrupts";
    // Priorities as "Low"/"High" drop-down lists instead of check boxes.
    bool priorityLists = false;
    // On the INT0/INT1 page each "Configure Port I/O" button under its pin list (false: beside it).
    bool pinButtonsBelow = false;
    // With priority lists: four levels, "Priority 0" to "Priority 3", the high bit in the "H"
    // register paired with each priority register (IPH, EIP1H, EIP2H; -1: none).
    bool fourLevels = false;
    int iph = -1, eip1h = -1, eip2h = -1;
    // The priority page leaves empty the place of an enable-only group, so that each priority
    // box stands where its enable box stands.
    bool priorityKeepsPlaces = false;
    // The INT0/INT1 dialog's width.
    int int01Cx = 297;
    // Units the right column of the enable and priority pages takes from the left one (its
    // longest box captions).
    int rightColumnExtra = 0;
    // The text of pin n (0 to 7) in both pin lists on a part, put in when the page opens (null
    // result or null function: the template's "P0.n").
    const char* (*pinText)(int deviceId, int pin) = nullptr;
};

// The enable page or the priority page of a binding.
class CInterruptBoxesPage : public CBoundPage {
    DECLARE_DYNAMIC(CInterruptBoxesPage)
public:
    CInterruptBoxesPage(const InterruptsBinding& binding, bool priority, const FamilyContext& context);

    BOOL OnInitDialog() override;
    void UpdateControls() override;

private:
    UINT BoxOf(const InterruptSource& s) const { return m_priority ? s.priorityId : s.enableId; }
    bool Lists() const { return m_priority && b.priorityLists; }
    int PositionOf(IntReg reg) const;
    int HighPositionOf(IntReg reg) const;

    const InterruptsBinding& b;
    const bool m_priority;
};

// Polarity and pin of /INT0 (IT01CF bits 3, 2-0) and /INT1 (bits 7, 6-4).
class CInt01ConfigPage : public CBoundPage {
    DECLARE_DYNAMIC(CInt01ConfigPage)
public:
    CInt01ConfigPage(const InterruptsBinding& binding, const FamilyContext& context);

    BOOL OnInitDialog() override;

    void UpdateControls() override;

private:
    void SetPinField(UINT combo, BYTE mask, int shift);
    void Changed();

    const InterruptsBinding& b;
};

// A paging rule: empties the page switch texts of EIP1, EIP2 and IT01CF.
void ClearPagingTexts(const InterruptsBinding& b, CRegisterPageHelper& helper);

// A nested "Interrupts" sheet with these pages on a page's interrupt copy, read afresh from the
// active document first; OK stores it there (marked modified), Cancel leaves the copy as the
// document has it. Returns the sheet's result.
INT_PTR RunInterruptsSheet(Periph* interrupts, int interruptsId, std::initializer_list<CPropertyPage*> pages);

// The nested sheets of a family's page classes: enables and priorities, or INT0/INT1 alone.
template <class Enable, class Priority>
INT_PTR RunNestedInterruptsSheet(Periph* interrupts, int interruptsId) {
    Enable enable;
    Priority priority;
    return RunInterruptsSheet(interrupts, interruptsId, {&enable, &priority});
}
template <class Int01>
INT_PTR RunNestedInt01Sheet(Periph* interrupts, int interruptsId) {
    Int01 config;
    return RunInterruptsSheet(interrupts, interruptsId, {&config});
}

// The view's "Interrupts" command: the pages (enables, priorities and, where the family has it,
// INT0/INT1) on one copy, stored back on OK.
template <class... Pages>
void RunInterruptsCommand(CDeviceView& view, int interruptsId) {
    CPeripheralCommand command(view, "Interrupts");
    std::tuple<Pages...> pages;
    Periph* copy = command.Copy(interruptsId);
    std::apply([&](auto&... page) { ((page.periph = copy, command.AddPage(&page)), ...); }, pages);
    command.Run({interruptsId});
}

// The dialog templates of a binding (the INT0/INT1 page's only where it has a dialog id).
void AddInterruptTemplates(CResourceModule& module, const InterruptsBinding& b, UINT previewId);

} // namespace pages
