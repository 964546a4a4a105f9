/*
 * Places controls in dialog templates, in dialog units. Page completes a list of items with the
 * preview box, while the group builders stack frames down a column: each takes y as the group's
 * top and moves it past the frame and a gap, so calls must follow the order from top to bottom.
 */
#include "Layout.h"

namespace pages::layout {

DlgTemplate Page(UINT id, const char* caption, int cx, int cy, std::vector<DlgItem> items, UINT previewId, int previewY) {
    DlgTemplate t;
    t.id = id;
    t.caption = caption;
    t.cx = cx;
    t.cy = cy;
    t.items = std::move(items);
    // The preview keeps margins of 7: a page 296 by 199 with previewY 125 gets a box 282 wide and
    // 67 high. previewY must stay below cy - 7 for any height to remain.
    t.items.push_back(dlg::At(dlg::Preview(previewId), 7, previewY, cx - 14, cy - 7 - previewY));
    return t;
}

} // namespace pages::layout

namespace pages::layout {

namespace {
constexpr int kStackTitle = 14, kInset = 8, kGap = 4, kComboCy = 12;
// A box or radio takes the group's width right of its inset, less a little for the frame.
int MarkCx(int groupCx) { return groupCx - kInset - 4; }
constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;

// Two rows give 14 + 24 + 4 = 42.
int StackGroupCy(int rows) { return kStackTitle + rows * kPitch + 4; }
} // namespace

DlgItem RadioStack(const char* caption, std::initializer_list<std::pair<UINT, const char*>> radios, int x, int cx,
                   int& y, UINT groupId) {
    using namespace dlg;
    std::vector<DlgItem> items;
    int row = 0;
    for (const auto& [id, text] : radios) {
        // The radios after the first carry no WS_GROUP, since that style would split them into
        // separate groups and let two be checked at once.
        items.push_back(At(Radio(id, text, row == 0 ? kFirstRadio : DWORD(BS_AUTORADIOBUTTON)), x + kInset,
                           y + kStackTitle + row * kPitch, MarkCx(cx), kRowCy));
        ++row;
    }
    DlgItem group = At(Group(caption, std::move(items), groupId), x, y, cx, StackGroupCy(row));
    y += group.cy + kGap;
    return group;
}

DlgItem CheckBoxGroup(const char* caption, UINT id, const char* text, int x, int cx, int& y) {
    using namespace dlg;
    // WS_GROUP here ends a radio group begun by an earlier stack.
    DlgItem group = At(Group(caption, {At(Check(id, text, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP), x + kInset,
                                          y + kStackTitle, MarkCx(cx), kRowCy)}),
                       x, y, cx, StackGroupCy(1));
    y += group.cy + kGap;
    return group;
}

DlgItem ComboGroup(const char* caption, DlgItem combo, int comboCx, int x, int cx, int& y, const char* label,
                   int labelCx) {
    using namespace dlg;
    std::vector<DlgItem> items;
    int comboX = x + kInset;
    if (label) {
        items.push_back(At(Label(label), comboX, y + kStackTitle + 2, labelCx, 8));
        // With x 7 and a label 40 wide, the list starts at 15 + 44 = 59.
        comboX += labelCx + 4;
    }
    // Adds to the style the caller's list already has.
    combo.style |= WS_GROUP | WS_TABSTOP;
    items.push_back(At(std::move(combo), comboX, y + kStackTitle - 1, comboCx, kComboCy));
    DlgItem group = At(Group(caption, std::move(items)), x, y, cx, kStackTitle + kComboCy + 6);
    y += group.cy + kGap;
    return group;
}

} // namespace pages::layout
