/*
 * Drives a dialog page for an ADC whose registers, masks and controls are all named by an
 * Adc8BitBinding, and builds the dialog's template from that same binding. The constructor ties
 * controls to handlers that write the bound registers and then refresh the preview and dependent
 * texts; UpdateControls goes the other way, from registers to controls. The channel list is
 * rebuilt from the pair bits in `amxcf` and its selection is turned into a code in `amxsl`, so the
 * entries, their codes and the pair bits have to stay in step. Port I/O, interrupt and reference
 * settings are edited in nested sheets; the page reads those records for its status texts and
 * refreshes them when a sheet returns.
 */
#include "Adc8BitPage.h"

#include <cstring>

#include "DeviceDocument.h"
#include "Layout.h"
#include "PinStatus.h"
#include "SheetCommon.h"

#include <algorithm>

namespace pages {

IMPLEMENT_DYNAMIC(CAdc8BitPage, CBoundPage)

CAdc8BitPage::CAdc8BitPage(const Adc8BitBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    // The lambdas read the record pointers when they are called, so the pointers can be assigned
    // after the constructor has run.
    FollowDocument([this] { return interruptPeriph; }, context.interruptsId);
    FollowDocument([this] { return portIOPeriph; }, context.portIOId);
    OnBitBox(b.enable, b.adccn, 0x80);
    // An id of 0 stands for a control the page does not have, so optional controls are tested
    // before a handler is tied to them.
    if (b.lowPowerTrack) OnBitBox(b.lowPowerTrack, b.adccn, 0x40, [this] { UpdateTrackingText(); });
    if (b.leftJustify) OnBitBox(b.leftJustify, b.adccn, 0x01);
    // These radios are the other form of the low power tracking box: both write bit 6 of `adccn`.
    // Continuous tracking clears the bit, start-defined tracking sets it. The init capture copies
    // `on`, since the loop variable is gone by the time the handler runs.
    for (const auto& [radio, on] : {std::pair{b.continuousTracking, false}, std::pair{b.startTracking, true}})
        if (radio)
            OnClicked(radio, [this, on = on] {
                SetRegBits(on, b.adccn, 0x40);
                UpdateTrackingText();
                UpdateSarClockDisplay();
                RefreshPreview();
            });
    // The values of these radios are register bits in place, not shifted field numbers:
    // UpdateControls compares them with the masked register as it stands. A clock radio for the
    // top three bits therefore carries 0x40, not 2, for the field value 010.
    for (const FieldValueRadio& gain : b.gains)
        OnClicked(gain.radio, [this, value = gain.value] {
            SetRegField(b.adccf, b.gainMask, value);
            RefreshPreview();
        });
    for (const FieldValueRadio& clock : b.sarClocks)
        OnClicked(clock.radio, [this, value = clock.value] {
            SetRegField(b.adccf, 0xE0, value);
            RefreshPreview();
        });
    for (int pin = 0; pin < 8; ++pin)
        if (b.portBoxes[pin]) OnBitBox(b.portBoxes[pin], b.portSelect, BYTE(1 << pin));
    if (b.ampEnable) OnBitBox(b.ampEnable, b.ampControl, 0x80);
    if (b.muxEnable) OnBitBox(b.muxEnable, b.amxsl, b.muxEnableMask);
    if (b.ampGainList)
        OnSelChanged(b.ampGainList, [this] {
            // The list position is the field value itself, so the entries of `ampGains` must be in
            // code order. The mask 0x0F leaves bit 7, the amplifier's enable bit, as it was. No
            // selection (-1) or a position past the table writes nothing.
            const int index = int(SendDlgItemMessage(int(b.ampGainList), CB_GETCURSEL));
            if (index < 0 || index >= int(b.ampGains.size())) return;
            SetRegField(b.ampControl, 0x0F, BYTE(index));
            RefreshPreview();
        });
    for (const FieldValueRadio& start : Starts())
        OnClicked(start.radio, [this, value = start.value] {
            SetRegField(b.adccn, b.startMask, value);
            // The CNVSTR line of the input status is shown for one start source alone, so a new
            // source has to refresh it.
            UpdateInputStatus();
            RefreshPreview();
        });
    for (int pair = 0; pair < 4; ++pair) OnClicked(b.pairBoxes[pair], [this, pair] { OnPair(pair); });
    const std::pair<UINT, int> windowBoxes[] = {
        {b.greaterHigh, b.gth}, {b.greaterLow, b.gtl}, {b.lessHigh, b.lth}, {b.lessLow, b.ltl}};
    // The low-byte boxes have id 0 on a converter with an 8-bit window, which leaves their
    // registers without a handler.
    for (const auto& [id, reg] : windowBoxes)
        if (id) OnChanged(id, [this, id = id, reg = reg] { OnHexValue(id, reg); });
    if (b.sarBox) OnChanged(b.sarBox, [this] { OnSarDivider(); });
    OnSelChanged(b.channelList, [this] { OnChannelSelected(); });
    // A binding that names this button must also name a calculator in `sar`, because OnChangeSar
    // dereferences it without a test.
    if (b.changeSar) OnClicked(b.changeSar, [this] { OnChangeSar(); });
    OnClicked(b.configureInterrupts, [this] {
        ConfigureInterrupts(interruptPeriph);
        // Refreshed whatever the result of the sheet, as are the two buttons below: a status text
        // may depend on what was stored from inside the sheet, even when the sheet itself was
        // cancelled.
        UpdateDocumentTexts();
    });
    OnClicked(b.configurePortIO, [this] {
        ConfigurePortIO(portIOPeriph);
        UpdateDocumentTexts();
    });
    OnClicked(b.configureReference, [this] {
        RunNested(referencePeriph, b.referenceId, b.runReference);
        UpdateDocumentTexts();
    });
    OnClicked(kResetCommand, [this] { OnResetDefaults(); });
}

BOOL CAdc8BitPage::OnInitDialog() {
    // The part's variants go in before the base class initialises the dialog, so that whatever it
    // sets up already sees them.
    ApplyPartVariants(*this, b.variants, DeviceId());
    return CBoundPage::OnInitDialog();
}

// A part-specific table from `channelsOf` takes precedence over the fixed one. An empty result
// selects the plain list of numbered pins in FillChannelList and OnChannelSelected.
std::span<const AdcChannelGroup> CAdc8BitPage::Channels() const {
    return b.channelsOf ? b.channelsOf(DeviceId()) : b.channels;
}

// Counts the entries up to the first one without a radio, so the table must be filled without
// gaps. The template places every entry that has a radio, but one after a gap would get no handler
// and no check mark from here.
std::span<const FieldValueRadio> CAdc8BitPage::Starts() const {
    size_t n = 0;
    while (n < std::size(b.starts) && b.starts[n].radio) ++n;
    return {b.starts, n};
}

// Answers from the control on the dialog, not from the register. UpdateControls therefore has to
// set the check marks before it calls UpdateTrackingText.
bool CAdc8BitPage::StartDefinedTracking() const {
    return b.startTracking ? IsChecked(b.startTracking) : IsChecked(b.lowPowerTrack);
}

void CAdc8BitPage::UpdateControls() {
    // Without a crossbar sheet in the family's context there is nothing for this button to open.
    GreyUnless(Context().runCrossbar, {b.configurePortIO});
    SetCheck(b.enable, TestRegBits(b.adccn, 0x80));
    if (b.lowPowerTrack) SetCheck(b.lowPowerTrack, TestRegBits(b.adccn, 0x40));
    if (b.startTracking) {
        const bool on = TestRegBits(b.adccn, 0x40);
        SetCheck(b.startTracking, on);
        SetCheck(b.continuousTracking, !on);
    }
    // The start field is compared in place under `startMask`, the same mask the click handler
    // writes with.
    CheckFieldRadio(Starts(), GetRegValue(b.adccn) & b.startMask);
    if (!b.gains.empty()) CheckFieldRadio(b.gains, GetRegValue(b.adccf) & b.gainMask);
    if (!b.sarClocks.empty()) CheckFieldRadio(b.sarClocks, GetRegValue(b.adccf) & 0xE0);
    // All four pairs are visited, not just the first `pairs`, so that boxes and pictures the part
    // lacks are hidden. With `pairs` at 2, pairs 2 and 3 (pins 4 to 7) disappear.
    for (int pair = 0; pair < 4; ++pair) {
        const bool differential = TestRegBits(b.amxcf, BYTE(1 << pair));
        SetCheck(b.pairBoxes[pair], differential);
        ShowPairPictures(pair, differential);
        ShowItem(b.pairBoxes[pair], pair < pairs);
    }
    // This label names pins 7 to 4, which belong to pairs 2 and 3.
    if (b.upperBitsLabel) ShowItem(b.upperBitsLabel, pairs > 2);
    for (int pin = 0; pin < 8; ++pin)
        if (b.portBoxes[pin]) SetCheck(b.portBoxes[pin], TestRegBits(b.portSelect, BYTE(1 << pin)));
    if (b.ampEnable) SetCheck(b.ampEnable, TestRegBits(b.ampControl, 0x80));
    if (b.muxEnable) SetCheck(b.muxEnable, TestRegBits(b.amxsl, b.muxEnableMask));
    if (b.sarBox) SetDlgItemText(int(b.sarBox), FormatRegField(b.adccf, 0xF8, 3));
    if (b.greaterHigh) SetDlgItemText(int(b.greaterHigh), FormatRegField(b.gth, 0xFF, 0));
    if (b.greaterLow) SetDlgItemText(int(b.greaterLow), FormatRegField(b.gtl, 0xFF, 0));
    if (b.lessHigh) SetDlgItemText(int(b.lessHigh), FormatRegField(b.lth, 0xFF, 0));
    if (b.lessLow) SetDlgItemText(int(b.lessLow), FormatRegField(b.ltl, 0xFF, 0));
    if (b.leftJustify) SetCheck(b.leftJustify, TestRegBits(b.adccn, 0x01));
    // The channel list comes before the input status, which reads the list's selection, and the
    // tracking text comes after the check marks it depends on. Moving either call up would show
    // the previous state.
    FillChannelList();
    FillAmpGainList();
    UpdateSarClockDisplay();
    UpdateInterruptStatus();
    UpdateInputStatus();
    UpdateTrackingText();
    UpdateReferenceStatus();
}

// The two pictures of a pair occupy the same place in the template, so at most one of them may be
// visible; a pair beyond `pairs` shows neither.
void CAdc8BitPage::ShowPairPictures(int pair, bool differential) {
    ShowItem(b.singlePictures[pair], pair < pairs && !differential);
    ShowItem(b.pairPictures[pair], pair < pairs && differential);
}

// Gives the register code of each position in the plain channel list, in the order FillChannelList
// adds the entries; change the two together. With four pairs, one entry per joined pair and pair 1
// joined, the codes are 0, 1, 2, 4, 5, 6, 7, 8, so position 3 means code 4. The last code, 8, goes
// with the sensor entry.
std::vector<int> CAdc8BitPage::ChannelCodes() const {
    std::vector<int> codes;
    for (int pair = 0; pair < pairs; ++pair) {
        const bool differential = TestRegBits(b.amxcf, BYTE(1 << pair));
        codes.push_back(2 * pair);
        if (!differential || !b.onePairEntry) codes.push_back(2 * pair + 1);
    }
    codes.push_back(8);
    return codes;
}

// Joining a pair may leave `amxsl` on a channel that the new list no longer offers, so the code is
// moved before the list is refilled. With pair 1 joined and one entry per pair, code 3 becomes 2.
// Splitting a pair leaves the code alone.
void CAdc8BitPage::OnPair(int pair) {
    const bool differential = IsChecked(b.pairBoxes[pair]);
    // The pair bit is stored first because OwnsUnpairedCode and the list functions read it back
    // from the register; with the old bit still there, a newly joined group would be passed over.
    SetRegBits(differential, b.amxcf, BYTE(1 << pair));
    // With one entry per pair, the pair's odd channel becomes its even one when the pair is joined.
    if (b.onePairEntry && differential && (GetRegValue(b.amxsl) & b.channelMask) == 2 * pair + 1)
        SetRegField(b.amxsl, b.channelMask, BYTE(2 * pair));
    // A group of that pair moves a channel that its paired entries do not list to the pair's code.
    if (differential)
        for (const AdcChannelGroup& group : Channels())
            if (group.pairBit == pair && OwnsUnpairedCode(group, ChannelCode()))
                SetRegField(b.amxsl, b.channelMask, group.paired[0].code);
    ShowPairPictures(pair, differential);
    // The list is refilled before the status is updated, since the status goes by the new
    // selection.
    FillChannelList();
    UpdateInputStatus();
    RefreshPreview();
}

// Refills the list and selects the entry at the position given by the low four bits of
// `ampControl`. If the field is larger than the last position, the combo box refuses it and stays
// without a selection; the register is not touched.
void CAdc8BitPage::FillAmpGainList() {
    if (!b.ampGainList) return;
    const int list = int(b.ampGainList);
    SendDlgItemMessage(list, CB_RESETCONTENT);
    for (const char* gain : b.ampGains) SendDlgItemMessage(list, CB_ADDSTRING, 0, LPARAM(gain));
    SendDlgItemMessage(list, CB_SETCURSEL, WPARAM(GetRegValue(b.ampControl) & 0x0F));
}

// With the mux enable bit in the register the code is the channel field alone.
BYTE CAdc8BitPage::ChannelCode() const {
    // Without a mux enable bit the whole byte is compared, so stored bits outside `channelMask`
    // count as part of the code too.
    return b.muxEnable ? BYTE(GetRegValue(b.amxsl) & b.channelMask) : GetRegValue(b.amxsl);
}

// A single entry's code of a group that is paired and whose paired entries do not list it.
bool CAdc8BitPage::OwnsUnpairedCode(const AdcChannelGroup& group, BYTE code) const {
    // A group without a pair bit (-1), one whose bit is clear, or one without paired entries has
    // no code to replace. The negative test has to come first, as it keeps the shift count valid.
    if (group.pairBit < 0 || !TestRegBits(b.amxcf, BYTE(1 << group.pairBit)) || !group.paired[0].text) return false;
    // A null text marks an unused slot of the two. The text is tested along with the code so that
    // an empty slot's code cannot match.
    const auto has = [code](const AdcChannel (&entries)[2]) {
        return std::any_of(std::begin(entries), std::end(entries),
                           [code](const AdcChannel& e) { return e.text && e.code == code; });
    };
    return has(group.singles) && !has(group.paired);
}

// The groups' entries by their pair bits; the selection follows AMXnSL, an unlisted code of a
// paired group selecting the pair's entry. The refresh only reads: the register keeps it.
void CAdc8BitPage::FillChannelGroups() {
    const int list = int(b.channelList);
    SendDlgItemMessage(list, CB_RESETCONTENT);
    // A value beyond every code leaves the list without a selection.
    const BYTE code = ChannelCode();
    // `index` counts the entries really added, skipping slots without a text, so that it equals
    // the combo box position. If two entries share a code, the first one is selected.
    int selected = -1, index = 0;
    for (const AdcChannelGroup& group : Channels()) {
        const bool paired = group.pairBit >= 0 && TestRegBits(b.amxcf, BYTE(1 << group.pairBit));
        for (const AdcChannel& entry : paired ? group.paired : group.singles) {
            if (!entry.text) continue;
            SendDlgItemMessage(list, CB_ADDSTRING, 0, LPARAM(entry.text));
            if (entry.code == code && selected < 0) selected = index;
            ++index;
        }
    }
    // Second pass, for a code that no visible entry carries: it looks for a joined group that has
    // the code among its single entries. The positions must be counted just as in the first pass.
    // With two singles in group 0 and group 1 joined, a code owned by group 1 selects position 2,
    // its first paired entry.
    if (selected < 0) {
        index = 0;
        for (const AdcChannelGroup& group : Channels()) {
            const bool paired = group.pairBit >= 0 && TestRegBits(b.amxcf, BYTE(1 << group.pairBit));
            if (OwnsUnpairedCode(group, code)) {
                selected = index;
                break;
            }
            for (const AdcChannel& entry : paired ? group.paired : group.singles) index += entry.text ? 1 : 0;
        }
    }
    // If neither pass found an entry, -1 clears the selection.
    SendDlgItemMessage(list, CB_SETCURSEL, WPARAM(selected));
}

void CAdc8BitPage::OnChannelSelected() {
    const int index = int(SendDlgItemMessage(int(b.channelList), CB_GETCURSEL));
    if (index < 0) return;
    // In the plain list the position is enough to find the code, because ChannelCodes rebuilds the
    // same order from the current pair bits.
    if (Channels().empty()) {
        const std::vector<int> codes = ChannelCodes();
        if (index >= int(codes.size())) return;
        SetRegField(b.amxsl, b.channelMask, BYTE(codes[size_t(index)]));
    } else {
        // The entry's code by its text; a text no group lists changes nothing.
        CString text;
        static_cast<CComboBox*>(GetDlgItem(int(b.channelList)))->GetLBText(index, text);
        // Single and paired entries of all groups are searched, whatever the pair bits say, and
        // the first match wins. Two entries may therefore share a text only if they also share a
        // code.
        const AdcChannel* chosen = nullptr;
        for (const AdcChannelGroup& group : Channels())
            for (const auto* entries : {group.singles, group.paired})
                for (int i = 0; i < 2; ++i)
                    if (!chosen && entries[i].text && text == entries[i].text) chosen = &entries[i];
        if (!chosen) return;
        SetRegField(b.amxsl, b.channelMask, chosen->code);
    }
    // The code must be in the register by now: UpdatePortPinStatus, called from here, takes the
    // port and pin from `amxsl` and not from the list.
    UpdateInputStatus();
    RefreshPreview();
}

// Pins 2k and 2k+1 as single entries, or as the pair's two differential entries.
void CAdc8BitPage::FillChannelList() {
    if (!Channels().empty()) return FillChannelGroups();
    const int list = int(b.channelList);
    SendDlgItemMessage(list, CB_RESETCONTENT);
    for (int pair = 0; pair < pairs; ++pair) {
        const int low = 2 * pair, high = low + 1;
        const bool differential = TestRegBits(b.amxcf, BYTE(1 << pair));
        // A joined pair in this form takes one position instead of two, which shifts all later
        // entries. ChannelCodes makes the same distinction.
        if (differential && b.onePairEntry) {
            const CString entry = FormatString(b.pairEntry, low, high);
            SendDlgItemMessage(list, CB_ADDSTRING, 0, LPARAM(LPCTSTR(entry)));
            continue;
        }
        // Split, the two passes give the pins low and high. Joined, they give the pair in both
        // polarities, so pair 1 is listed as 2, 3 and then as 3, 2, on codes 2 and 3.
        for (const auto& [plus, minus] : {std::pair{low, high}, std::pair{high, low}}) {
            const CString entry = differential ? FormatString(b.pairEntry, plus, minus) : FormatString(b.pinName, plus);
            SendDlgItemMessage(list, CB_ADDSTRING, 0, LPARAM(LPCTSTR(entry)));
        }
    }
    SendDlgItemMessage(list, CB_ADDSTRING, 0, LPARAM(b.sensorName));
    // A code beyond the entries leaves the list without a selection; the register stays.
    const std::vector<int> codes = ChannelCodes();
    const int code = GetRegValue(b.amxsl) & b.channelMask;
    int index = -1;
    // The second condition lets the odd code of a joined pair select the pair's one entry: with
    // pair 1 joined, code 3 finds codes[i] = 2. The test `code < 8` keeps code 9 from selecting
    // the sensor at 8 by the same rule. The loop ends at the first match.
    for (size_t i = 0; i < codes.size() && index < 0; ++i)
        if (codes[i] == code || (b.onePairEntry && codes[i] + 1 == code && code < 8 && code % 2 &&
                                 TestRegBits(b.amxcf, BYTE(1 << (code / 2)))))
            index = int(i);
    SendDlgItemMessage(list, CB_SETCURSEL, WPARAM(index));
}

// Writes the pin texts from the list's selection, then the port pin text and the CNVSTR text,
// which the binding may have independently of each other. With no selection the first two texts
// keep what they show.
void CAdc8BitPage::UpdateInputStatus() {
    const int index = int(SendDlgItemMessage(int(b.channelList), CB_GETCURSEL));
    if (!b.firstPinStatus) {
    } else if (index == 8) {
        SetDlgItemText(int(b.firstPinStatus), b.sensorStatus);
        SetDlgItemText(int(b.secondPinStatus), "");
    } else if (index >= 0 && index < 8) {
        const int pair = index / 2;
        // Both entries of a joined pair concern the same two pins, so both pins are reported:
        // position 5 gives pair 2, hence pins 4 and 5. A single pin clears the second line, which
        // may still hold a pair's text.
        if (TestRegBits(b.amxcf, BYTE(1 << pair))) {
            UpdatePinStatus(b.firstPinStatus, 2 * pair);
            UpdatePinStatus(b.secondPinStatus, 2 * pair + 1);
        } else {
            UpdatePinStatus(b.firstPinStatus, index);
            SetDlgItemText(int(b.secondPinStatus), "");
        }
    }
    UpdatePortPinStatus();
    if (!b.cnvstrStatus) return;
    // Stays empty unless CNVSTR is the selected start source, so choosing another source clears
    // the line.
    CString cnvstr;
    if ((GetRegValue(b.adccn) & b.startMask) == b.cnvstrValue)
        cnvstr = FormatString(ValueAt(portIOPeriph, b.xbr) & b.cnvstrXbarBit
                                  ? "%s is Enabled on the Crossbar, Configured Properly"
                                  : "%s is Disabled on the Crossbar, NOT Configured Properly",
                              b.cnvstrName);
    SetDlgItemText(int(b.cnvstrStatus), cnvstr);
}

// Reports the pin mode of the selected channel on converters whose code is port * 8 + pin. Code
// 0x13 is port 2, pin 3, and is looked up in bit 3 of the register at `pinModeBase` + 2, so the
// mode registers of the ports must follow one another in the record. A set bit means digital.
// Without a selection the text is cleared.
void CAdc8BitPage::UpdatePortPinStatus() {
    if (!b.portPinStatus) return;
    const int index = int(SendDlgItemMessage(int(b.channelList), CB_GETCURSEL));
    CString text;
    if (index >= 0) {
        const int code = GetRegValue(b.amxsl) & b.channelMask, port = code >> 3, pin = code & 7;
        const bool digital = (ValueAt(portIOPeriph, b.pinModeBase + port) & (1 << pin)) != 0;
        text = FormatString(digital ? "P%d.%d is Digital: NOT Configured Properly" : "P%d.%d is Analog: Configured Properly",
                            port, pin);
    }
    SetDlgItemText(int(b.portPinStatus), text);
}

// A clear bit in `pmdin` means analog and a clear bit in `pmdout` means open drain. Of the four
// combinations, analog with open drain is the one reported as properly configured. The pin must be
// 0 to 7, as the mask is a single byte.
void CAdc8BitPage::UpdatePinStatus(UINT box, int pin) {
    const BYTE mask = BYTE(1 << pin);
    const bool analog = (ValueAt(portIOPeriph, b.pmdin) & mask) == 0;
    const bool openDrain = (ValueAt(portIOPeriph, b.pmdout) & mask) == 0;
    CString text = FormatString(b.pinName, pin);
    text += analog ? (openDrain ? " is Analog and Open Drain: Configured Properly"
                                : " is Analog and Push-Pull: NOT Configured Properly")
                   : (openDrain ? " is Digital and Open Drain: NOT Configured Properly"
                                : " is Digital and Push-Pull: NOT Configured Properly");
    SetDlgItemText(int(box), text);
}

// SYSCLK / (divider + 1); no SYSCLK shows 0.
void CAdc8BitPage::UpdateSarClockDisplay() {
    // SYSCLK is first divided by `sarClockFactor`, which must not be 0. The shift by 3 takes the
    // divider from bits 7 to 3: with SYSCLK at 24500000, a factor of 1 and 0x48 in the register,
    // the divider is 9 and the box shows 2450000.
    if (!b.sarClockBox) return;
    SetDlgItemText(int(b.sarClockBox),
                   FormatString("%u", SarClock(Sysclk() / UINT(b.sarClockFactor), GetRegValue(b.adccf) >> 3)));
}

void CAdc8BitPage::UpdateInterruptStatus() {
    const BYTE eie = ValueAt(interruptPeriph, b.eie);
    // A `windowEie` of -1 means that the window interrupt's bit is in the same register as the
    // converter's own.
    const BYTE windowEie = ValueAt(interruptPeriph, b.windowEie >= 0 ? b.windowEie : b.eie);
    SetDlgItemText(int(b.interruptText),
                   FormatString("%s Interrupt is %s", b.name, eie & b.interruptBit ? "Enabled" : "Disabled"));
    if (b.windowInterruptText)
        SetDlgItemText(int(b.windowInterruptText), FormatString("%s Window Interrupt is %s", b.name,
                                                                windowEie & b.windowInterruptBit ? "Enabled" : "Disabled"));
}

// The same start radios mean two things: with start-defined tracking the source begins the
// tracking phase, otherwise it begins the conversion itself. The heading, the trailing line and
// the CNVSTR radio's caption change together to say which.
void CAdc8BitPage::UpdateTrackingText() {
    const bool tracking = StartDefinedTracking();
    SetDlgItemText(int(b.trackingHead), tracking ? "Tracking initiated:" : "ADC conversion initiated:");
    SetDlgItemText(int(b.trackingTail), tracking ? b.trackingTailText : "");
    SetDlgItemText(int(b.cnvstrRadio), tracking ? b.cnvstrTracking : b.cnvstrPlain);
}

void CAdc8BitPage::UpdateReferenceStatus() {
    ShowReferenceStatus(b.biasText, b.bufferText, ValueAt(referencePeriph, b.refcn));
}

void CAdc8BitPage::OnHexValue(UINT id, int reg) {
    // The cast keeps the low eight bits of the number read from the box, and the mask 0xFF
    // replaces the whole register.
    SetRegField(reg, 0xFF, BYTE(ReadHexBox(id)));
    RefreshPreview();
}

// Above 31 the divider is 0x1F, with the warning.
void CAdc8BitPage::OnSarDivider() {
    // The divider goes into bits 7 to 3, so the largest value, 31, is stored as 0xF8 and bits 2 to
    // 0 stay as they were. The clock display reads the register and so has to follow the store.
    StoreDividerBox(b.sarBox, b.adccf, 0xF8, 3, 31, FormatString("Error: %s Value Too Large. Defaulting to 0x1F", b.sarName));
    UpdateSarClockDisplay();
    RefreshPreview();
}

// The calculator's oscillator sheet may have stored a new SYSCLK and the port I/O record.
void CAdc8BitPage::OnChangeSar() {
    CCalculateSARDlg dlg(*b.sar, Context());
    dlg.periph = periph;
    dlg.fclk = Sysclk();
    // After OK the divider box is written again from the register, the page's one source for it.
    // The status texts are refreshed after a cancel too.
    if (RunNestedDialog(dlg) == IDOK) {
        SetDlgItemText(int(b.sarBox), FormatRegField(b.adccf, 0xF8, 3));
        RefreshPreview();
    }
    UpdateDocumentTexts();
}

// Covers the texts that depend on SYSCLK or on the other records. The tracking text is left out,
// as it follows this page's own controls.
void CAdc8BitPage::UpdateDocumentTexts() {
    UpdateSarClockDisplay();
    UpdateInterruptStatus();
    UpdateInputStatus();
    UpdateReferenceStatus();
}

void CAdc8BitPage::OnResetDefaults() {
    if (!ConfirmReset()) return;
    // The binding's register range goes back to its reset values first; UpdateControls then brings
    // all controls in line with it. Declining the confirmation changes nothing.
    ResetRegisters(b.resetFirst, b.resetLast);
    UpdateControls();
    RefreshPreview();
}

// =============================================================================================
// Template: the enable, tracking and interrupt groups (with the gains, the window detector, the
// difference amplifier and the port pins where the page has them) in two columns, the start of
// conversion across the page, the SAR clock beside the window detector, the references, the
// multiplexer, then the preview.

namespace {

// `tight`: groups 1 unit apart and closer rows in them, for the pages whose groups leave the
// preview less than three lines at the usual spacing.
DlgTemplate Adc8BitLayout(const Adc8BitBinding& b, UINT previewId, bool tight) {
    using namespace dlg;
    using namespace layout;
    // The left column runs from 7 to 145 and the right one from 149 to 289, which is also where
    // the full-width groups end (7 + 282).
    constexpr int kLx = 7, kLcx = 138, kRx = 149, kRcx = 140, kFull = 282;
    const int kGap = tight ? 1 : 2, t = tight ? 1 : 0;
    std::vector<DlgItem> items;
    auto group = [&](const char* caption, std::vector<DlgItem> children, int x, int y, int cx, int cy) {
        items.push_back(At(Group(caption, std::move(children)), x, y, cx, cy));
    };
    int y = 4 - t;
    const int kCheckCy = kTitle + kRowCy + 3 - t;
    const CString leftJustify =
        b.leftJustifyText ? CString(b.leftJustifyText) : FormatString("Left justify %sH:%sL registers", b.name, b.name);
    // Without the divider box the justification box sits under the enable box.
    const bool justifyTop = !b.sarClocks.empty();
    const int enableCy = justifyTop ? kTitle + kPitch + kRowCy + 3 : kCheckCy;
    {
        std::vector<DlgItem> c = {At(Check(b.enable, FormatString("Enable %s", b.name)), kLx + 8, y + kTitle, kLcx - 16, kRowCy)};
        // The justification box's caption takes a little more of the group's width than the inset leaves.
        if (justifyTop) c.push_back(At(Check(b.leftJustify, leftJustify), kLx + 6, y + kTitle + kPitch, kLcx - 8, kRowCy));
        group("ADC Enable", std::move(c), kLx, y, kLcx, enableCy);
    }

    // The tracking group, the interrupt group and the groups that share the top with them, in two
    // columns: the tracking group under the enable box, the interrupts beside them; where more
    // groups come (the window detector beside the SAR clock radios, the gains, the difference
    // amplifier, the port pins), the tracking group heads the right column and the interrupts
    // follow the enable box.
    const bool gainsTop = b.sarClocks.empty() && !b.gains.empty();
    const bool windowTop = !b.sarClocks.empty() && b.greaterHigh;
    const bool crowded = gainsTop || windowTop || b.ampEnable || b.portBoxes[0];
    int left = y + enableCy + kGap, right = y;
    // A reference to one of the two column positions: advancing `trackY` below moves that column
    // itself, so the next group placed in it starts under the tracking group.
    int& trackY = crowded ? right : left;
    const int trackX = crowded ? kRx : kLx, trackCx = crowded ? kRcx : kLcx;
    if (b.startTracking) {
        constexpr int kTrackCy = kTitle + 2 * kRowCy + 2;
        group("Track Mode",
              {At(Radio(b.continuousTracking, "Continuous Tracking", RadioStyle(true)), trackX + 8, trackY + 11,
                  trackCx - 16, kRowCy),
               At(Radio(b.startTracking, b.startTrackingText, RadioStyle(false)), trackX + 8, trackY + 11 + kRowCy,
                  trackCx - 16, kRowCy)},
              trackX, trackY, trackCx, kTrackCy);
        trackY += kTrackCy + kGap;
    } else {
        group("Low Power Track Mode Enable",
              {At(Check(b.lowPowerTrack, "Enable Low Power Track Mode"), trackX + 8, trackY + kTitle, trackCx - 16, kRowCy)},
              trackX, trackY, trackCx, kCheckCy);
        trackY += kCheckCy + kGap;
    }
    {
        // A converter without a window detector has no window interrupt text.
        const int x = crowded ? kLx : kRx, cx = crowded ? kLcx : kRcx, iy = crowded ? left : right;
        std::vector<DlgItem> c = {
            At(Label(FormatString("%s Interrupt is Disabled", b.name), b.interruptText), x + 8, iy + 12 - t, cx - 16, 8)};
        int buttonY = iy + 22 - t;
        if (b.windowInterruptText) {
            c.push_back(At(Label(FormatString("%s Window Interrupt is Disabled", b.name), b.windowInterruptText), x + 8,
                           iy + 22 - 2 * t, cx - 16, 8));
            buttonY += 10 - 2 * t;
        }
        c.push_back(At(Push(b.configureInterrupts, "Configure ADC Interrupts"), x + 8, buttonY, 100, kButtonCy));
        // Beside the enable and tracking groups it is as tall as they are.
        const int cy = crowded ? buttonY + kButtonCy + 3 - iy : left - kGap - iy;
        group("ADC Interrupt", std::move(c), x, iy, cx, cy);
        (crowded ? left : right) = iy + cy + kGap;
    }

    // Places the window detector with high and low bytes at the given position and returns its
    // height, so that the caller can advance its column. 0xFFFF is the id of a label that the page
    // does not need to reach.
    auto windowGroup = [&](int x, int wy, int cx) {
        std::vector<DlgItem> c;
        // A bound low-byte label (":  Low") can be hidden on its own, leaving "High" over the high bytes.
        if (b.windowLabel == 0xFFFF) {
            c.push_back(At(Label("High  :  Low", b.windowLabel), x + 60, wy + 11, 56, 8));
        } else {
            c.push_back(At(Label("High"), x + 62, wy + 11, 20, 8));
            c.push_back(At(Label(":  Low", b.windowLabel), x + 82, wy + 11, 34, 8));
        }
        for (DlgItem item : {At(Label("Greater Than:"), x + 8, wy + 22, 50, 8),
                             At(Edit(b.greaterHigh, kHexStyle), x + 60, wy + 20, 24, 12),
                             At(Edit(b.greaterLow, kHexStyle), x + 88, wy + 20, 24, 12),
                             At(Label("Less Than:"), x + 8, wy + 36, 50, 8),
                             At(Edit(b.lessHigh, kHexStyle), x + 60, wy + 34, 24, 12),
                             At(Edit(b.lessLow, kHexStyle), x + 88, wy + 34, 24, 12)})
            c.push_back(item);
        // Must stay equal to `middleCy` below, which sets the height of the SAR clock group next
        // to it.
        const int kWindowCy = 50 - 2 * t;
        group("Programmable Window Detector", std::move(c), x, wy, cx, kWindowCy);
        return kWindowCy;
    };
    if (windowTop) right += windowGroup(kRx, right, kRcx) + kGap;
    if (gainsTop) {
        // The gain radios in two columns.
        std::vector<DlgItem> c;
        // The row count is rounded up and the radios run down the first column before the second.
        // Five gains give 3 rows, so the radio at i = 3 starts the second column, 62 units to the
        // right.
        const int rows = int(b.gains.size() + 1) / 2, pitch = (kRcx - 16) / 2;
        for (size_t i = 0; i < b.gains.size(); ++i)
            c.push_back(At(Radio(b.gains[i].radio, b.gains[i].text, RadioStyle(i == 0)), kRx + 8 + int(i) / rows * pitch,
                           right + 11 + int(i) % rows * kRowCy, pitch - 2, kRowCy));
        const int cy = kTitle + rows * kRowCy + 3;
        group("Internal Amplifier Gain", std::move(c), kRx, right, kRcx, cy);
        right += cy + kGap;
    }
    if (b.ampEnable) {
        constexpr int kAmpCy = kTitle + 24 + 3;
        group("High Voltage Difference Amplifier",
              {At(Check(b.ampEnable, "Enable HVDA"), kRx + 8, right + kTitle, kRcx - 16, kRowCy),
               At(Label("HVDA Gain:"), kRx + 8, right + 26, 40, 8),
               At(Combo(b.ampGainList), kRx + 50, right + 24, 50, 12)},
              kRx, right, kRcx, kAmpCy);
        right += kAmpCy + kGap;
    }
    // The port pin boxes in two columns of four.
    if (b.portBoxes[0]) {
        std::vector<DlgItem> p;
        // Pins 0 to 3 go down the first column and 4 to 7 down the second.
        for (int pin = 0; pin < 8; ++pin)
            p.push_back(At(Check(b.portBoxes[pin], FormatString("Enable %s", LPCTSTR(FormatString(b.portPin, pin)))),
                           kLx + 8 + (pin / 4) * 62, left + 11 - t + (pin % 4) * kRowCy, 60, kRowCy));
        const int portCy = 11 + 4 * kRowCy + 3 - t;
        group(b.portGroup, std::move(p), kLx, left, kLcx, portCy);
        left += portCy + kGap;
    }
    // The groups that follow span both columns and so must start below the longer one.
    y = std::max(left, right);

    // Two columns of start radios, the first column the longer; the CNVSTR radio, which may take
    // two lines, last in the second column, its first line on its row.
    {
        std::vector<FieldValueRadio> starts;
        for (const FieldValueRadio& r : b.starts)
            if (r.radio && r.radio != b.cnvstrRadio) starts.push_back(r);
        for (const FieldValueRadio& r : b.starts)
            if (r.radio && r.radio == b.cnvstrRadio) starts.push_back(r);
        const int kStartPitch = 13 - 2 * t;
        // A CNVSTR text longer than two lines of the column (about 28 letters each) takes a row of
        // its own across the group.
        size_t longest = 0;
        for (const FieldValueRadio& r : starts)
            if (r.radio == b.cnvstrRadio) longest = std::strlen(r.text);
        // Both run-time captions are measured as well as the initial one, since UpdateTrackingText
        // swaps them on the finished dialog, where the radio can no longer grow.
        for (const char* text : {b.cnvstrTracking, b.cnvstrPlain})
            if (text) longest = std::max(longest, std::strlen(text));
        const bool ownRow = longest > 56;
        // A CNVSTR radio on its own row does not count for the columns. Seven sources then leave
        // six, in 3 rows, with CNVSTR beneath them; five sources without such a row fill 3 places
        // on the left and 2 on the right.
        const int columned = int(starts.size()) - (ownRow ? 1 : 0);
        const int rows = (columned + 1) / 2;
        std::vector<DlgItem> c = {At(Label("ADC conversion initiated:", b.trackingHead), kLx + 8, y + 11, 200, 8)};
        int bottom = y;
        for (int i = 0; i < int(starts.size()); ++i) {
            const FieldValueRadio& s = starts[size_t(i)];
            const bool cnvstr = s.radio == b.cnvstrRadio;
            // Being last in the list, the radio goes below all column rows. The `continue` also
            // matters when it is the sole source: `rows` is then 0 and `i % rows` further down
            // must not be reached.
            if (cnvstr && ownRow) {
                const int rowY = y + 21 - t + rows * kStartPitch;
                c.push_back(At(Radio(s.radio, s.text, RadioStyle(i == 0)), kLx + 14, rowY, kFull - 22, kRowCy));
                bottom = std::max(bottom, rowY + kRowCy);
                continue;
            }
            const int rowY = y + 21 - t + (i % rows) * kStartPitch;
            DlgItem radio = Radio(s.radio, s.text, RadioStyle(i == 0) | (cnvstr ? DWORD(BS_MULTILINE) : DWORD(0)));
            // The two-line radio is 6 units taller and starts a little higher than its row, which
            // keeps its caption in line with the neighbour. `bottom` records the lowest edge
            // reached, so the closing line below clears it.
            const int top = cnvstr ? rowY - 3 + 2 * t : rowY, cy = cnvstr ? kRowCy + 6 : kRowCy;
            c.push_back(At(radio, (i < rows ? kLx + 14 : kRx + 6), top, i < rows ? kLcx - 14 : kRcx - 10, cy));
            bottom = std::max(bottom, top + cy);
        }
        const int tailY = bottom;
        c.push_back(At(Label("and lasts 3 SARs clocks, followed by conversion.", b.trackingTail), kLx + 8, tailY,
                       kFull - 16, 8));
        const int cy = tailY + 8 + 3 - y;
        group(b.startGroup, std::move(c), kLx, y, kFull, cy);
        y += cy + kGap;
    }

    // Two rows of boxes, three with the justification box or the window's low bytes.
    const int middleCy = b.leftJustify || b.greaterLow ? 50 - 2 * t : 40;
    if (!b.sarClocks.empty()) {
        // The SAR clock and gain radios in two columns each.
        const int rows = int(std::max(b.sarClocks.size(), b.gains.size()) + 1) / 2;
        const int clockCy = kTitle + rows * kPitch + 1;
        auto radios = [&](std::span<const FieldValueRadio> field, int x) {
            std::vector<DlgItem> c;
            for (size_t i = 0; i < field.size(); ++i)
                c.push_back(At(Radio(field[i].radio, field[i].text, RadioStyle(i == 0)), x + 8 + int(i) / rows * 64,
                               y + 11 + int(i) % rows * kPitch, 60, kRowCy));
            return c;
        };
        group("SAR Conversion Clock", radios(b.sarClocks, kLx), kLx, y, kLcx, clockCy);
        group("Gain", radios(b.gains, kRx), kRx, y, kRcx, clockCy);
        y += clockCy + kGap;
    } else {
        CString sarLabel = FormatString("%s Value (Hex)", b.sarName);
        std::vector<DlgItem> c = {At(Edit(b.sarClockBox, kReadOnly | WS_DISABLED), kLx + 8, y + 11 - t, 52, 12),
                                  At(Label("Hz"), kLx + 63, y + 13 - t, 12, 8),
                                  At(Push(b.changeSar, "Change SAR"), kLx + 78, y + 10 - t, 54, kButtonCy),
                                  At(Label(sarLabel), kLx + 8, y + 28 - t, 66, 8),
                                  At(Edit(b.sarBox, kHexStyle), kLx + 78, y + 26 - t, 22, 12)};
        // The clock group 4 units wider than its column, for the justification box's caption.
        constexpr int kWiden = 4, kWx = kRx + kWiden;
        if (b.leftJustify)
            c.push_back(At(Check(b.leftJustify, leftJustify), kLx + 8, y + 38 - t, kLcx + kWiden - 12, kRowCy));
        group("SAR Conversion Clock", std::move(c), kLx, y, kLcx + kWiden, middleCy);
        // Three cases: no window detector, one with high and low bytes, and one with 8-bit limits,
        // which needs a single box per limit and no column headings.
        if (!b.greaterHigh) {
        } else if (b.greaterLow)
            windowGroup(kWx, y, kRcx - kWiden);
        else
            group("Programmable Window Detector",
                  {At(Label("Greater Than:"), kWx + 8, y + 13, 50, 8),
                   At(Edit(b.greaterHigh, kHexStyle), kWx + 60, y + 11, 24, 12),
                   At(Label("Less Than:"), kWx + 8, y + 27, 50, 8),
                   At(Edit(b.lessHigh, kHexStyle), kWx + 60, y + 25, 24, 12)},
                  kWx, y, kRcx - kWiden, middleCy);
        y += middleCy + kGap;
    }
    if (b.configureReference) {
        const int kReferenceCy = 35 - t;
        group("Reference Control",
              {At(Label("Internal Bias Generator is Off, NOT Configured Properly", b.biasText), kLx + 8, y + 11 - t, kFull - 16, 8),
               At(Label("Internal Reference Buffer is Off", b.bufferText), kLx + 8, y + 22 - t, 150, 8),
               At(Push(b.configureReference, "Configure Reference Control"), kLx + kFull - 114, y + 20 - 2 * t, 106, kButtonCy)},
              kLx, y, kFull, kReferenceCy);
        y += kReferenceCy + kGap;
    }

    // The pins 7 to 0 from left to right, a picture over each pair and its box below; the input
    // list and the crossbar button beside them.
    {
        // Pin p stands at 17 + (7 - p) * 12 and pair k at 17 + (3 - k) * 24. Pair 0 therefore
        // begins at 89, directly under pin 1, with pin 0 at 101.
        constexpr int kPinX = kLx + 10, kPinPitch = 12;
        const bool pairRow = b.pairBoxes[0] != 0;
        std::vector<DlgItem> c;
        if (pairRow) c.push_back(At(Label(b.pairsLabel), kLx + 8, y + 11 - t, 110, 8));
        if (!pairRow) {
        } else if (b.upperBitsLabel) {
            c.push_back(At(Label("7  6  5  4", b.upperBitsLabel, SS_CENTER), kPinX, y + 20 - t, 4 * kPinPitch, 8));
            c.push_back(At(Label("3  2  1  0", b.lowerBitsLabel ? b.lowerBitsLabel : 0xFFFF, SS_CENTER),
                           kPinX + 4 * kPinPitch, y + 20 - t, 4 * kPinPitch, 8));
        } else {
            for (int pin = 7; pin >= 0; --pin)
                c.push_back(At(Label(FormatString("%d", pin), 0xFFFF, SS_CENTER), kPinX + (7 - pin) * kPinPitch,
                               y + 20 - t, kPinPitch, 8));
        }
        for (int pair = 0; pair < (pairRow ? 4 : 0); ++pair) {
            const int x = kPinX + (3 - pair) * 2 * kPinPitch;
            // Both pictures are placed on the same spot; ShowPairPictures decides at run time
            // which of them is seen.
            c.push_back(At(Picture(b.singleBitmap, b.singlePictures[pair]), x + 2, y + 28 - t, 2 * kPinPitch - 4, 10));
            c.push_back(At(Picture(b.pairBitmap, b.pairPictures[pair]), x + 2, y + 28 - t, 2 * kPinPitch - 4, 10));
            c.push_back(At(Check(b.pairBoxes[pair], ""), x + 8, y + 38 - t, 10, kRowCy));
        }
        // Running position of the next status line. Each text the page has moves it down, so the
        // group is only as tall as its lines need.
        int statusY = y + (pairRow ? 49 : 47) - 2 * t;
        if (b.muxEnable) c.push_back(At(Check(b.muxEnable, "Enable Analog Mux"), kLx + 8, y + 13, 110, kRowCy));
        constexpr int kChannelX = kLx + 128;
        c.push_back(At(Label("Input Channel:"), kChannelX, y + 13, 50, 8));
        c.push_back(At(Combo(b.channelList), kChannelX + 52, y + 11, kLx + kFull - 8 - kChannelX - 52, 12));
        c.push_back(At(Push(b.configurePortIO, "Configure Port I/O"), kChannelX + 52, y + 30, 90, kButtonCy));
        if (b.firstPinStatus) {
            CString initial = FormatString(b.pinName, 0) + " is not Analog, NOT Configured Properly";
            c.push_back(At(Label(initial, b.firstPinStatus), kLx + 8, statusY, kFull - 16, 8));
            if (b.secondPinStatus) c.push_back(At(Label("", b.secondPinStatus), kLx + 8, statusY + 9, kFull - 16, 8));
            statusY += b.secondPinStatus ? 18 : 9;
        }
        if (b.portPinStatus) {
            c.push_back(At(Label("", b.portPinStatus), kLx + 8, statusY, kFull - 16, 8));
            statusY += 10;
        }
        constexpr int kStatusCy = 8;
        if (b.cnvstrStatus)
            c.push_back(At(Label("CNVSTR2 is Disabled on the Crossbar, NOT Configured Properly", b.cnvstrStatus), kLx + 8,
                           statusY, kFull - 16, kStatusCy));
        else
            statusY -= kStatusCy + 1;
        const int muxCy = statusY + kStatusCy + 3 - y;
        group("ADC MUX Selection", std::move(c), kLx, y, kFull, muxCy);
        y += muxCy + kGap;
    }
    // The preview starts one unit below the last group, so the heights of the groups above decide
    // how much of the page is left for it.
    return Page(b.dialogId, b.caption, b.cx, b.cy, std::move(items), previewId, y + 1);
}

} // namespace

DlgTemplate Adc8BitTemplate(const Adc8BitBinding& b, UINT previewId) {
    constexpr int kPreviewCy = 40;
    // Lays the page out at the usual spacing and, if the preview comes out less than 40 units
    // high, once more with tight spacing. The test reads the last item, so the preview has to
    // remain the last one in the template.
    DlgTemplate t = Adc8BitLayout(b, previewId, false);
    return t.items.back().cy < kPreviewCy ? Adc8BitLayout(b, previewId, true) : t;
}

namespace {

// Two pins' leads: apart (single-ended) or joined at the bottom (a differential pair).
BitmapResource PairBitmap(UINT id, bool joined) {
    // The pixels are written row by row, 200 in all. The leads cover columns 4 to 5 and 14 to 15
    // in every row; the joined form also fills columns 4 to 15 in rows 8 and 9.
    constexpr int kCx = 20, kCy = 10;
    BitmapResource bitmap{id, kCx, kCy, {}};
    for (int y = 0; y < kCy; ++y)
        for (int x = 0; x < kCx; ++x) {
            const bool lead = (x >= 4 && x <= 5) || (x >= 14 && x <= 15);
            const bool bar = joined && y >= kCy - 2 && x >= 4 && x <= 15;
            bitmap.pixels.push_back(lead || bar ? RGB(0, 0, 128) : RGB(240, 240, 240));
        }
    return bitmap;
}

} // namespace

void AddAdc8BitTemplates(CResourceModule& module, const Adc8BitBinding& b, UINT previewId) {
    module.AddDialog(Adc8BitTemplate(b, previewId));
    // The calculator and the two bitmaps are optional: a converter with clock radios or without
    // pair boxes leaves them null or 0, and nothing is added for them.
    if (b.sar) module.AddDialog(SarCalculatorTemplate(*b.sar));
    if (b.singleBitmap) module.AddBitmap(PairBitmap(b.singleBitmap, false));
    if (b.pairBitmap) module.AddBitmap(PairBitmap(b.pairBitmap, true));
}

} // namespace pages
