// Dialog templates of the timer pages and the rate calculators, built from their bindings.
#include "CalculatorFrame.h"
#include "Layout.h"
#include "Resources.h"
#include "TimerPage.h"

#include <algorithm>
#include <string>

namespace pages {

namespace {

using namespace dlg;

// All sizes and positions are dialog units measured from the page's top left corner, also for
// controls inside a group box. The margin is 7 units on both sides: columns start at x 7 and end
// at 289 (150 + 139 or 140 + 149), which leaves 7 of the 296.
constexpr int kPageCx = 296, kPageCy = 316;
// Group boxes in two columns; a group's first row sits below its title, rows 12 units apart.
constexpr int kTitle = 14, kPitch = 12, kRadioCy = 10, kButtonCy = 14, kInset = 8;
// The narrowest "Change Bit Rate" button that shows its whole caption.
constexpr int kMinRateButtonCx = 62;
// Both columns must end above this line unless the page is made taller. The 54 units from here to
// the page's bottom edge (316 - 262) are kept by the pages that move the preview down: they add
// the same amount to both values.
constexpr int kPreviewY = 262;
constexpr DWORD kHexStyle = layout::kHexStyle;
// A disabled box takes no typing, so the user cannot edit the rate in place; each rate box is
// built together with a button for changing it. ES_NUMBER limits typed characters only, so the
// program can still set any text.
constexpr DWORD kRateStyle = ES_NUMBER | ES_AUTOHSCROLL | WS_DISABLED;

// A column spans its group boxes from x over cx units; Inner and InnerCx give the strip for the
// controls inside them.
struct Column {
    int x, cx;
    int Inner() const { return x + kInset; }
    // The right inset is 2 units smaller than the left one, which gives long radio texts more
    // room. For kLeft01 the strip starts at 15 and is 138 - 16 + 2 = 124 wide, so it ends at 139,
    // 6 units before the group's edge at 145.
    int InnerCx() const { return cx - 2 * kInset + 2; }
};
// Timer 0 and Timer 1 need room for the long mode texts on the left, Timers 2 and 3 on the right.
constexpr Column kLeft01 = {7, 138}, kRight01 = {150, 139};
constexpr Column kLeft23 = {7, 128}, kRight23 = {140, 149};

// Takes the height of the rows alone and adds the title above and 4 units below. Four radio rows
// give 14 + 48 + 4 = 66.
int GroupHeight(int contentCy) { return kTitle + contentCy + 4; }

// A group of radios one per row; the first starts the radio group. More controls may follow.
DlgItem RadioGroup(const char* caption, std::vector<std::pair<UINT, std::string>> radios, Column c, int y,
                   std::vector<DlgItem> more = {}, int moreCy = 0) {
    // The extra controls in more must already carry page positions below the last radio row. Their
    // height is not measured: moreCy has to state it, or the group box ends too early and the next
    // group overlaps them.
    std::vector<DlgItem> items;
    int row = 0;
    for (const auto& [id, text] : radios) {
        items.push_back(At(Radio(id, text.c_str(), layout::RadioStyle(row == 0)), c.Inner(), y + kTitle + row * kPitch,
                           c.InnerCx(), kRadioCy));
        ++row;
    }
    // The extras go in after the radios, so the radios stay consecutive in the item list and the
    // extras do not split their group.
    for (DlgItem& m : more) items.push_back(std::move(m));
    return At(Group(caption, std::move(items)), c.x, y, c.cx, GroupHeight(row * kPitch + moreCy));
}

// A rate box with its unit and the calculator button on one row.
void RateRow(std::vector<DlgItem>& items, Column c, UINT box, const char* unit, int unitCx, UINT button,
             const char* caption, int y, int editCx = 32) {
    // The button gets what the box, the unit and the gaps leave, but at most 72 units. With a 32
    // unit box and a 16 unit text, kRight01 leaves 125 - 35 - 16 - 2 = 72, while kRight23 would
    // leave 82 and is capped.
    const int x = c.Inner(), buttonCx = std::min(72, c.InnerCx() - (editCx + 3) - unitCx - 2);
    // The row is centred on the 12 unit box: the 8 unit label starts 2 lower and the 14 unit
    // button 1 higher. The button is placed from the right edge, so buttons of equal width line up
    // whatever the box width.
    items.push_back(At(Edit(box, kRateStyle), x, y, editCx, 12));
    items.push_back(At(Label(unit), x + editCx + 3, y + 2, unitCx, 8));
    items.push_back(At(Push(button, caption), x + c.InnerCx() - buttonCx, y - 1, buttonCx, kButtonCy));
}

DlgItem RateGroup(const char* caption, Column c, int y, UINT box, const char* unit, UINT button, const char* buttonCaption,
                  int editCx = 32, int unitCx = 16) {
    std::vector<DlgItem> items;
    // The row starts 1 unit below the usual first row because RateRow puts the button 1 unit
    // higher; the button's top then sits exactly at the title height.
    RateRow(items, c, box, unit, unitCx, button, buttonCaption, y + kTitle + 1, editCx);
    return At(Group(caption, std::move(items)), c.x, y, c.cx, GroupHeight(16));
}

// Ends a page whose preview stays at its usual height. extraCy therefore adds room only below the
// preview's top and gives none to the columns; pages that need taller columns call layout::Page
// directly.
DlgTemplate TimerPage(UINT id, const std::string& caption, std::vector<DlgItem> items, UINT previewId, int extraCy = 0,
                      int extraCx = 0) {
    return layout::Page(id, caption.c_str(), kPageCx + extraCx, kPageCy + extraCy, std::move(items), previewId,
                        kPreviewY);
}

} // namespace

// Fills the left column, then the right one, with y as the top of the next group. The bindings
// decide what appears: a zero control ID leaves out an optional control or group, and later groups
// move up.
DlgTemplate Timer01Template(const Timer01Binding& b, UINT previewId) {
    // The binding's timer number picks the texts, not the page's place in the sheet. Any number
    // other than 1 gets the Timer 0 wording about TL0 and Mode 3.
    const bool timer1 = b.timer == 1;
    const std::string n = std::to_string(b.timer), t = "T" + n, intName = "/INT" + n;
    // A page widened to match a wider page of its sheet widens its right column with it.
    const Column l = kLeft01, r = {kRight01.x, kRight01.cx + b.extraCx};
    std::vector<DlgItem> items;

    int y = 4;
    items.push_back(RadioGroup("Timer Mode",
                               {{b.ModeId(0), "13 Bit Counter/Timer"},
                                {b.ModeId(1), "16 Bit Counter/Timer"},
                                {b.ModeId(2), "8 Bit Counter/Timer Auto-Reload"},
                                {b.ModeId(3), timer1 ? "Timer 1 Disabled" : "Two 8 Bit Counter/Timers"}},
                               l, y));
    // items.back() is the group just added, so this step must directly follow its push_back. Here
    // y goes from 4 to 4 + 66 + 2 = 72.
    y += items.back().cy + 2;
    // The 8052 form: two prescaler radios and two sources.
    const bool twoWay = b.prescalerSysclk != 0;
    if (twoWay)
        items.push_back(RadioGroup("Prescaled Clock Inputs", {{b.prescalerSysclk, "SYSCLK"}, {b.prescalerDiv12, "SYSCLK / 12"}},
                                   l, y));
    else
        items.push_back(RadioGroup("Prescaled Clock Inputs",
                                   {{b.PrescalerId(0), "SYSCLK / 12"},
                                    {b.PrescalerId(1), "SYSCLK / 4"},
                                    {b.PrescalerId(2), "SYSCLK / 48"},
                                    {b.PrescalerId(3), "External Oscillator / 8"}},
                                   l, y));
    y += items.back().cy + 2;
    std::vector<std::pair<UINT, std::string>> sources = {{b.sourcePrescaled, "Prescaled Clock Input (Above)"}};
    if (!b.noCounterInput) sources.push_back({b.sourceExternal, "External " + t});
    // SYSCLK is put in front, so the full list reads SYSCLK, prescaled, external. In the two-way
    // form SYSCLK is already one of the prescaler choices and gets no radio of its own here.
    if (!twoWay) sources.insert(sources.begin(), {b.sourceSysclk, "SYSCLK"});
    // The row count is needed before the group exists, because the button below the radios gets
    // its page position from it. It must be taken after the last change to sources.
    const int sourceRows = int(sources.size());
    std::vector<DlgItem> externalButton;
    if (!b.noCounterInput)
        externalButton.push_back(At(Push(b.configureExternal, ("Configure External " + t).c_str()), l.Inner(),
                                    y + kTitle + sourceRows * kPitch + 2, l.InnerCx() - 4, kButtonCy));
    // The button height plus 4 covers the 2 unit gap above the button and 2 below it. Without a
    // counter input there is no button, and the group must not reserve room for one.
    items.push_back(RadioGroup(timer1 ? "Clock Source" : "Clock Source (TL0 in Mode 3)", sources, l, y,
                               std::move(externalButton), b.noCounterInput ? 0 : kButtonCy + 4));
    y += items.back().cy + 2;
    items.push_back(At(Group("Timer Interrupt",
                             {At(Label("", b.interruptText, b.statusStyle), l.Inner(), y + kTitle + 1, l.InnerCx(), 8),
                              At(Push(b.configureInterrupts, "Configure Timer Interrupts"), l.Inner(), y + kTitle + kPitch,
                                 l.InnerCx() - 4, kButtonCy)}),
                       l.x, y, l.cx, GroupHeight(kPitch + kButtonCy)));
    // Saved because y restarts at the top for the right column. With four prescaler radios and
    // three sources the groups start at 4, 72, 140 and 214 and the last one ends at 258, just
    // above the preview at 262.
    const int leftBottom = y + items.back().cy;

    const int x = r.Inner(), cx = r.InnerCx();
    y = 4;
    const int top = y + kTitle;
    std::vector<DlgItem> control = {
        At(Check(b.enable, timer1 ? "Enable Timer" : "Enable Timer (TL0 in Mode 3)"), x, top, cx, kRadioCy),
        At(Check(b.gate, ("Gate Timer Depending on " + intName).c_str()), x, top + kPitch, cx, kRadioCy),
        At(Radio(b.level, (intName + " is Level Triggered").c_str(), layout::RadioStyle(true)), x, top + 2 * kPitch, cx,
           kRadioCy),
        At(Radio(b.edge, (intName + " is Edge Triggered").c_str()), x, top + 3 * kPitch, cx, kRadioCy),
    };
    // Texts by the gate bit may be long: they get a row of their own under both columns.
    const bool pinRow = b.gatePinTexts[0] != nullptr;
    // The pin state takes the fifth row of the group. The ports button below keeps the sixth row
    // even when this text moves to its own row under the columns.
    if (!pinRow) control.push_back(At(Label("", b.pinText, b.statusStyle), x, top + 4 * kPitch + 1, cx, 8));
    if (!b.noCounterInput)
        control.push_back(
            At(Push(b.configureInt, ("Configure " + intName + " Ports").c_str()), x, top + 5 * kPitch, cx - 4, kButtonCy));
    // This height must follow the rows placed above: four rows make 48, while the button on the
    // sixth row ends at 60 + 14 = 74. The TH0 controls are placed from it, so a new row has to be
    // counted here first.
    int controlCy = b.noCounterInput ? 4 * kPitch : 5 * kPitch + kButtonCy;
    if (b.enableTH0) {
        const int th0 = top + controlCy + 4;
        control.push_back(At(Check(b.enableTH0, "Enable Timer TH0 (Mode 3 Only)"), x, th0, cx, kRadioCy));
        controlCy += 4 + kPitch;
        if (b.th0Sysclk) {
            // A second radio group within the same box. It needs its own group start, otherwise
            // choosing a TH0 clock would clear the level or edge choice above. The indent shows
            // that the pair belongs to the TH0 check box.
            control.push_back(At(Radio(b.th0Sysclk, "SYSCLK", layout::RadioStyle(true)), x + 10, th0 + kPitch, cx - 10, kRadioCy));
            control.push_back(
                At(Radio(b.th0Prescaled, "Prescaled Clock Input (Left)"), x + 10, th0 + 2 * kPitch, cx - 10, kRadioCy));
            // With the ports button present, the height grows from 74 to 90 for the check box and
            // to 114 with both clock radios, giving a group 132 units tall.
            controlCy += 2 * kPitch;
        }
    }
    items.push_back(At(Group("Timer Control", std::move(control)), r.x, y, r.cx, GroupHeight(controlCy)));
    y += items.back().cy + 2;
    // The order of these tests matters. Two boxes and two buttons give two groups, two boxes with
    // one button share a group, and one box gets a plain rate group. Testing uart1BaudBox alone
    // first would hide the two-button form.
    if (b.uart1BaudBox && b.changeBaud1) {
        // A group per UART, each with its own button.
        const UINT boxes[2] = {b.baudBox, b.uart1BaudBox}, buttons[2] = {b.changeBaud, b.changeBaud1};
        for (int i = 0; i < 2; ++i) {
            const std::string caption = "Baud Rate for UART" + std::to_string(i);
            items.push_back(RateGroup(caption.c_str(), r, y, boxes[i], "bps", buttons[i], "Change Baud Rate"));
            y += items.back().cy + 2;
        }
    } else if (b.uart1BaudBox) {
        // One row per UART, "0" and "1" before the boxes; the button below them.
        std::vector<DlgItem> rates;
        const UINT boxes[2] = {b.baudBox, b.uart1BaudBox};
        for (int i = 0; i < 2; ++i) {
            const int ry = y + kTitle + 1 + i * 14;
            rates.push_back(At(Label(i ? "1" : "0"), x, ry + 2, 6, 8));
            rates.push_back(At(Edit(boxes[i], kRateStyle), x + 8, ry, 40, 12));
            rates.push_back(At(Label("bps"), x + 51, ry + 2, 14, 8));
        }
        // The two rows start 15 and 29 units below the group's top, so the second box ends at 41
        // and the button can start at 43. It ends at 57, inside the group height of 14 + 44 + 4 =
        // 62.
        rates.push_back(At(Push(b.changeBaud, "Change Baud Rate"), x, y + kTitle + 29, 70, kButtonCy));
        items.push_back(At(Group(b.baudGroup ? b.baudGroup : "Baud Rate for UART", std::move(rates)), r.x, y, r.cx,
                           GroupHeight(28 + kButtonCy + 2)));
        y += items.back().cy + 2;
    } else if (b.baudBox) {
        // A zero baudBoxCx means the usual 32 unit box. A box width from the binding also narrows
        // the unit text from 16 to 13, which gives 3 units back to the button; a 40 unit box in
        // kRight01 still leaves it 125 - 43 - 13 - 2 = 67.
        items.push_back(RateGroup(b.baudGroup ? b.baudGroup : "Baud Rate for UART", r, y, b.baudBox, "bps", b.changeBaud,
                                  "Change Baud Rate", b.baudBoxCx ? b.baudBoxCx : 32, b.baudBoxCx ? 13 : 16));
        y += items.back().cy + 2;
    }
    // The hex boxes line up right of their labels; the TH label takes two lines.
    const int boxX = x + cx - 32;
    // The 16 unit TH label and its 12 unit box share a centre line, hence the offsets 0 and 2. The
    // TL row uses 22 and 20 for its 8 unit label, and its box ends at 32 of the 34 units counted
    // for the group.
    items.push_back(At(Group("Timer Initial Value (Hex)",
                             {At(Label(("TH" + n + " (High Byte - Reload\nVal in Mode 2):").c_str()), x, y + kTitle,
                                 boxX - x - 2, 16),
                              At(Edit(b.thBox, kHexStyle), boxX, y + kTitle + 2, 30, 12),
                              At(Label(("TL" + n + " (Low Byte):").c_str()), x, y + kTitle + 22, boxX - x - 2, 8),
                              At(Edit(b.tlBox, kHexStyle), boxX, y + kTitle + 20, 30, 12)}),
                       r.x, y, r.cx, GroupHeight(34)));
    y += items.back().cy + 2;
    if (b.bitRateBox)
        items.push_back(RateGroup(b.bitRateGroup ? b.bitRateGroup : "Bit Rate for SMBus", r, y, b.bitRateBox, "Hz",
                                  b.changeBitRate, "Change Bit Rate", b.bitRateBoxCx ? b.bitRateBoxCx : 32,
                                  b.bitRateBoxCx ? 13 : 16));
    if (pinRow) {
        // The row must clear the taller column, so it starts from the larger of the two bottoms.
        // If that is the left one at 258, the row starts at 260 and is 14 + 10 + 4 = 28 tall.
        const int rowY = std::max(leftBottom, y) + 2, rowCy = GroupHeight(kRadioCy);
        items.push_back(At(Group((intName + " Status").c_str(),
                                 {At(Label("", b.pinText, b.statusStyle), l.Inner(), rowY + kTitle + 1,
                                     r.x + r.cx - l.Inner() - kInset, 8)}),
                           l.x, rowY, r.x + r.cx - l.x, rowCy));
        // The preview moves down only if the row reaches into it, and the page grows by the same
        // shift. A row from 260 to 288 puts the preview at 294 and makes the page 316 + 32 = 348
        // tall.
        const int previewY = std::max(kPreviewY, rowY + rowCy + 6);
        return layout::Page(b.dialogId, ("Timer " + n).c_str(), kPageCx, kPageCy + previewY - kPreviewY, std::move(items),
                            previewId, previewY);
    }
    return TimerPage(b.dialogId, "Timer " + n, std::move(items), previewId, b.extraCy, b.extraCx);
}

// Works like Timer01Template, with y running down one column and then the other, but the column
// widths also come from the binding. Groups that depend on both columns are added last, when both
// heights are known.
DlgTemplate SplitTimerTemplate(const SplitTimerBinding& b, UINT previewId) {
    const std::string n = std::to_string(b.timer);
    // A page with the L-F state texts under its byte radios, or with wider bit-rate boxes, grows
    // wider instead of narrowing its right column; wider boxes also widen it by what they add, so
    // the unit texts keep their room before the buttons. The wider boxes are the binding's, so a
    // timer of the sheet without rate boxes keeps its neighbour's width.
    const bool wideRates = b.rateBoxCx > 32;
    // Sums what the page gains in width. With leftColumnExtra 20 and L-F texts it is 20 and the
    // right column keeps its width; without texts or wide boxes it is 0 and the right column gives
    // up the 20. A 40 unit rate box adds another 8.
    const int wider = (b.lfTextLow || wideRates ? b.leftColumnExtra : 0) + (wideRates ? b.rateBoxCx - 32 : 0);
    // Whatever moves the border between the columns, the right one ends at 289 + wider + extraCx.
    // The page must be widened by the same sum to keep the right margin of 7.
    const Column l = {kLeft23.x, kLeft23.cx + b.leftColumnExtra},
                 r = {kRight23.x + b.leftColumnExtra, kRight23.cx - b.leftColumnExtra + wider + b.extraCx};
    const bool fourWay = b.clocks == SplitClocks::FourWay;
    std::vector<DlgItem> items;
    // The lambda tells the low byte from the high one by the address of radios. Pass b.low or
    // b.high themselves: a copy would count as the high byte and get its texts.
    auto clockGroup = [&](const std::string& caption, const ByteClockRadios& radios, int y) {
        if (fourWay) {
            // The byte's L-F oscillator state, two lines under its radios.
            const UINT lfText = &radios == &b.low ? b.lfTextLow : b.lfTextHigh;
            // The state text is 17 units tall and starts 1 below the fourth radio; the 19 passed
            // as extra height covers both and 1 more. The group is then 14 + 48 + 19 + 4 = 85 tall
            // instead of 66.
            std::vector<DlgItem> more;
            if (lfText) more.push_back(At(Label("", lfText), l.Inner(), y + kTitle + 4 * kPitch + 1, l.InnerCx(), 17));
            return RadioGroup(caption.c_str(),
                              {{radios.sysclk, "SYSCLK"},
                               {radios.div12, "SYSCLK / 12"},
                               {radios.alt0, b.altClocks[0]},
                               {radios.alt1, b.altClocks[1]}},
                              l, y, std::move(more), lfText ? 19 : 0);
        }
        // Only the low byte's SYSCLK text can differ from the plain one. It must not be null in
        // this form, since a std::string is built from it.
        const char* sysclk = &radios == &b.low ? b.lowSysclkText : "SYSCLK";
        std::vector<std::pair<UINT, std::string>> list;
        // Exactly one of the two SYSCLK lines runs, so the radio appears once, either first or
        // after the alternative clock. With the optional radios the list has two to four rows, and
        // the group height follows from that.
        if (b.sysclkRadioFirst) list.push_back({radios.sysclk, sysclk});
        list.push_back({radios.div12, "SYSCLK / 12"});
        if (radios.alt0) list.push_back({radios.alt0, b.altClocks[0]});
        if (!b.sysclkRadioFirst) list.push_back({radios.sysclk, sysclk});
        if (radios.unbound) list.push_back({radios.unbound, b.unboundClock});
        return RadioGroup(caption.c_str(), std::move(list), l, y);
    };
    int y = 4;
    items.push_back(RadioGroup("Timer Mode",
                               {{b.sixteenBit, "16 Bit Auto Reload Timer"}, {b.split, "Two 8 Bit Auto Reload Timers"}}, l, y));
    y += items.back().cy + 2;
    items.push_back(clockGroup(b.lowClockGroup ? b.lowClockGroup : "Clock Source (TMR" + n + "L in Mode 2)", b.low, y));
    y += items.back().cy + 2;
    items.push_back(clockGroup(b.highClockGroup ? b.highClockGroup : "TMR" + n + "H Clock Source", b.high, y));
    y += items.back().cy + 2;
    if (b.capture) {
        const int captureCy = kRadioCy + (b.captureLines - 1) * 8;
        const DWORD captureStyle = BS_AUTOCHECKBOX | (b.captureLines > 1 ? DWORD(BS_MULTILINE) : 0);
        // Its caption takes a little more of the group's width than the inset leaves.
        std::vector<DlgItem> capture = {
            At(Check(b.capture, b.captureCaption, captureStyle), l.x + 5, y + kTitle, l.cx - 8, captureCy)};
        // Starts as one row plus what the caption takes beyond one line: 12 for a single line, 20
        // for two. The source radios are placed from this value, so they move down with a taller
        // caption.
        int contentCy = kPitch + captureCy - kRadioCy;
        // The two capture sources sit in the capture group, indented under the check box, unless
        // the binding names a separate group for them. The second test below keeps them from being
        // added twice.
        const bool sourcesInside = b.captureSource[0] && !b.captureSourceGroup;
        if (sourcesInside) {
            for (int i = 0; i < 2; ++i)
                capture.push_back(At(Radio(b.captureSource[i], b.captureSources[i], layout::RadioStyle(i == 0)),
                                     l.Inner() + 10, y + kTitle + contentCy + i * kPitch, l.InnerCx() - 10, kRadioCy));
            contentCy += 2 * kPitch;
        }
        items.push_back(At(Group(b.captureGroup, std::move(capture)), l.x, y, l.cx, GroupHeight(contentCy)));
        y += items.back().cy + 2;
        if (b.captureSource[0] && !sourcesInside)
            items.push_back(RadioGroup(b.captureSourceGroup,
                                       {{b.captureSource[0], b.captureSources[0]}, {b.captureSource[1], b.captureSources[1]}},
                                       l, y));
    }

    // Where the left column's next group would start, kept before y restarts for the right column.
    // The timeout group and the page growth further down use it.
    const int leftY = y;
    const int x = r.Inner(), cx = r.InnerCx();
    y = 4;
    const std::string note =
        b.controlNote ? b.controlNote : "(Only enables TMR" + n + "H in Mode " + n + ",\nTMR" + n + "L is always running)";
    items.push_back(At(Group("Timer Control", {At(Check(b.enable, "Enable Timer"), x, y + kTitle, cx, kRadioCy),
                                               At(Label(note.c_str()), x, y + kTitle + kPitch + 1, cx, 17)}),
                       r.x, y, r.cx, GroupHeight(kPitch + 18)));
    y += items.back().cy + 2;
    const std::string overflow = "Enable Timer " + n + " Low Byte Overflow";
    items.push_back(At(Group("Timer Interrupt",
                             {At(Check(b.overflow, overflow.c_str()), x, y + kTitle, cx, kRadioCy),
                              At(Label("", b.interruptText), x, y + kTitle + kPitch + 1, cx, 8),
                              At(Push(b.configureInterrupts, "Configure Timer Interrupts"), x, y + kTitle + 2 * kPitch,
                                 cx - 30, kButtonCy)}),
                       r.x, y, r.cx, GroupHeight(2 * kPitch + kButtonCy)));
    y += items.back().cy + 2;
    // Two hex boxes side by side: each right of its short label, or under its long one.
    auto pair = [&](const char* caption, const char* first, UINT firstBox, const char* second, UINT secondBox,
                    const char* const* longLabels, int gy) {
        // Both pairs share this builder so that the initial and reload boxes line up. Every
        // position is taken from gy, the group's top, and the caller moves y on afterwards.
        std::vector<DlgItem> fields;
        const std::pair<std::string, UINT> boxes[2] = {{"TMR" + n + first, firstBox}, {"TMR" + n + second, secondBox}};
        // A narrowed right column splits its width between the two.
        const bool narrowed = b.leftColumnExtra && !wider;
        // At full width a field is 42 + 21 = 63 units in steps of 71, so the second ends at 134 of
        // 135. With leftColumnExtra 20 and no widening, InnerCx is 115: the step is 57, the label
        // 57 - 20 - 2 = 35, and the fields stay 2 units apart.
        const int step = narrowed ? r.InnerCx() / 2 : 71, boxCx = narrowed ? 20 : 21,
                  labelCx = narrowed ? step - boxCx - 2 : 42;
        for (int i = 0; i < 2; ++i) {
            const int fx = x + i * step;
            if (b.longByteLabels) {
                fields.push_back(At(Label((boxes[i].first + longLabels[i]).c_str()), fx, gy + kTitle, 68, 8));
                fields.push_back(At(Edit(boxes[i].second, kHexStyle), fx, gy + kTitle + 10, 25, 12));
            } else {
                fields.push_back(At(Label((boxes[i].first + ":").c_str()), fx, gy + kTitle + 2, labelCx, 8));
                fields.push_back(At(Edit(boxes[i].second, kHexStyle), fx + labelCx, gy + kTitle, boxCx, 12));
            }
        }
        return At(Group(caption, std::move(fields)), r.x, gy, r.cx, GroupHeight(b.longByteLabels ? 22 : 12));
    };
    // The high byte must come first in both tables, because entry 0 goes with the first box handed
    // to the pair builder.
    static const char* const kCountLabels[2] = {" (High Byte):", " (Low Byte):"};
    static const char* const kReloadLabels[2] = {" (High):", " (Low):"};
    items.push_back(pair("Timer Initial Value (Hex)", "H", b.hBox, "L", b.lBox, kCountLabels, y));
    y += items.back().cy + 2;
    items.push_back(pair("Timer Reload Value (Hex)", "RLH", b.rlhBox, "RLL", b.rllBox, kReloadLabels, y));
    y += items.back().cy + 2;
    const char* rateGroup = b.rateGroup ? b.rateGroup : "Bit Rate for SMBus";
    if (b.highRateBox) {
        std::vector<DlgItem> rates;
        // A narrower right column takes its room from the rate boxes and unit texts, so the buttons
        // keep their whole caption.
        int editCx = b.rateBoxCx ? b.rateBoxCx : 32, unitCx = 34;
        // What remains once the button has its minimum width. The unchanged right column has 135 -
        // 35 - 34 - 2 - 62 = 2 units to spare; a 40 unit box also leaves 2, since the page was
        // widened by those 8.
        const int spare = r.InnerCx() - (editCx + 3) - unitCx - 2 - kMinRateButtonCx;
        if (spare < 0) {
            unitCx = 30;
            // With leftColumnExtra 10 and no widening, InnerCx is 125 and spare is -8. The unit
            // text drops to 30 and the box to 125 - 3 - 30 - 2 - 62 = 28, which leaves RateRow
            // exactly 62 for the button. The box stops shrinking at 24, reached at an InnerCx of
            // 121.
            editCx = std::max(24, r.InnerCx() - 3 - unitCx - 2 - kMinRateButtonCx);
        }
        RateRow(rates, r, b.highRateBox, "Hz (High)", unitCx, b.changeHighRate, "Change Bit Rate", y + kTitle + 1,
                editCx);
        // The rows are 18 units apart, so the 14 unit buttons keep a gap of 4. The second button
        // ends 46 below the group's top, inside the group's 52.
        RateRow(rates, r, b.lowRateBox, "Hz (Low)", unitCx, b.changeLowRate, "Change Bit Rate", y + kTitle + 19,
                editCx);
        items.push_back(At(Group(rateGroup, std::move(rates)), r.x, y, r.cx, GroupHeight(34)));
    } else if (b.lowRateBox) {
        items.push_back(RateGroup(rateGroup, r, y, b.lowRateBox, "Hz", b.changeLowRate, "Change Bit Rate"));
    }
    // The timeout group on the right, or on the left below the clock groups for a timer that
    // also has bit rates.
    if (b.timeoutText && (b.timeoutInLeftColumn || !(b.highRateBox || b.lowRateBox))) {
        const Column c = b.timeoutInLeftColumn ? l : r;
        // In the left column the group follows the last position saved there, and y is left alone
        // because it now tracks the right column. Only the right-hand placement moves y on.
        const int ty = b.timeoutInLeftColumn ? leftY : y;
        items.push_back(At(Group(b.timeoutGroup ? b.timeoutGroup : "Configure for SMBus Timeout",
                                 {At(Label("", b.timeoutText), c.Inner(), ty + kTitle + 1, c.InnerCx(), 8),
                                  At(Push(b.setOverflow25ms, "Set Overflow to 25 ms"), c.Inner(), ty + kTitle + kPitch,
                                     c.InnerCx() - 30, kButtonCy)}),
                           c.x, ty, c.cx, GroupHeight(kPitch + kButtonCy)));
        if (!b.timeoutInLeftColumn) y += items.back().cy + 2;
    }
    if (b.lfTextLow) {
        // The L-F oscillator's button; its state texts sit under the byte radios. The page grows
        // to hold the taller column.
        items.push_back(At(Group("Low Frequency Oscillator",
                                 {At(Push(b.configureLf, "Configure LF Oscillator"), x, y + kTitle, cx - 30, kButtonCy)}),
                           r.x, y, r.cx, GroupHeight(kButtonCy)));
        // Measures the lower of the two columns plus a 4 unit gap against the preview's top; zero
        // means everything fits. If the left column sets the limit at 278, grow is 278 + 4 - 262 =
        // 20. It goes to both the page height and the preview position, so the room for the
        // preview stays the same.
        const int grow = std::max(0, std::max(leftY, y + items.back().cy) + 4 - kPreviewY);
        return layout::Page(b.dialogId, ("Timer " + n).c_str(), kPageCx + wider, kPageCy + grow, std::move(items),
                            previewId, kPreviewY + grow);
    }
    // The widening has to be passed on here, since the right column was already laid out with it;
    // without it that column would run past the page's edge.
    return TimerPage(b.dialogId, "Timer " + n, std::move(items), previewId, b.extraCy, b.extraCx + wider);
}

namespace {
// The shared form of the calculators: a disabled SYSCLK box, which the user cannot type in, and a
// target box that takes digits. The callers supply just the texts, while control IDs and dialog
// height come from the binding.
DlgTemplate RateCalculatorTemplate(const RateCalculatorBinding& b, const char* caption, const char* target,
                                   const char* unit) {
    return CalculatorTemplate(b.dialogId, caption, {"SYSCLK Frequency", b.sysclkBox, ES_NUMBER | ES_AUTOHSCROLL | WS_DISABLED},
                              {target, b.targetBox, ES_NUMBER | ES_AUTOHSCROLL, unit}, b.changeClock, b.dialogCy);
}
} // namespace

DlgTemplate BaudRateCalculatorTemplate(const RateCalculatorBinding& b) {
    DlgTemplate d = RateCalculatorTemplate(b, "Calculate Baud Rate", "Target Baud Rate", "bps");
    // One ID decides for both radios, so a binding that sets uart0Radio must set uart1Radio too.
    // They are added to the finished template at fixed positions, which therefore depend on how
    // CalculatorTemplate places its rows.
    if (b.uart0Radio) {
        d.items.push_back(At(Radio(b.uart0Radio, "UART0", layout::RadioStyle(true)), 140, 34, 50, kRadioCy));
        d.items.push_back(At(Radio(b.uart1Radio, "UART1"), 199, 34, 50, kRadioCy));
    }
    return d;
}

// The target label comes from the caller here, while the baud and bit rate forms have fixed ones.
DlgTemplate SquareWaveCalculatorTemplate(const RateCalculatorBinding& b, const char* target) {
    return RateCalculatorTemplate(b, "Calculate Square Wave Frequency", target, "Hz");
}

DlgTemplate BitRateCalculatorTemplate(const RateCalculatorBinding& b) {
    return RateCalculatorTemplate(b, "Calculate Bit Rate", "Target Bit Rate", "Hz");
}

// The first two bindings go through the same builder, so their timer fields must tell them apart.
// The four timer pages share one preview ID; the two calculators have no preview and take none.
void AddTimerSheetTemplates(CResourceModule& module, const Timer01Binding& timer0, const Timer01Binding& timer1,
                            const SplitTimerBinding& timer2, const SplitTimerBinding& timer3,
                            const RateCalculatorBinding& baudRate, const RateCalculatorBinding& bitRate,
                            UINT previewId) {
    module.AddDialog(Timer01Template(timer0, previewId));
    module.AddDialog(Timer01Template(timer1, previewId));
    module.AddDialog(SplitTimerTemplate(timer2, previewId));
    module.AddDialog(SplitTimerTemplate(timer3, previewId));
    module.AddDialog(BaudRateCalculatorTemplate(baudRate));
    module.AddDialog(BitRateCalculatorTemplate(bitRate));
}

} // namespace pages
