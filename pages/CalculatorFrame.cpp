/*
 * Builds the calculator dialogs' layout as data: one helper places a number box and its unit
 * inside a group, and the template uses it for both groups before adding the buttons.
 */
#include "CalculatorFrame.h"

namespace pages {

using namespace dlg;

namespace {
DlgItem BoxGroup(const CalculatorBox& b, int y) {
    // Child positions follow the group's y: the lower group at 36 has its box at 50.
    return At(Group(b.group, {At(Edit(b.box, b.style), 15, y + 14, 84, 12), At(Label(b.unit), 103, y + 16, 18, 8)}), 7,
              y, 122, 31);
}
} // namespace

DlgTemplate CalculatorTemplate(UINT id, const char* caption, const CalculatorBox& top, const CalculatorBox& bottom,
                               UINT changeClock, int cy) {
    constexpr int kButtonCy = 14;
    DlgTemplate d;
    d.id = id;
    d.caption = caption;
    d.cx = 259;
    d.cy = cy;
    d.items = {
        BoxGroup(top, 2),
        BoxGroup(bottom, 36),
        At(Push(IDOK, "OK", BS_DEFPUSHBUTTON), 137, 16, 56, kButtonCy),
        At(Push(IDCANCEL, "Cancel"), 196, 16, 56, kButtonCy),
    };
    if (changeClock) d.items.push_back(At(Push(changeClock, "Change Clock Frequency"), 137, 49, 115, kButtonCy));
    return d;
}

} // namespace pages
