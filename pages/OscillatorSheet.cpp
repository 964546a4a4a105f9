/*
 * Runs the oscillator dialogs: pages that edit one shared working copy of the oscillator
 * registers, keep the SYSCLK figure in line with them and attach start-up code to the registers'
 * texts. COscillatorPage holds the clock arithmetic and each derived page turns clicks into
 * register fields. A handler writes its field first, because the arithmetic and the code texts are
 * derived from the registers, and refreshes the preview last. RunOscillatorSheet fetches the
 * records, RunOscillatorPages hands the same pointers to each page, and the record is stored
 * through RunKeepingClocks. The template functions lay out the dialogs from the bindings that the
 * pages use, so both sides agree on control ids.
 */
#include "OscillatorSheet.h"

#include "DeviceDlg.h"
#include "DeviceDocument.h"
#include "DeviceView.h"
#include "Layout.h"
#include "PinStatus.h"
#include "PllOscillatorPage.h"
#include "SheetCommon.h"

#include <algorithm>
#include <cstdint>

namespace pages {

namespace {

// Both forms spin until OSCXCN bit 7 is set; the assembler form copies the register to the
// accumulator first and tests ACC.7.
const char* const kOscWaitC = "    while ((OSCXCN & 0x80) == 0);\r\n";
const char* const kOscWaitAsm = "Osc_Wait:\r\n"
                                "    mov  A,         OSCXCN\r\n"
                                "    jnb  ACC.7,     Osc_Wait\r\n";

// Leading decimal digits; none give 0. Values beyond 32 bits stop at the largest unsigned one.
UINT ParseFrequency(const CString& text) {
    // The sum is kept in 64 bits so that the step past the 32-bit limit can be seen before it
    // wraps. Parsing ends at the first character that is no digit: "12.5" gives 12.
    std::uint64_t v = 0;
    for (int i = 0; i < text.GetLength() && text[i] >= '0' && text[i] <= '9'; ++i) {
        v = v * 10 + std::uint64_t(text[i] - '0');
        if (v > 0xFFFFFFFFu) return 0xFFFFFFFFu;
    }
    return UINT(v);
}

void EnableItem(CWnd& page, UINT id, bool enable) {
    // A dialog without this control is left alone, so callers need not check whether their layout
    // has it.
    if (CWnd* w = page.GetDlgItem(int(id))) w->EnableWindow(enable);
}

void ClearTexts(Reg* r) {
    // Null is accepted so that the result of a register lookup can be passed straight in. Only the
    // four texts go; value and alwaysEmit stay.
    if (!r) return;
    r->cBefore.Empty();
    r->asmBefore.Empty();
    r->cAfter.Empty();
    r->asmAfter.Empty();
}

// Label set of each mode (OSCXCN bits 6-4); mode 1 has none.
constexpr int kModeLabels[8] = {CExternalOscillatorPage::kNone,    -1,
                                CExternalOscillatorPage::kNone,    CExternalOscillatorPage::kNone,
                                CExternalOscillatorPage::kRC,      CExternalOscillatorPage::kCapacitor,
                                CExternalOscillatorPage::kCrystal, CExternalOscillatorPage::kCrystal};

} // namespace

// The place of a label in its list is the value of the frequency control bits it stands for:
// ShowLabelSet puts labels[v] on the radio that writes v to OSCXCN bits 2-0.
const RangeLabels kStandardRanges = {
    .crystal = {"f <= 20kHz", "20kHz   < f <= 58kHz", "58kHz   < f <= 155kHz", "155kHz < f <= 415kHz",
                "415kHz   < f <= 1.1MHz", "1.1MHz < f <= 3.1MHz", "3.1MHz    < f <= 8.2MHz", "8.2MHz  < f <= 25MHz"},
    .rc = {"f <= 25kHz", "25kHz   < f <= 50kHz", "50kHz   < f <= 100kHz", "100kHz < f <= 200kHz",
           "200kHz < f <= 400kHz", "400kHz < f <= 800kHz", "800kHz < f <= 1.6MHz", "1.6MHz < f <= 3.2MHz"},
    .capacitor = {"K Factor = 0.87", "K Factor = 2.6", "K Factor = 7.7", "K Factor = 22", "K Factor = 65",
                  "K Factor = 180", "K Factor = 664", "K Factor = 1590"},
    .notUsed = "      Not Used",
};

// =============================================================================================
// Shared clock arithmetic

IMPLEMENT_DYNAMIC(COscillatorPage, CBoundPage)

COscillatorPage::COscillatorPage(UINT dialogId, const OscillatorClock& clock, const FamilyContext& context)
    : CBoundPage(dialogId, context), m_clock(clock) {
    // The sheet's Reset: OSCXCN, OSCICN, CLKSEL and OSCICL to their reset values, SYSCLK 2500000
    // and the external frequency 0.
    OnClicked(kResetCommand, [this] {
        if (!ConfirmReset()) return;
        // On PLL families the whole record goes back to its reset values, not just the clock
        // registers listed below. The alwaysEmit flags must be dropped as well, because PllEnabled
        // and InternalSwitchedOff read those flags and not a register bit.
        if (m_clock.pll && periph) {
            for (Reg& r : periph->regs) r.value = r.resetValue;
            SwitchOffInternal(false);
            for (int pos : {m_clock.pll->pll0div, m_clock.pll->pll0mul})
                if (Reg* r = RegAt(pos)) r->alwaysEmit = false;
        }
        // Positions of -1 stand for registers the family lacks and are passed over. FLSCL takes
        // part only if the clock description or the page asks for it.
        for (int pos : {m_clock.oscxcn, m_clock.oscicn, m_clock.clksel, m_clock.oscicl, m_clock.clkmul, m_clock.osclcn,
                        m_clock.resetsFlscl || m_resetsFlscl ? m_clock.flscl : -1})
            if (Reg* r = pos >= 0 ? RegAt(pos) : nullptr) r->value = r->resetValue;
        if (m_clock.lowFrequencyWaitC) ClearTexts(RegAt(m_clock.osclcn));
        // With resetSysclkFromInternal the figure follows the part's own oscillator: 24500000
        // gives 3062500.
        if (sysclk) *sysclk = m_clock.resetSysclkFromInternal ? internalFrequency / 8 : m_clock.resetSysclk;
        if (externalFrequency) *externalFrequency = 0;
        // The texts are rebuilt from the values just reset, and the preview comes last so that it
        // shows registers, texts and clock figures together.
        UpdateOscillatorCode();
        UpdateControls();
        if (m_clock.clockPaging && periph) m_clock.clockPaging(*periph);
        RefreshPreview();
    });
}

// A snapshot of what the user can change: each register value, with 0x100 added when the register
// is marked alwaysEmit, then the external frequency. A value of 0x2F that is marked is held as
// 0x12F, so switching the flag alone also counts as a change.
std::vector<int> COscillatorPage::Choices() const {
    std::vector<int> held;
    if (periph)
        for (const Reg& r : periph->regs) held.push_back(r.value | (r.alwaysEmit ? 0x100 : 0));
    held.push_back(externalFrequency ? *externalFrequency : 0);
    return held;
}

// Followers are register fields derived from the clock: the flash timing and the PLL filter. A
// click may always write them. A refresh may do so only when the choices differ from those at
// opening, so merely looking at a page does not alter a stored timing value.
bool COscillatorPage::WritesFollowers() const { return !m_refreshing || Choices() != m_opened; }

void COscillatorPage::Refresh() {
    m_refreshing = true;
    // The flag must drop on an exception too. Left set, it would make later clicks look like a
    // refresh, and WritesFollowers could then hold back their timing updates.
    try {
        UpdateControls();
    } catch (...) {
        m_refreshing = false;
        throw;
    }
    m_refreshing = false;
}

BOOL COscillatorPage::OnInitDialog() {
    // The snapshot has to come before the refresh, so that whatever the refresh does is measured
    // against the state as opened.
    m_opened = Choices();
    CPropertyPage::OnInitDialog();
    Refresh();
    return TRUE;
}

// The pages share one record, so a page that is shown again reads the registers and clock figures
// afresh to pick up what was changed on another page.
BOOL COscillatorPage::OnSetActive() {
    Refresh();
    ClearRegisterTexts();
    RefreshPreview();
    return CPropertyPage::OnSetActive();
}

// halvingModes has one bit for each OSCXCN mode. With bit 3 set, mode 3 and a frequency of
// 16000000 give 8000000; a mode whose bit is clear passes the frequency on unchanged. A missing
// frequency counts as 0.
UINT COscillatorPage::ExternalSource() const {
    const UINT f = externalFrequency ? UINT(*externalFrequency) : 0;
    return (m_clock.halvingModes & (1u << ExternalMode())) ? f / 2 : f;
}

// The two-bit field counts upwards to the undivided clock: 3 gives 24500000 as it is, 0 divides it
// by 8 to 3062500.
UINT COscillatorPage::InternalSource() const {
    return UINT(internalFrequency) >> (3 - (GetRegValue(m_clock.oscicn) & 0x03));
}

// The same scheme with a three-bit field: 7 is undivided and 0 divides by 128, so 24500000 becomes
// 191406, the fraction being dropped.
UINT COscillatorPage::DividedInternalSource() const {
    return UINT(internalFrequency) >> (7 - (GetRegValue(m_clock.oscicn) & 0x07));
}

// The divider sits in OSCLCN bits 1-0: with 80000, field 3 gives 80000 and field 0 gives 10000.
UINT COscillatorPage::LowPowerSource() const {
    return UINT(lowPowerFrequency) >> (3 - (GetRegValue(m_clock.osclcn) & 0x03));
}

// `fixed` comes back for Fixed and also for None. RecomputeSysclk and SelectedSourceFrequency pass
// the present SYSCLK there, so a source without a known frequency leaves the figure as it is.
UINT COscillatorPage::SourceFrequency(SysclkSourceEntry::Kind kind, UINT fixed) const {
    using Source = SysclkSourceEntry;
    // The products are formed in 64 bits and held at the largest 32-bit value: 1200000000 times 4
    // gives 4294967295 and not a wrapped number.
    const auto clamped = [](std::uint64_t f) { return f > 0xFFFFFFFFu ? 0xFFFFFFFFu : UINT(f); };
    const UINT internal = UINT(internalFrequency);
    switch (kind) {
    case Source::Internal: return InternalSource();
    case Source::LowPower: return UINT(lowPowerFrequency);
    case Source::External: return ExternalSource();
    case Source::Fixed: return fixed;
    case Source::DividedInternal: return DividedInternalSource();
    case Source::Multiplier: return MultiplierClock();
    case Source::InternalTimes2: return clamped(std::uint64_t(internal) * 2);
    case Source::InternalTimes4: return clamped(std::uint64_t(internal) * 4);
    case Source::InternalHalf: return internal / 2;
    case Source::DividedLowPower: return LowPowerSource();
    case Source::ExternalHalf: return ExternalSource() / 2;
    case Source::ExternalThird: return ExternalSource() / 3;
    case Source::ExternalQuarter: return ExternalSource() / 4;
    case Source::InternalUndivided: return internal;
    case Source::MultiplierHalf: return MultiplierClock() / 2;
    case Source::Pll: return PllOutput();
    case Source::InternalSourceHalf: return InternalSource() / 2;
    case Source::None: break;
    }
    return fixed;
}

// `sources` has one bit for each source code whose SYSCLK the calling page may set. With 0x02 the
// page updates the figure only while source 1 is selected, so a page does not overwrite a SYSCLK
// that comes from a clock it does not deal with.
void COscillatorPage::RecomputeSysclk(unsigned sources) {
    const int source = SysclkSource();
    // In this variant the mask guards the flash timing as well as SYSCLK. In the PLL variant
    // below, the timing follows the selected source whatever the mask says, and only the SYSCLK
    // figure depends on it.
    if (m_clock.pll && m_clock.pll->sysclkByBoxes) {
        if (!((sources >> source) & 1u)) return;
        const UINT f = SelectedSourceFrequency();
        SetFlashTiming(f);
        if (sysclk) *sysclk = int(f);
        return;
    }
    if (m_clock.pll) {
        const UINT f = SelectedSourceFrequency();
        SetFlashTiming(f);
        if ((sources >> source) & 1u && sysclk) *sysclk = int(f);
        return;
    }
    // Without a PLL the figure goes through StoreSysclk even when the mask excludes the source. It
    // then keeps its value, but the flash bit is still brought into line with it. sourceKinds is
    // indexed by the raw source code and needs an entry for each code the field can select.
    UINT f = Sysclk();
    if (m_clock.sourceKinds && ((sources >> source) & 1u)) f = SourceFrequency(m_clock.sourceKinds[source], f);
    StoreSysclk(f);
}

// The flash bit is set only above the limit: with a limit of 25000000, exactly 25000000 clears it
// and 25000001 sets it. A family without the register, a page that leaves it alone, a paged device
// and a refresh without changes skip that write, while SYSCLK is stored in each of these cases.
void COscillatorPage::StoreSysclk(UINT f) {
    if (m_clock.flscl >= 0 && !m_leavesFlscl && !(m_clock.paged && m_clock.paged(DeviceId())) && WritesFollowers())
        SetRegBits(f > m_clock.flsclLimit, m_clock.flscl, m_clock.flsclBit);
    if (sysclk) *sysclk = int(f);
}

// clockPaging comes after the clearing, so texts it puts into the record are not wiped here. It is
// called whether or not the other texts are cleared.
void COscillatorPage::ClearRegisterTexts() {
    if (m_clock.clearOtherTexts)
        for (int pos : {m_clock.clksel, m_clock.oscicn, m_clock.oscicl}) ClearTexts(RegAt(pos));
    if (m_clock.clockPaging && periph) m_clock.clockPaging(*periph);
}

// ---- PLL families ----

namespace {

const char* const kPllEnableC = "    PLL0CN    |= 0x01;\r\n";
const char* const kPllEnableAsm = "    orl  PLL0CN,    #001h\r\n";
const char* const kPllStartC = "    for (i = 0; i < 15; i++);  // Wait 5us for initialization\r\n"
                               "    PLL0CN    |= 0x02;\r\n"
                               "    while ((PLL0CN & 0x10) == 0);\r\n";
const char* const kPllStartAsm = "    clr  A                     ; Wait 5us for initialization\r\n"
                                 "    djnz ACC, $\r\n"
                                 "    orl  PLL0CN,    #002h\r\n"
                                 "Pll_Wait:\r\n"
                                 "    mov  A,         PLL0CN\r\n"
                                 "    jnb  ACC.4,     Pll_Wait\r\n";
const char* const kInternalOffC = "    OSCICN    &= ~0x80;\r\n";
const char* const kInternalOffAsm = "    anl  OSCICN,    #07Fh\r\n";

} // namespace

// The alwaysEmit flag of PLL0DIV is the record of the user's choice, set and cleared by EnablePll.
// The PLL0CN value is not consulted.
bool COscillatorPage::PllEnabled() const {
    const Reg* r = m_clock.pll ? RegAt(m_clock.pll->pll0div) : nullptr;
    return r && r->alwaysEmit;
}

// PLL0CN bit 2 picks the external oscillator. Both sources enter after their own divider, so a
// change to the internal divider or the external mode moves the PLL output too.
UINT COscillatorPage::PllReference() const {
    if (!m_clock.pll) return 0;
    return TestRegBits(m_clock.pll->pll0cn, 0x04) ? ExternalSource() : InternalSource();
}

// A register value of 0 stands for 32. This also keeps the divisions in PllOutputWide and
// SetPllFilter from dividing by zero. Without a PLL the factor is 1.
UINT COscillatorPage::PllDivider() const {
    const UINT n = m_clock.pll ? GetRegValue(m_clock.pll->pll0div) : 1;
    return n ? n : 32;
}

// A register value of 0 stands for 256, so the factor is never 0.
UINT COscillatorPage::PllMultiplier() const {
    const UINT m = m_clock.pll ? GetRegValue(m_clock.pll->pll0mul) : 1;
    return m ? m : 256;
}

// Multiplying first, in 64 bits, keeps the precision: 24500000 times 4 over 3 gives 32666666,
// where dividing first would give 32666664. The largest 32-bit reference times 256 still fits.
std::uint64_t COscillatorPage::PllOutputWide() const {
    return std::uint64_t(PllMultiplier()) * PllReference() / PllDivider();
}

// Held at the largest signed 32-bit value because SYSCLK is stored as an int. SetPllFilter uses
// the wide figure instead and compares the uncapped output with its ranges.
UINT COscillatorPage::PllOutput() const {
    const std::uint64_t o = PllOutputWide();
    return o > 0x7FFFFFFFu ? 0x7FFFFFFFu : UINT(o);
}

UINT COscillatorPage::SelectedSourceFrequency() const {
    const int source = SysclkSource();
    if (!m_clock.sourceKinds) return Sysclk();
    return SourceFrequency(m_clock.sourceKinds[source], Sysclk());
}

// Each limit belongs to the lower step: 25000000 gives 0x00, 25000001 to 50000000 gives 0x10, up
// to 75000000 gives 0x20 and more gives 0x30. Only bits 5-4 of FLSCL are written.
void COscillatorPage::SetFlashTiming(UINT f) {
    if (!m_clock.pll || !WritesFollowers()) return;
    const BYTE timing = f <= 25000000 ? 0x00 : f <= 50000000 ? 0x10 : f <= 75000000 ? 0x20 : 0x30;
    SetRegField(m_clock.pll->flscl, 0x30, timing);
}

// Chooses the loop filter from the divided reference and the oscillator range from the output. The
// result says whether the reference, then the output, lies outside the supported span; it is
// worked out even when a refresh may not write. rangeTops must ascend.
std::pair<bool, bool> COscillatorPage::SetPllFilter(const UINT (&rangeTops)[3]) {
    if (!m_clock.pll) return {false, false};
    const int flt = m_clock.pll->pll0flt;
    const UINT r = PllReference() / PllDivider();
    // A reference of 24500000 over 2 is 12250000 and gives 0x07; over 1 it gives 0x01. A value
    // outside the four bands also ends with 0x01, so only the flag tells it from a true 19 to 30
    // MHz reference.
    BYTE filter = 0x01;
    bool referenceOutside = false;
    if (r >= 5000000 && r <= 8000000) filter = 0x0F;
    else if (r > 8000000 && r <= 12500000) filter = 0x07;
    else if (r > 12500000 && r <= 19000000) filter = 0x03;
    else if (r > 19000000 && r <= 30000000) filter = 0x01;
    else referenceOutside = true;
    const bool writes = WritesFollowers();
    if (writes) SetRegField(flt, 0x0F, filter);
    const std::uint64_t o = PllOutputWide();
    // 25 MHz up to the first top gives 0x30, and each band above it takes 0x10 off, down to 0x00
    // for outputs up to 100 MHz. Outside that span 0x30 stays and the flag is set.
    BYTE range = 0x30;
    bool outputOutside = false;
    if (o >= 25000000 && o <= rangeTops[0]) range = 0x30;
    else if (o > rangeTops[0] && o <= rangeTops[1]) range = 0x20;
    else if (o > rangeTops[1] && o <= rangeTops[2]) range = 0x10;
    else if (o > rangeTops[2] && o <= 100000000) range = 0x00;
    else outputOutside = true;
    if (writes) SetRegField(flt, 0x30, range);
    return {referenceOutside, outputOutside};
}

// Enabling hangs the power-up line before PLL0DIV and the wait, start and lock loop after PLL0MUL,
// so the PLL starts only once both factors are written. This relies on PLL0DIV standing ahead of
// PLL0MUL in the record.
void COscillatorPage::EnablePll(bool on) {
    if (!m_clock.pll || !periph) return;
    Reg* div = RegAt(m_clock.pll->pll0div);
    Reg* mul = RegAt(m_clock.pll->pll0mul);
    if (on) {
        // The wait loop in kPllStartC counts with `i`, so the C listing needs this declaration.
        periph->cPrefix = "    int i = 0;\r\n";
        if (div) div->cBefore = kPllEnableC, div->asmBefore = kPllEnableAsm, div->alwaysEmit = true;
        if (mul) mul->cAfter = kPllStartC, mul->asmAfter = kPllStartAsm, mul->alwaysEmit = true;
        return;
    }
    // Modes 6 and 7 are the crystal modes, whose start-up wait may use the same loop counter, so
    // the declaration goes only below mode 6.
    if (ExternalMode() < 6) periph->cPrefix.Empty();
    if (div) div->cBefore.Empty(), div->asmBefore.Empty(), div->alwaysEmit = false;
    if (mul) mul->cAfter.Empty(), mul->asmAfter.Empty(), mul->alwaysEmit = false;
}

// The line that stops the internal oscillator goes after the CLKSEL write, so the system has been
// told to use another clock first. The alwaysEmit flag of CLKSEL doubles as the stored choice that
// InternalSwitchedOff reads.
void COscillatorPage::SwitchOffInternal(bool off) {
    Reg* r = RegAt(m_clock.clksel);
    if (!r) return;
    r->cAfter = off ? kInternalOffC : "";
    r->asmAfter = off ? kInternalOffAsm : "";
    r->alwaysEmit = off;
}

bool COscillatorPage::InternalSwitchedOff() const {
    const Reg* r = RegAt(m_clock.clksel);
    return r && r->alwaysEmit;
}

namespace {

// CLKMUL bits 4-2; 1 and 2 name no factor and leave the input unscaled.
constexpr float kMultiplierScale[8] = {1.0f, 1.0f, 1.0f, 2.0f / 3.0f, 0.5f, 2.0f / 5.0f, 1.0f / 3.0f, 2.0f / 7.0f};

const char* const kConfigPageC = "    SFRPAGE   = CONFIG_PAGE;\r\n";
const char* const kConfigPageAsm = "    mov  SFRPAGE,   #CONFIG_PAGE\r\n";
const char* const kActivePageC = "    SFRPAGE   = ACTIVE_PAGE;\r\n";
const char* const kActivePageAsm = "    mov  SFRPAGE,   #ACTIVE_PAGE\r\n";
const char* const kLoopCounterC = "    int i = 0;\r\n";

// The multiplier's start-up after the CLKMUL line: a 5 us wait commented "Wait 5us for <what>",
// then the lock.
CString MultiplierWaitC(const char* what) {
    // The loop uses `i`, so whoever attaches this text must also put kLoopCounterC into the
    // record's cPrefix.
    return FormatString("    for (i = 0; i < 20; i++);    // Wait 5us for %s\r\n", what) +
           "    CLKMUL    |= 0xC0;\r\n"
           "    while ((CLKMUL & 0x20) == 0);\r\n";
}

// The label Osc_Mul_Wait is fixed, so the text can stand only once in an assembler listing.
CString MultiplierWaitAsm(const char* what) {
    return FormatString("    clr  A                     ; Wait 5us for %s\r\n", what) +
           "    djnz ACC,       $\r\n"
           "    orl  CLKMUL,    #0C0h\r\n"
           "Osc_Mul_Wait:\r\n"
           "    mov  A,         CLKMUL\r\n"
           "    jnb  ACC.5,     Osc_Mul_Wait\r\n";
}

} // namespace

// Like the multiplier's wait this counts with `i` and needs kLoopCounterC as the prefix. After the
// delay it adds the loop that waits for OSCXCN bit 7.
CString CrystalWaitC(const char* what) {
    return FormatString("    for (i = 0; i < 3000; i++);  // Wait 1ms for %s\r\n", what) + kOscWaitC;
}

// djnz on a cleared accumulator runs 256 times, and R0 repeats that 30 times: 7680 turns before
// the ready test. The labels differ from the Osc_Wait of the plain wait loop.
CString CrystalWaitAsm(const char* what) {
    return FormatString("    mov  R0,        #030        ; Wait 1ms for %s\r\n", what) +
           "Osc_Wait1:\r\n"
           "    clr  A\r\n"
           "    djnz ACC,       $\r\n"
           "    djnz R0,        Osc_Wait1\r\n"
           "Osc_Wait2:\r\n"
           "    mov  A,         OSCXCN\r\n"
           "    jnb  ACC.7,     Osc_Wait2\r\n";
}

// The input is doubled or quadrupled by bits 1-0 and then scaled by bits 4-2. An input of 12000000
// times 4 at field 4 (one half) gives 24000000. Fractions are dropped and the result stops at the
// largest 32-bit value.
UINT COscillatorPage::MultiplierOutput(UINT input) const {
    const BYTE clkmul = GetRegValue(m_clock.clkmul);
    const long double f =
        (long double)kMultiplierScale[(clkmul >> 2) & 0x07] * input * (MultiplierInputTimes4(clkmul & 0x03) ? 4 : 2);
    return f >= 4294967295.0L ? 0xFFFFFFFFu : UINT(f);
}

// Two layouts of the input field exist. Normally bit 0 means external, so codes 1 and 3 are
// external; with multiplierCrossInputs codes 1 and 2 are. The input texts in
// ClockMultiplierTemplate follow the same two orders and must stay in step.
bool COscillatorPage::MultiplierInputExternal(int input) const {
    return m_clock.multiplierCrossInputs ? input == 1 || input == 2 : (input & 0x01) != 0;
}

// Normally bit 1 means times 4, so codes 2 and 3 do; with crossed inputs codes 1 and 3 do. Code 1
// is thus external times 2 in the one layout and external times 4 in the other.
bool COscillatorPage::MultiplierInputTimes4(int input) const {
    return m_clock.multiplierCrossInputs ? input == 1 || input == 3 : (input & 0x02) != 0;
}

UINT COscillatorPage::MultiplierClock() const {
    // In this form the input code alone fixes the product and no scaling applies: 0 is internal
    // times 4, 1 external times 4, 2 external times 2, and 3 has no input and gives 0. The last
    // mask keeps the index inside the four entries.
    if (m_clock.multiplierByInput) {
        const std::uint64_t external = ExternalSource();
        const std::uint64_t input[4] = {std::uint64_t(UINT(internalFrequency)) * 4, external * 4,
                                        external * 2, 0};
        const std::uint64_t f = input[GetRegValue(m_clock.clkmul) & m_clock.multiplierInputMask & 0x03];
        return f > 0xFFFFFFFFu ? 0xFFFFFFFFu : UINT(f);
    }
    const bool external = MultiplierInputExternal(GetRegValue(m_clock.clkmul) & 0x03);
    return MultiplierOutput(external ? ExternalSource() : UINT(internalFrequency));
}

// Code 3 is the empty slot in MultiplierClock, so that code means no input here too. Families
// without the by-input form always have one.
bool COscillatorPage::MultiplierHasInput() const {
    return !m_clock.multiplierByInput || (GetRegValue(m_clock.clkmul) & m_clock.multiplierInputMask & 0x03) != 3;
}

// The enable bit is written for every family, but the wait texts are attached here only for the
// by-input and crossed layouts. For the others UpdateOscillatorCode builds them from the register
// values, so callers run it afterwards.
void COscillatorPage::EnableMultiplier(bool on) {
    SetRegBits(on, m_clock.clkmul, 0x80);
    Reg* r = (m_clock.multiplierByInput || m_clock.multiplierCrossInputs) && periph ? RegAt(m_clock.clkmul) : nullptr;
    if (!r) return;
    if (on) {
        periph->cPrefix = kLoopCounterC;
        r->cAfter = MultiplierWaitC("initialization");
        r->asmAfter = MultiplierWaitAsm("initialization");
    } else {
        r->cAfter.Empty();
        r->asmAfter.Empty();
        // From mode 6 on the crystal wait may still need the loop counter, so the declaration
        // stays.
        if (ExternalMode() < 6) periph->cPrefix.Empty();
    }
}

void COscillatorPage::UpdateOscillatorCode() {
    // The pages:: qualifier is needed: inside the class the plain name finds this member, which
    // takes no arguments.
    if (HasMultiplier() && periph) pages::UpdateOscillatorCode(*periph, m_clock);
}

// Rebuilds the texts of the four clock registers and the prefix from the register values alone, so
// it can be called after any change and a repeat gives the same result. Families whose start-up
// texts are attached elsewhere return at once.
void UpdateOscillatorCode(Periph& oscillators, const OscillatorClock& clock) {
    if (clock.clkmul < 0 || clock.multiplierByInput || clock.multiplierCrossInputs) return;
    Periph* periph = &oscillators;
    // Yields null for a position outside the record, -1 included, so the steps below need only a
    // null test.
    auto RegAt = [periph](int pos) -> Reg* {
        return pos >= 0 && pos < int(periph->regs.size()) ? &periph->regs[size_t(pos)] : nullptr;
    };
    int positions[4] = {clock.oscxcn, clock.clkmul, clock.clksel, clock.oscicn};
    // Sorting puts the registers in record order, so the page switch can go before the first
    // changed one and the switch back after the last. Missing registers (-1) sort to the front and
    // are passed over.
    std::sort(std::begin(positions), std::end(positions));
    Reg* last = nullptr;
    for (int pos : positions) {
        Reg* r = RegAt(pos);
        if (!r) continue;
        // `last` is still null until a changed register has been met, so `first` is true once at
        // most. If only the second and fourth of the sorted registers differ from reset, the
        // second gets the switch to CONFIG_PAGE and the fourth ends as `last`.
        const bool first = !last && r->value != r->resetValue;
        ClearTexts(r);
        if (first) {
            r->cBefore = kConfigPageC;
            r->asmBefore = kConfigPageAsm;
        }
        if (r->value != r->resetValue) last = r;
    }
    // The prefix starts empty and is set again below only if a crystal wait or a multiplier wait
    // needs the counter.
    periph->cPrefix.Empty();
    Reg* oscxcn = RegAt(clock.oscxcn);
    const int mode = oscxcn ? (oscxcn->value >> 4) & 0x07 : 0;
    if (oscxcn && (mode == 4 || mode == 5)) {
        // Appending keeps the page switch, if this register has it, ahead of the port line. RC and
        // capacitor modes set only bit 3 of P0.
        oscxcn->cBefore += "    P0        |= 0x08;\r\n";
        oscxcn->asmBefore += "    orl  P0,        #008h\r\n";
    }
    if (oscxcn && (mode == 6 || mode == 7)) {
        periph->cPrefix = kLoopCounterC;
        // The crystal modes set bits 2 and 3 of P0, and both wait texts follow the OSCXCN write.
        oscxcn->cBefore += "    P0        |= 0x0C;\r\n";
        oscxcn->asmBefore += "    orl  P0,        #00Ch\r\n";
        oscxcn->cAfter += CrystalWaitC("external oscillator initialization");
        oscxcn->asmAfter += CrystalWaitAsm("external oscillator initialization");
    }
    Reg* clkmul = RegAt(clock.clkmul);
    if (clkmul && (clkmul->value & 0x80)) {
        periph->cPrefix = kLoopCounterC;
        clkmul->cAfter += MultiplierWaitC("clock multiplier initialization");
        clkmul->asmAfter += MultiplierWaitAsm("clock multiplier initialization");
    }
    // The return to ACTIVE_PAGE is appended after the waits, because those still read OSCXCN and
    // CLKMUL. With every register at reset there is no `last` and no page switch at all.
    if (last) {
        last->cAfter += kActivePageC;
        last->asmAfter += kActivePageAsm;
    }
}

// =============================================================================================
// External oscillator page

IMPLEMENT_DYNAMIC(CExternalOscillatorPage, COscillatorPage)

CExternalOscillatorPage::CExternalOscillatorPage(const ExternalOscillatorBinding& binding, const FamilyContext& context)
    : COscillatorPage(binding.dialogId, *binding.clock, context), b(binding) {
    // Set after the base constructor has registered the reset handler; that handler reads the flag
    // only when it is clicked.
    m_resetsFlscl = b.resetsFlscl;
    // The id range can hold the gap id, which belongs to no mode. The loop looks the mode up
    // through ModeRadio, so such an id changes nothing.
    On(BN_CLICKED, b.modeFirst, LastModeRadio(), [this](UINT id) {
        for (int mode = 0; mode < 8; ++mode)
            if (ModeRadio(mode) == id) OnMode(mode);
    });
    On(BN_CLICKED, b.frequencyControlFirst, b.frequencyControlFirst + 7, [this](UINT id) {
        // The radios have consecutive ids, and the distance from the first is the value for OSCXCN
        // bits 2-0.
        SetRegField(m_clock.oscxcn, 0x07, BYTE(id - b.frequencyControlFirst));
        UpdateOscillatorCode();
        ClearRegisterTexts();
        RefreshPreview();
    });
    OnChanged(b.frequencyBox, [this] {
        CString text;
        GetDlgItemText(int(b.frequencyBox), text);
        // An empty box, or text that starts with no digit, stores 0. The frequency goes straight
        // into the shared clock figure, and SYSCLK is worked out from it next.
        if (externalFrequency) *externalFrequency = int(ParseFrequency(text));
        ComputeSysclk();
        ClearRegisterTexts();
        RefreshPreview();
    });
    // Either form of "Use External Oscillator as SYSCLK": it selects source 1 and stays checked.
    for (UINT box : {b.sourceBox, b.useAsSysclk})
        OnClicked(box, [this, box] {
            SetCheck(box, true);
            SetRegField(m_clock.clksel, m_clock.sourceMask, BYTE(1 << m_clock.sourceShift));
            ComputeSysclk();
            RefreshPreview();
        });
    // The nested sheet works on the document's current port I/O state.
    OnClicked(b.configurePortIO, [this] {
        ConfigurePortIO(portIOPeriph);
        UpdatePinStatus();
    });
}

// The modes with a radio take consecutive ids in mode order.
UINT CExternalOscillatorPage::ModeRadio(int mode) const {
    // 0 means the mode has no radio. With modeFirst 1000 and mode 1 left out, mode 0 is 1000 and
    // mode 2 is 1001. With modeRadioGap 1003 as well, mode 4 would be 1003 and moves to 1004.
    if (mode < 0 || mode > 7 || (b.modesWithoutRadio & (1u << mode))) return 0;
    UINT radio = b.modeFirst;
    for (int m = 0; m < mode; ++m)
        if (!(b.modesWithoutRadio & (1u << m))) ++radio;
    return b.modeRadioGap && radio >= b.modeRadioGap ? radio + 1 : radio;
}

// The maximum is taken because ModeRadio gives 0 for modes without a radio, which may include mode
// 7.
UINT CExternalOscillatorPage::LastModeRadio() const {
    UINT last = b.modeFirst;
    for (int mode = 0; mode < 8; ++mode) last = std::max(last, ModeRadio(mode));
    return last;
}

BOOL CExternalOscillatorPage::OnSetActive() {
    UpdatePinStatus();
    return COscillatorPage::OnSetActive();
}

void CExternalOscillatorPage::OnOK() {
    // Both messages only inform: the page is accepted whatever the user does with them. A missing
    // external frequency counts as 0.
    if (b.zeroSysclkWarning && SysclkSource() == 1 && (!externalFrequency || *externalFrequency == 0))
        MessageBox(b.zeroSysclkWarning, "", MB_OK | MB_ICONQUESTION);
    if (b.sysclkLimit && Sysclk() > b.sysclkLimit)
        MessageBox(b.sysclkLimitText, b.sysclkLimitCaption, MB_OK | MB_ICONWARNING);
    // The prefix goes on the working record before RunOscillatorSheet stores it.
    if (b.legacyPaged) SetLegacyPrefix(periph, b.legacyPaged(DeviceId()));
    CPropertyPage::OnOK();
}

// A refresh only reads the registers: a frequency-control value that the mode does not use stays.
void CExternalOscillatorPage::UpdateControls() {
    // A mode without a radio leaves the radios as they are. Its labels change only if
    // radiolessModesNotUsed is set, and then show the range group as unused.
    const int mode = ExternalMode();
    if (UINT radio = ModeRadio(mode)) {
        CheckRadioButton(int(b.modeFirst), int(LastModeRadio()), int(radio));
        ShowLabelSet(kModeLabels[mode]);
        if (mode == 0) EnableItem(*this, b.configurePortIO, false);
    } else if (b.radiolessModesNotUsed) {
        ShowLabelSet(kNone);
    }
    CheckRadioButton(int(b.frequencyControlFirst), int(b.frequencyControlFirst + 7),
                     int(b.frequencyControlFirst + (GetRegValue(m_clock.oscxcn) & 0x07)));
    ClearRegisterTexts();
    SetDlgItemText(int(b.frequencyBox), FormatString("%u", externalFrequency ? UINT(*externalFrequency) : 0u));
    for (UINT box : {b.sourceBox, b.useAsSysclk})
        if (box) SetCheck(box, SysclkSource() == 1);
    // This follows the register and frequency display because it may store a new SYSCLK, worked
    // out from the same values.
    ComputeSysclk();
    UpdatePinStatus();
}

void CExternalOscillatorPage::ShowSysclk() {
    if (b.speedBox) SetDlgItemText(int(b.speedBox), FormatString("%u", Sysclk()));
}

void CExternalOscillatorPage::ShowLabelSet(int set) {
    // The -1 of mode 1 falls outside the range and leaves the labels as they stand.
    if (set < kCrystal || set > kNone) return;
    const RangeLabels& r = *b.ranges;
    const char* const* crystal = b.crystalLabels ? b.crystalLabels : r.crystal;
    const char* const* labels = set == kCrystal ? crystal : set == kRC ? r.rc : r.capacitor;
    for (int v = 0; v < 8; ++v) {
        const UINT id = b.frequencyControlFirst + UINT(v);
        // For kNone the eight radios are greyed and blanked and the fourth carries the "Not Used"
        // text. Nothing is written to a register here, which lets a refresh use this method.
        EnableItem(*this, id, set != kNone);
        SetDlgItemText(int(id), set == kNone ? (v == 3 ? r.notUsed : "") : labels[v]);
    }
}

// The form for a user's choice of mode: when the mode does not use the frequency control, the bits
// are also set to 0 and the first radio is checked. UpdateControls calls ShowLabelSet instead, so
// a stored value survives a refresh.
void CExternalOscillatorPage::UpdateFrequencyRangeLabels(int set) {
    if (set < kCrystal || set > kNone) return;
    ShowLabelSet(set);
    if (set == kNone) {
        SetRegField(m_clock.oscxcn, 0x07, 0);
        CheckRadioButton(int(b.frequencyControlFirst), int(b.frequencyControlFirst + 7), int(b.frequencyControlFirst));
    }
}

void CExternalOscillatorPage::ComputeSysclk() {
    ComputeSysclkValue();
    if (b.speedBox) SetDlgItemText(int(b.speedBox), FormatString("%u", Sysclk()));
}

void CExternalOscillatorPage::ComputeSysclkValue() {
    if (m_clock.sourceKinds) {
        RecomputeSysclk(b.sysclkSources);
        // With the PLL as SYSCLK source and the external oscillator as its reference, a new
        // external frequency can move the reference into another filter band, so the filter is
        // chosen again.
        if (b.pllFilter && m_clock.pll && SysclkSource() == b.pllFilter->sysclkCode &&
            TestRegBits(m_clock.pll->pll0cn, 0x04))
            SetPllFilter(b.pllFilter->rangeTops);
        return;
    }
    if (HasMultiplier()) {
        // The same multiplier output the multiplier and SYSCLK pages compute, so no page leaves a
        // SYSCLK another would not (the / 2 modes halve the multiplier's input too).
        if (SysclkSource() == 1) StoreSysclk(ExternalSource());
        else if (SysclkSource() == 2 && MultiplierInputExternal(GetRegValue(m_clock.clkmul) & 0x03))
            StoreSysclk(MultiplierClock());
        return;
    }
    // Other sources do not depend on this page and keep their SYSCLK. The exponent halves once per
    // step: 24000000 with exponent 2 gives 6000000.
    if (SysclkSource() == 1) StoreSysclk(ExternalSource() >> SysclkExponent());
    ShowSysclk();
}

void CExternalOscillatorPage::UpdatePinStatus() {
    if (!b.xtal1Status && !b.clockPinName) return;
    const auto [xtal1, xtal2] = StatusIds();
    // Parts can have their status texts in two places. Both pairs are blanked first, so only the
    // pair StatusIds picked for this device is filled below.
    if (b.altXtal1Status)
        for (UINT id : {b.xtal1Status, b.xtal2Status, b.altXtal1Status, b.altXtal2Status}) SetDlgItemText(int(id), "");
    auto clear = [this](UINT id) {
        if (id) SetDlgItemText(int(id), "");
    };
    // The mode decides which pins matter. Modes 2 and 3 use only the second pin and expect it
    // digital, 4 and 5 expect that pin analog, and 6 and 7 need both pins analog. Mode 0 uses
    // neither and greys the button, while mode 1 leaves texts and button alone.
    switch (ExternalMode()) {
    case 0:
        clear(xtal1);
        clear(xtal2);
        EnableItem(*this, b.configurePortIO, false);
        return;
    case 1: return;
    case 2:
    case 3:
        clear(xtal1);
        ShowXtalPinStatus(xtal2, XtalPins().second, true);
        break;
    case 4:
    case 5:
        clear(xtal1);
        ShowXtalPinStatus(xtal2, XtalPins().second, false);
        break;
    default:
        ShowXtalPinStatus(xtal1, XtalPins().first, false);
        ShowXtalPinStatus(xtal2, XtalPins().second, false);
        break;
    }
    // Greyed for good where the family has no crossbar sheet to open.
    EnableItem(*this, b.configurePortIO, Context().runCrossbar != nullptr);
}

std::pair<UINT, UINT> CExternalOscillatorPage::StatusIds() const {
    if (b.altStatusParts && b.altStatusParts(DeviceId())) return {b.altXtal1Status, b.altXtal2Status};
    return {b.xtal1Status, b.xtal2Status};
}

std::pair<int, int> CExternalOscillatorPage::XtalPins() const {
    return b.xtalPins ? b.xtalPins(DeviceId()) : std::pair{b.xtal1Pin, b.xtal2Pin};
}

void CExternalOscillatorPage::ShowXtalPinStatus(UINT control, int pin, bool expectDigital) {
    // Pins are numbered across ports, so 8 is P1.0 and 9 is P1.1, provided the binding names a
    // port 1 register. GetPinMode receives the full number, and only the text takes 8 off.
    const bool port1 = pin >= 8 && b.p1mdin >= 0;
    const PinMode mode = GetPinMode(portIOPeriph, port1 ? b.p1mdin : b.p0mdin, port1 ? b.p1skip : b.p0skip, pin);
    CString text = b.clockPinName
                       ? FormatString("P%d.%d for %s", port1 ? 1 : 0, port1 ? pin - 8 : pin, b.clockPinName)
                       : FormatString("P%d.%d for XTAL%d", port1 ? 1 : 0, port1 ? pin - 8 : pin,
                                      pin == XtalPins().first ? 1 : 2);
    text += mode.analog ? " is Analog and " : " is Digital and ";
    text += mode.skipped ? "Skipped: " : "Not Skipped: ";
    // A pin is right only if the crossbar skips it and its mode is the expected one. Pin 3, analog
    // but not skipped, reads "P0.3 for XTAL2 is Analog and Not Skipped: NOT Configured Properly"
    // when it is the second pin.
    const bool proper = mode.skipped && mode.analog != expectDigital;
    text += proper ? "Configured Properly" : "NOT Configured Properly";
    SetDlgItemText(int(control), text);
}

void CExternalOscillatorPage::OnMode(int mode) {
    // The mode goes into bits 6-4 first, because the later steps read it back through the
    // register.
    SetRegField(m_clock.oscxcn, 0x70, BYTE(mode << 4));
    // A running multiplier's wait keeps the loop counter.
    const bool pllWaits = m_clock.pll && RegAt(m_clock.pll->pll0div) && !RegAt(m_clock.pll->pll0div)->cBefore.IsEmpty();
    // The prefix must be cleared before the branches below, since the crystal wait may set it
    // again. A PLL counts as waiting when PLL0DIV carries its power-up text.
    if (b.startupClearsPrefix && periph && !(HasMultiplier() && TestRegBits(m_clock.clkmul, 0x80)) && !pllWaits)
        periph->cPrefix.Empty();
    Reg* r = RegAt(m_clock.oscxcn);
    if (r && b.oscxcnOpen && b.oscxcnClose) {
        // The closing text is placed after the wait loop, so the loop still runs between the
        // opening and closing lines.
        const CString close = CString(b.oscxcnClose->c) + "\r\n", closeAsm = CString(b.oscxcnClose->asmText) + "\r\n";
        if (b.waitModes & (1u << mode)) {
            r->cAfter = CString(kOscWaitC) + close;
            r->asmAfter = CString(kOscWaitAsm) + closeAsm;
        } else {
            r->cBefore = CString(b.oscxcnOpen->c) + "\r\n";
            r->asmBefore = CString(b.oscxcnOpen->asmText) + "\r\n";
            r->cAfter = close;
            r->asmAfter = closeAsm;
        }
    } else if (r) {
        // waitModes has one bit per mode. With startupWait the 1 ms delay loop comes along and
        // needs the counter declared; without it the plain ready loop needs no prefix.
        if ((b.waitModes & (1u << mode)) && b.startupWait) {
            r->cAfter = CrystalWaitC(b.startupWait);
            r->asmAfter = CrystalWaitAsm(b.startupWait);
            if (periph) periph->cPrefix = kLoopCounterC;
        } else if (b.waitModes & (1u << mode)) {
            r->cAfter = kOscWaitC;
            r->asmAfter = kOscWaitAsm;
        } else {
            ClearTexts(r);
        }
        // The texts before OSCXCN are touched only if the binding has one for at least one mode. A
        // mode without its own then gets an empty text, so the lines of the previous mode do not
        // linger.
        if (std::any_of(std::begin(b.modeBeforeC), std::end(b.modeBeforeC), [](const char* t) { return t != nullptr; })) {
            r->cBefore = b.modeBeforeC[mode] ? CString(b.modeBeforeC[mode]) + "\r\n" : CString();
            r->asmBefore = b.modeBeforeAsm[mode] ? CString(b.modeBeforeAsm[mode]) + "\r\n" : CString();
        }
    }
    // This may set the frequency control bits to 0, so it has to come before UpdateOscillatorCode,
    // which compares the register with its reset value.
    UpdateFrequencyRangeLabels(kModeLabels[mode]);
    UpdateOscillatorCode();
    ComputeSysclk();
    UpdatePinStatus();
    ClearRegisterTexts();
    RefreshPreview();
}

DlgTemplate ExternalOscillatorTemplate(const ExternalOscillatorBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    // The mode column and the range column share the width; the Abrel size gives 164 and 156.
    const int left = b.cx * 164 / 340, rx = 7 + left + 6, rcx = b.cx - 7 - rx;
    std::vector<DlgItem> modes, ranges;
    int radios = 0;
    // Counts the radios that will exist; a set bit in modesWithoutRadio takes one away, so one bit
    // set gives seven.
    for (int mode = 0; mode < 8; ++mode) radios += (b.modesWithoutRadio & (1u << mode)) ? 0 : 1;
    for (int i = 0; i < radios; ++i)
    {
        // The id steps over the gap exactly as ModeRadio does, and the two must agree. modeTexts
        // is indexed by radio and not by mode, so a mode without a radio has no place in it.
        const UINT id = b.modeFirst + UINT(i);
        modes.push_back(At(Radio(b.modeRadioGap && id >= b.modeRadioGap ? id + 1 : id, b.modeTexts[i], RadioStyle(i == 0)),
                           17, 21 + 13 * i, left - 18, 10));
    }
    for (int v = 0; v < 8; ++v)
        ranges.push_back(At(Radio(b.frequencyControlFirst + UINT(v), b.crystalLabels ? b.crystalLabels[v] : b.ranges->crystal[v],
                                  RadioStyle(v == 0)),
                            rx + 10,
                            20 + 12 * v, rcx - 16, 10));
    const int statusCx = b.cx - 14;
    // With the SYSCLK group beside it the frequency's group leaves room for "Configure Port I/O".
    const int frequencyCy = b.useAsSysclk && !b.sourceBox && b.pinStatus ? 30 : 34;
    std::vector<DlgItem> items = {
        At(Group("External Oscillator Mode", std::move(modes)), 7, 7, left, 111),
        At(Group("Frequency Control Bits", std::move(ranges)), rx, 7, rcx, 111),
        At(Group("External Oscillator Frequency",
                 {At(Edit(b.frequencyBox, ES_AUTOHSCROLL | ES_NUMBER | WS_GROUP), 17, 137, left - 54, 13),
                  At(Label("Hz"), left - 32, 139, 20, 8)}),
           7, 124, left, frequencyCy)};
    // A source box takes the right-hand column, and this layout has neither status lines nor a
    // port button. The preview then starts at 182; without a source box and pin status it starts
    // at 164.
    if (b.sourceBox) {
        items.push_back(SysclkSourceGroup(b.sourceBox, "Use External Oscillator as SYSCLK", b.speedBox, rx, 124, rcx,
                                          b.pushLikeSourceBox));
        return Page(b.dialogId, b.caption, b.cx, b.cy, std::move(items), previewId, 182);
    }
    if (!b.pinStatus) return Page(b.dialogId, b.caption, b.cx, b.cy, std::move(items), previewId, 164);
    // These texts stand only until UpdatePinStatus fills or blanks the labels.
    const char* xtal1 = b.xtal1Initial ? b.xtal1Initial : "P1.0 for XTAL1 is Analog and NOT skipped: NOT configured properly";
    const char* xtal2 = b.xtal2Initial ? b.xtal2Initial : "P1.1 for XTAL2 is Analog and NOT skipped: NOT configured properly";
    // The status lines (one at `single` for the clock pin alone), the other parts' texts in their
    // places; the result is their bottom.
    auto statusLines = [&](int y, int pitch, int single) {
        // With a clock pin name there is one line, at `single`. Otherwise the second line lies one
        // pitch below the first. The alternative labels take the same places, as only one pair is
        // filled at a time.
        const int second = b.clockPinName ? single : y + pitch;
        if (!b.clockPinName) items.push_back(At(Label(xtal1, b.xtal1Status, SS_CENTER), 7, y, statusCx, 9));
        items.push_back(At(Label(xtal2, b.xtal2Status, SS_CENTER), 7, second, statusCx, 9));
        if (b.altXtal1Status) {
            items.push_back(At(Label("", b.altXtal1Status, SS_CENTER), 7, y, statusCx, 9));
            items.push_back(At(Label("", b.altXtal2Status, SS_CENTER), 7, y + pitch, statusCx, 9));
        }
        return second + 9;
    };
    if (!b.useAsSysclk) {
        // The button is 120 units wide and is centred in the right-hand column.
        items.push_back(At(Push(b.configurePortIO, "Configure Port I/O"), rx + (rcx - 120) / 2, 133, 120, 16));
        statusLines(164, 12, 168);
        return Page(b.dialogId, b.caption, b.cx, b.cy, std::move(items), previewId, 190);
    }
    // The SYSCLK group beside the frequency, where the source box stands: the box (on two lines
    // where the column is narrow), then the clock speed and its unit; "Configure Port I/O" under
    // the frequency, ending with the group; the status lines under both, the preview below them
    // taking the rest.
    const int groupsEnd = 124 + frequencyCy + 5 + kButtonCy;
    items.push_back(At(Group("SYSCLK Source",
                             {At(Check(b.useAsSysclk, "Use External Oscillator as SYSCLK", BS_AUTOCHECKBOX | BS_MULTILINE),
                                 rx + 8, 136, rcx - 16, 18),
                              At(Label("Clock Speed"), rx + 8, 159, 44, 8),
                              At(Edit(b.speedBox, ES_AUTOHSCROLL | ES_NUMBER | WS_DISABLED), rx + 56, 157, rcx - 84, 12),
                              At(Label("Hz"), rx + rcx - 24, 159, 14, 8)}),
                       rx, 124, rcx, groupsEnd - 124));
    // In this layout the frequency group is 30 high and ends at 154, so the button starts at 159,
    // five units below it, and ends level with the SYSCLK group.
    items.push_back(At(Push(b.configurePortIO, "Configure Port I/O"), 7 + (left - 120) / 2, groupsEnd - kButtonCy, 120,
                       kButtonCy));
    // The status lines go into the items before the page takes them.
    const int statusEnd = statusLines(groupsEnd + 4, 10, groupsEnd + 4);
    return Page(b.dialogId, b.caption, b.cx, b.cy, std::move(items), previewId, statusEnd + 4);
}

// =============================================================================================
// Internal precision oscillator page

IMPLEMENT_DYNAMIC(CPrecisionOscillatorPage, COscillatorPage)

CPrecisionOscillatorPage::CPrecisionOscillatorPage(const PrecisionOscillatorBinding& binding, const FamilyContext& context)
    : COscillatorPage(binding.dialogId, *binding.clock, context), b(binding) {
    OnClicked(b.enable, [this] { OnEnable(); });
    OnClicked(b.dithering, [this] {
        SetRegBits(IsChecked(b.dithering), DitheringReg(), DitheringBit());
        ClearRegisterTexts();
        RefreshPreview();
    });
    // The index of the radio is the field value: 0 divides by 8 and 3 leaves the oscillator
    // undivided, as InternalSource computes it.
    for (int d = 0; d < 4; ++d)
        OnClicked(b.divider[d], [this, d] {
            SetRegField(m_clock.oscicn, 0x03, BYTE(d));
            ComputeSysclk();
            ClearRegisterTexts();
            RefreshPreview();
        });
}

void CPrecisionOscillatorPage::UpdateControls() {
    SetCheck(b.enable, TestRegBits(m_clock.oscicn, 0x80));
    SetCheck(b.dithering, TestRegBits(DitheringReg(), DitheringBit()));
    // The field value picks the radio. CheckRadioButton clears the ids between the first and last
    // given, so divider[0] must be the lowest id and divider[3] the highest.
    CheckRadioButton(int(b.divider[0]), int(b.divider[3]), int(b.divider[GetRegValue(m_clock.oscicn) & 0x03]));
    // Where the divider is not offered it is kept in step but hidden.
    ShowItem(b.dividerGroup, b.showDivider);
    for (UINT id : b.divider) ShowItem(id, b.showDivider);
    ComputeSysclk();
}

void CPrecisionOscillatorPage::ComputeSysclk() {
    // Another source does not depend on this divider, so its SYSCLK is left alone. For source 0
    // both dividers apply: 24500000 with field 2 and exponent 1 gives 6125000.
    if (SysclkSource() != 0) return;
    StoreSysclk(InternalSource() >> SysclkExponent());
}

void CPrecisionOscillatorPage::OnEnable() {
    SetRegBits(IsChecked(b.enable), m_clock.oscicn, 0x80);
    // The bias lines go before the OSCICN write, and only while the enable bit is set; some
    // devices need a wait after them. Clearing on disable keeps them from staying in the code.
    if (Reg* r = b.biasC ? RegAt(m_clock.oscicn) : nullptr) {
        if (r->value & 0x80) {
            r->cBefore = b.biasC;
            r->asmBefore = b.biasAsm;
            if (b.biasWait && b.biasWait(DeviceId())) {
                r->cBefore += b.biasWaitC;
                r->asmBefore += b.biasWaitAsm;
            }
        } else {
            r->cBefore.Empty();
            r->asmBefore.Empty();
        }
    }
    ClearRegisterTexts();
    RefreshPreview();
}

DlgTemplate PrecisionOscillatorTemplate(const PrecisionOscillatorBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    // The order follows the field values 0 to 3. The figures in the texts are for a 24.5 MHz
    // oscillator and do not change with internalFrequency.
    static const char* const kDividers[4] = {
        "Precision Oscillator / 8  (3.0625 MHz)", "Precision Oscillator / 4  (6.125 MHz)",
        "Precision Oscillator / 2  (12.25 MHz)", "Precision Oscillator / 1  (24.5 MHz)"};
    const int gcx = b.cx - 14, in = gcx - 76;
    std::vector<DlgItem> dividers;
    for (int d = 0; d < 4; ++d)
        dividers.push_back(At(Radio(b.divider[d], kDividers[d], RadioStyle(d == 0)), 17, 95 + 13 * d, in, 10));
    return Page(b.dialogId, b.caption, b.cx, b.cy,
                {At(Group("Internal Precision Oscillator Enable",
                          {At(Check(b.enable, b.enableText), 17, 21, in, 10)}),
                    7, 7, gcx, 32),
                 At(Group("Spread Spectrum Clock Dithering Enable",
                          {At(Check(b.dithering, "Enable Spread Spectrum Clock Dithering"), 17, 59, in, 10)}),
                    7, 45, gcx, 32),
                 At(Group("Frequency Derived From", std::move(dividers), b.dividerGroup), 7, 83, gcx, 68)},
                previewId, 190);
}

// =============================================================================================
// Internal oscillator page with the eight-step divider

IMPLEMENT_DYNAMIC(CDividedOscillatorPage, COscillatorPage)

CDividedOscillatorPage::CDividedOscillatorPage(const DividedOscillatorBinding& binding, const FamilyContext& context)
    : COscillatorPage(binding.dialogId, *binding.clock, context), b(binding) {
    OnClicked(b.enable, [this] {
        // Two layouts share this handler. With a disable radio, a click on enable always sets the
        // bits; without one, enable is a check box, and clearing it clears them.
        SetRegField(m_clock.oscicn, b.enableBits, !b.disable && !IsChecked(b.enable) ? 0x00 : b.enableBits);
        UpdateOscillatorCode();
        RefreshPreview();
    });
    OnClicked(b.disable, [this] {
        SetRegField(m_clock.oscicn, 0xC0, 0x00);
        UpdateOscillatorCode();
        RefreshPreview();
    });
    for (int k = 0; k < 8; ++k)
        OnClicked(b.divider[k], [this, k] {
            SetRegField(m_clock.oscicn, 0x07, BYTE(k));
            UpdateSysclkFrequency();
            UpdateOscillatorCode();
            RefreshPreview();
        });
}

void CDividedOscillatorPage::UpdateControls() {
    const BYTE oscicn = GetRegValue(m_clock.oscicn);
    // With two radios the top two bits decide: 0x07 is disabled and 0xC7 enabled. A value from
    // 0x40 to 0xBF, such as 0x87, fits neither and leaves the radios as they are. The check box
    // needs all of enableBits set.
    if (!b.disable)
        SetCheck(b.enable, (oscicn & b.enableBits) == b.enableBits);
    else if (oscicn < 0x40 || oscicn >= 0xC0)
        CheckRadioButton(int(b.disable), int(b.enable), int(oscicn < 0x40 ? b.disable : b.enable));
    CheckRadioButton(int(b.divider[0]), int(b.divider[7]), int(b.divider[GetRegValue(m_clock.oscicn) & 0x07]));
    UpdateSysclkFrequency();
}

// The divider applies to the internal source only; the multiplier takes the oscillator undivided.
void CDividedOscillatorPage::UpdateSysclkFrequency() {
    if (SysclkSource() == 0) {
        StoreSysclk(DividedInternalSource());
    } else if (SysclkSource() == 2 && HasMultiplier()) {
        // A multiplier fed by the external oscillator does not depend on this page, so SYSCLK
        // stays.
        if (!MultiplierInputExternal(GetRegValue(m_clock.clkmul) & 0x03))
            StoreSysclk(MultiplierOutput(UINT(internalFrequency)));
    }
}

DlgTemplate DividedOscillatorTemplate(const DividedOscillatorBinding& b, UINT previewId) {
    DlgTemplate t = EnableAndDividerTemplate(b.dialogId, b.caption, b.cx, b.cy, "Internal Oscillator Enable", b.enable,
                                             b.enableText, b.divider, b.dividerTexts, 8, previewId);
    if (!b.disable) return t;
    // Disable above enable, in the enable group made one row taller; the dividers move down.
    using namespace dlg;
    using namespace layout;
    const int gcx = b.cx - 14;
    // Child positions are absolute on the page, so a group and its children must move together.
    // Items without children stay where they are. The enable group is found by its title, which
    // must match the one passed above.
    for (DlgItem& item : t.items) {
        if (item.children.empty()) continue;
        if (item.text == "Internal Oscillator Enable") {
            item.cy += 13;
            item.children = {At(Radio(b.disable, b.disableText, RadioStyle(true)), 17, 20, gcx - 20, kRowCy),
                             At(Radio(b.enable, b.enableText, RadioStyle(false)), 17, 33, gcx - 20, kRowCy)};
        } else {
            item.y += 13;
            for (DlgItem& child : item.children) child.y += 13;
        }
    }
    return t;
}

DlgTemplate EnableAndDividerTemplate(UINT dialogId, const char* caption, int cx, int cy, const char* enableGroup,
                                     UINT enable, const char* enableText, const UINT* dividers,
                                     const char* const* dividerTexts, int count, UINT previewId, int previewY) {
    using namespace dlg;
    using namespace layout;
    const int gcx = cx - 14;
    std::vector<DlgItem> radios;
    for (int k = 0; k < count; ++k)
        radios.push_back(At(Radio(dividers[k], dividerTexts[k], RadioStyle(k == 0)), 17, 58 + 13 * k, gcx - 20, kRowCy));
    // The divider group has room for its radios and is at least 70 high: four radios need 68 and
    // get 70, eight get 120.
    return Page(dialogId, caption, cx, cy,
                {At(Group(enableGroup, {At(Check(enable, enableText), 17, 20, gcx - 20, kRowCy)}), 7, 7, gcx, 30),
                 At(Group("Frequency Derived From", std::move(radios)), 7, 43, gcx, std::max(70, 16 + 13 * count))},
                previewId, previewY);
}

// =============================================================================================
// SYSCLK select page

IMPLEMENT_DYNAMIC(CSysclkSelectPage, COscillatorPage)

CSysclkSelectPage::CSysclkSelectPage(const SysclkSelectBinding& binding, const FamilyContext& context)
    : COscillatorPage(binding.dialogId, *binding.clock, context), b(binding) {
    // The handler keeps a reference to the entry itself, so b.sources must stay in place for as
    // long as the page exists.
    for (const SysclkSourceEntry& s : b.sources)
        OnClicked(s.radio, [this, &s] { OnSource(s); });
    On(BN_CLICKED, b.outputFirst, b.outputFirst ? b.outputFirst + 1 : 0, [this](UINT id) {
        SetRegBits(id != b.outputFirst, m_clock.clksel, 0x08);
        RefreshPreview();
    });
    OnClicked(b.configurePortIO, [this] {
        ConfigurePortIO(portIOPeriph);
        UpdateCrossbarStatus();
    });
    for (int n = 0; n < DividerCount() && HasDivider(); ++n)
        OnClicked(b.divider[n], [this, n] {
            // A divider on the output has a two-bit field and four steps, one on SYSCLK a
            // three-bit field and eight. The radio index is the exponent: 3 writes 0x30 and
            // divides by 8.
            SetRegField(m_clock.clksel, b.dividerOnOutput ? 0x30 : 0x70, BYTE(n << 4));
            UpdateSysclkFrequency();
            ClearRegisterTexts();
            RefreshPreview();
        });
}

void CSysclkSelectPage::OnSource(const SysclkSourceEntry& source) {
    SetRegField(m_clock.clksel, m_clock.sourceMask, source.code);
    // Without the multiplier running the system may be unstable: offer to enable it.
    const bool multiplier = source.kind == SysclkSourceEntry::Multiplier || source.kind == SysclkSourceEntry::MultiplierHalf;
    // The message box comes last in the condition, so the question appears only if the multiplier
    // is chosen while its enable bit is clear. Answering no keeps the chosen source and leaves the
    // multiplier off.
    if (multiplier && b.multiplierQuestion && !TestRegBits(m_clock.clkmul, 0x80) &&
        MessageBox(b.multiplierQuestion, "", MB_YESNO | MB_ICONQUESTION) == IDYES)
        EnableMultiplier(true);
    // The same offer for the low-power oscillator, whose enable bit is OSCLCN bit 7.
    if (source.kind == SysclkSourceEntry::LowPower && b.lowFrequencyQuestion && !TestRegBits(m_clock.osclcn, 0x80) &&
        MessageBox(b.lowFrequencyQuestion, "", MB_YESNO | MB_ICONQUESTION) == IDYES)
        SetRegBits(true, m_clock.osclcn, 0x80);
    UpdateSysclkFrequency();
    // This has to follow the questions, because the multiplier's wait text depends on the enable
    // bit they may have set.
    UpdateOscillatorCode();
    ClearRegisterTexts();
    RefreshPreview();
}

BOOL CSysclkSelectPage::OnInitDialog() {
    // The variants are applied before the base call, whose refresh then fills in the controls.
    ApplyPartVariants(*this, b.variants, DeviceId());
    const BOOL result = COscillatorPage::OnInitDialog();
    // A family without a crossbar sheet greys its button.
    GreyUnless(Context().runCrossbar != nullptr, {b.configurePortIO});
    return result;
}

UINT CSysclkSelectPage::FirstDivider() const {
    // The divider ids need not ascend with their index, while CheckRadioButton wants the lowest
    // and highest id of the group. The same holds for LastDivider.
    return *std::min_element(std::begin(b.divider), std::begin(b.divider) + DividerCount());
}
UINT CSysclkSelectPage::LastDivider() const {
    return *std::max_element(std::begin(b.divider), std::begin(b.divider) + DividerCount());
}

void CSysclkSelectPage::UpdateControls() {
    // A source code that no radio offers leaves the radios untouched. UpdateSysclkFrequency,
    // called below, works from the checked radio, so the radios have to be set before it.
    const int source = SysclkSource();
    for (const SysclkSourceEntry& s : b.sources)
        if (s.radio && s.code == source) CheckRadioButton(int(FirstSource()), int(LastSource()), int(s.radio));
    if (HasDivider()) CheckRadioButton(int(FirstDivider()), int(LastDivider()), int(b.divider[DividerIndex()]));
    if (b.outputFirst)
        CheckRadioButton(int(b.outputFirst), int(b.outputFirst + 1), int(b.outputFirst + (TestRegBits(m_clock.clksel, 0x08) ? 1 : 0)));
    UpdateSysclkFrequency();
    UpdateCrossbarStatus();
}

void CSysclkSelectPage::UpdateCrossbarStatus() {
    if (!b.crossbarStatus) return;
    // Read from the port I/O record at each call, so the handler of the nested sheet has to call
    // this again once that sheet is closed.
    const bool enabled = (ValueAt(portIOPeriph, b.xbr0) & 0x08) != 0;
    SetDlgItemText(int(b.crossbarStatus), enabled ? "Crossbar SYSCLK signal is currently ENABLED"
                                                  : "Crossbar SYSCLK signal is currently DISABLED");
}

// From the checked source radio, not from the register.
void CSysclkSelectPage::UpdateSysclkFrequency() {
    // The result is 0 when no radio is checked, and `source` then stays null.
    const int checked = GetCheckedRadioButton(int(FirstSource()), int(LastSource()));
    const SysclkSourceEntry* source = nullptr;
    for (const SysclkSourceEntry& s : b.sources)
        if (s.radio && int(s.radio) == checked) source = &s;
    UINT f = 0;
    // With no known source the binding decides: store and show 0, show the present SYSCLK without
    // storing it, or take the external frequency undivided.
    if (!source && b.unknownIsZero) {
        StoreSysclk(0);
    } else if (!source) {
        f = b.unknownKeepsSysclk ? Sysclk() : (externalFrequency ? UINT(*externalFrequency) : 0u);
        if (!b.unknownKeepsSysclk) StoreSysclk(f);
    } else {
        f = SourceFrequency(source->kind, source->hz);
        // A divider that acts only on the output leaves SYSCLK alone. Otherwise 24500000 with
        // exponent 3 gives 3062500.
        if (HasDivider() && !b.dividerOnOutput) f >>= SysclkExponent();
        StoreSysclk(f);
    }
    SetDlgItemText(int(b.speedBox), FormatString("%u", f));
}

DlgTemplate SysclkSelectTemplate(const SysclkSelectBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    static const char* const kDividerTexts[8] = {"SYSCLK / 1",  "SYSCLK / 2",  "SYSCLK / 4",  "SYSCLK / 8",
                                                 "SYSCLK / 16", "SYSCLK / 32", "SYSCLK / 64", "SYSCLK / 128"};
    const int gcx = b.cx - 14;
    std::vector<DlgItem> sources, dividers, items;
    int count = 0;
    for (const SysclkSourceEntry& s : b.sources)
        if (s.radio) {
            // Without a speed group the radios have the group's width.
            sources.push_back(
                At(Radio(s.radio, s.text, RadioStyle(count == 0)), 17, 21 + 13 * count, b.speedGroup ? 190 : gcx - 20, 10));
            ++count;
        }
    // The divider group follows the source group (at 83 for up to two sources or a speed group).
    const int dividerY = 7 + (b.speedGroup ? 70 : std::max(70, 21 + 13 * count + 6 + 13)) + 6;
    const int pitch = (gcx - 6) / 4;
    // Four columns: index 5 falls in the second column of the second row. An output divider fills
    // only the first row.
    for (int n = 0; n < (b.dividerOnOutput ? 4 : 8); ++n)
        dividers.push_back(At(Radio(b.divider[n], kDividerTexts[n], RadioStyle(n == 0)), 17 + pitch * (n % 4),
                              dividerY + 13 + 16 * (n / 4), pitch - 4, 10));
    if (b.speedGroup) {
        items.push_back(At(Group(b.sourceGroup, std::move(sources)), 7, 7, 212, 70));
        items.push_back(At(Group(b.speedGroup,
                                 {At(Edit(b.speedBox, ES_AUTOHSCROLL | WS_DISABLED | WS_GROUP), 233, 33, 70, 13),
                                  At(Label("Hz"), 308, 35, 18, 8)}),
                           225, 7, gcx - 218, 70));
    } else {
        // The speed row goes under the last radio. Three sources put it at 66 and make the group
        // 79 high; one or two keep the height at 70.
        const int y = 21 + 13 * count + 6;
        sources.push_back(At(Label(b.speedLabel), 17, y + 2, 64, 8));
        sources.push_back(At(Edit(b.speedBox, ES_AUTOHSCROLL | ES_NUMBER | WS_DISABLED | WS_GROUP), 84, y, 70, 13));
        sources.push_back(At(Label("Hz"), 159, y + 2, 18, 8));
        // The group grows with a third source so the speed box stays inside it.
        items.push_back(At(Group(b.sourceGroup, std::move(sources)), 7, 7, gcx, std::max(70, y + 13)));
    }
    // The divider radios are built in any case but used only if the binding has divider ids.
    if (b.divider[0])
        items.push_back(At(Group(b.dividerGroup, std::move(dividers)), 7, dividerY, gcx, b.dividerOnOutput ? 34 : 52));
    if (b.outputFirst) {
        // Below the source group: the OUTCLK choice, the crossbar status and its button.
        const int y = 7 + std::max(70, 21 + 13 * count + 6 + 13) + 6;
        items.push_back(At(Group("SYSCLK Output",
                                 {At(Radio(b.outputFirst, b.outputTexts[0], RadioStyle(true)), 17, y + 13, gcx - 20, 10),
                                  At(Radio(b.outputFirst + 1, b.outputTexts[1], RadioStyle(false)), 17, y + 26, gcx - 20, 10),
                                  At(Label("Crossbar SYSCLK signal is currently DISABLED", b.crossbarStatus), 17, y + 43,
                                     gcx - 130, 8),
                                  At(Push(b.configurePortIO, "Configure Port I/O"), gcx - 100, y + 39, 94, 14)}),
                           7, y, gcx, 60));
    }
    return Page(b.dialogId, b.caption, b.cx, b.cy, std::move(items), previewId, 190);
}

// =============================================================================================
// Clock multiplier page

namespace {

// CLKMUL bits 4-2 of the six scaling radios.
constexpr BYTE kScaleField[6] = {0, 3, 4, 5, 6, 7};

} // namespace

IMPLEMENT_DYNAMIC(CClockMultiplierPage, COscillatorPage)

CClockMultiplierPage::CClockMultiplierPage(const ClockMultiplierBinding& binding, const FamilyContext& context)
    : COscillatorPage(binding.dialogId, *binding.clock, context), b(binding) {
    OnClicked(b.enable, [this] {
        // Families with crossed inputs need EnableMultiplier, which also attaches the wait texts.
        // For the others the bit is enough here, because AfterChange calls UpdateOscillatorCode.
        if (m_clock.multiplierCrossInputs) EnableMultiplier(IsChecked(b.enable));
        else SetRegBits(IsChecked(b.enable), m_clock.clkmul, 0x80);
        AfterChange();
    });
    On(BN_CLICKED, b.inputFirst, LastInput(), [this](UINT id) {
        SetRegField(m_clock.clkmul, 0x03, BYTE(id - b.inputFirst));
        AfterChange();
    });
    for (int i = 0; HasScale() && i < 6; ++i)
        OnClicked(ScaleRadio(i), [this, i] {
            // The radio index is not the field value, as fields 1 and 2 have no radio: index 2, a
            // factor of 1/2, stands for field 4 and writes 0x10.
            SetRegField(m_clock.clkmul, 0x1C, BYTE(kScaleField[i] << 2));
            AfterChange();
        });
    if (b.useAsSysclk) OnClicked(b.useAsSysclk, [this] { OnUseAsSysclk(); });
}

// The box selects the multiplier and cannot be cleared; choosing it while the multiplier is off
// offers to enable it.
void CClockMultiplierPage::OnUseAsSysclk() {
    // The state is read before the box is forced on again. A click on a box that was already
    // checked reads as unchecked here, so the question is not asked a second time.
    const bool checked = IsChecked(b.useAsSysclk);
    SetCheck(b.useAsSysclk, true);
    if (b.sysclkQuestion && checked && !IsChecked(b.enable) &&
        MessageBox(b.sysclkQuestion, "", MB_YESNO | MB_ICONQUESTION) == IDYES) {
        SetCheck(b.enable, true);
        EnableMultiplier(true);
    }
    // 2 is the source code of the multiplier, moved to where this family keeps its source field.
    SetRegField(m_clock.clksel, m_clock.sourceMask, BYTE(2 << m_clock.sourceShift));
    AfterChange();
}

void CClockMultiplierPage::AfterChange() {
    // The speed comes before the preview because it may store a new SYSCLK and with it the flash
    // bit.
    UpdateMultiplierSpeed();
    UpdateOscillatorCode();
    RefreshPreview();
}

// Scaling fields 1 and 2 have no radio and leave the group as it is.
void CClockMultiplierPage::UpdateControls() {
    const BYTE clkmul = GetRegValue(m_clock.clkmul);
    SetCheck(b.enable, (clkmul & 0x80) != 0);
    // If the field holds a code beyond the offered inputs, no radio is checked, and
    // UpdateMultiplierSpeed then sees 0 as the checked id.
    for (UINT id = b.inputFirst; id <= LastInput(); ++id) SetCheck(id, id == b.inputFirst + (clkmul & 0x03));
    if (b.useAsSysclk) SetCheck(b.useAsSysclk, SysclkSource() == 2);
    for (int i = 0; HasScale() && i < 6; ++i)
        if (kScaleField[i] == ((clkmul >> 2) & 0x07))
            for (int k = 0; k < 6; ++k) SetCheck(ScaleRadio(k), k == i);
    UpdateMultiplierSpeed();
}

// The selected input's box shows the multiplier's output, the other box its oscillator; with the
// multiplier as the source SYSCLK follows.
void CClockMultiplierPage::UpdateMultiplierSpeed() {
    const int checked = GetCheckedRadioButton(int(b.inputFirst), int(LastInput()));
    // In this layout the boxes show the oscillators themselves and the output appears only as the
    // clock speed. SYSCLK is stored only if an input is checked and the multiplier is the source.
    if (b.boxesShowSources) {
        SetDlgItemText(int(b.internalBox), FormatString("%u", UINT(internalFrequency)));
        SetDlgItemText(int(b.externalBox), FormatString("%u", ExternalSource()));
        if (checked && SysclkSource() == 2)
            StoreSysclk(MultiplierOutput(MultiplierInputExternal(checked - int(b.inputFirst)) ? ExternalSource()
                                                                                              : UINT(internalFrequency)));
        if (b.speedBox) SetDlgItemText(int(b.speedBox), FormatString("%u", Sysclk()));
        return;
    }
    // Without a checked input there is no output to show; both boxes are blanked and SYSCLK is
    // kept.
    if (checked == 0) {
        SetDlgItemText(int(b.internalBox), "");
        SetDlgItemText(int(b.externalBox), "");
        return;
    }
    const bool external = MultiplierInputExternal(int(UINT(checked) - b.inputFirst));
    const UINT internal = UINT(internalFrequency), ext = ExternalSource();
    const UINT output = MultiplierOutput(external ? ext : internal);
    // With external times 2 checked, no scaling, 12000000 outside and 24500000 inside, the
    // external box shows 24000000 and the internal box 24500000.
    SetDlgItemText(int(b.internalBox), FormatString("%u", external ? internal : output));
    SetDlgItemText(int(b.externalBox), FormatString("%u", external ? output : ext));
    if (SysclkSource() == 2) StoreSysclk(output);
}

namespace {

// No scaling: the inputs with the two source boxes, then the SYSCLK group with its box and the
// clock speed.
DlgTemplate SourceBoxMultiplierTemplate(const ClockMultiplierBinding& b, const char* const* inputTexts, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    // Two equal columns with a gap of 6 between margins of 7: a width of 340 gives columns of 160,
    // the second starting at 173.
    const int gcx = b.cx - 14, half = (gcx - 6) / 2, rx = 7 + half + 6, rcx = gcx - half - 6;
    std::vector<DlgItem> inputs, boxes;
    for (int i = 0; i < b.inputs; ++i)
        inputs.push_back(At(Radio(b.inputFirst + UINT(i), inputTexts[i], RadioStyle(i == 0)), 17, 58 + 13 * i, half - 20, kRowCy));
    const int boxX = rx + 76, boxCx = rx + rcx - 24 - boxX;
    for (int i = 0; i < 2; ++i) {
        const int y = 58 + 20 * i;
        boxes.push_back(At(Label(i == 0 ? "Internal Oscillator:" : "External Oscillator:"), rx + 10, y + 2, 66, 8));
        boxes.push_back(At(Edit(i == 0 ? b.internalBox : b.externalBox, kReadOnly | (i == 0 ? DWORD(WS_GROUP) : 0)), boxX, y,
                           boxCx, 13));
        boxes.push_back(At(Label("Hz"), boxX + boxCx + 4, y + 2, 12, 8));
    }
    // The lower group moves with the number of inputs: three put it at 106, four at 119. The
    // groups above end six units before it and the preview starts 34 below its top.
    const int y = 43 + 13 * b.inputs + 24;
    return Page(b.dialogId, b.caption, b.cx, b.cy,
                {At(Group("Clock Multiplier Enable", {At(Check(b.enable, "Enable Clock Multiplier"), 17, 20, gcx - 20, kRowCy)}),
                    7, 7, gcx, 30),
                 At(Group("Frequency Derived From", std::move(inputs)), 7, 43, half, y - 43 - 6),
                 At(Group("Source Frequencies", std::move(boxes)), rx, 43, rcx, y - 43 - 6),
                 // The box and the clock speed on one row, clear of the frame lines.
                 At(Group("SYSCLK Source",
                          {At(Check(b.useAsSysclk, "Use Clock Multiplier as SYSCLK"), 17, y + 15, b.cx - 164, 10),
                           At(Label("Clock Speed"), b.cx - 133, y + 16, 50, 8),
                           At(Edit(b.speedBox, ES_AUTOHSCROLL | ES_NUMBER | WS_DISABLED), b.cx - 83, y + 13, 52, 13),
                           At(Label("Hz"), b.cx - 28, y + 16, 16, 8)}),
                    7, y, gcx, 30)},
                previewId, y + 34);
}

} // namespace

DlgTemplate ClockMultiplierTemplate(const ClockMultiplierBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    // Each list is ordered by input code, so the text at place n has to say what
    // MultiplierInputExternal and MultiplierInputTimes4 give for code n.
    static const char* const kPairInputs[4] = {"Internal Oscillator * 2", "External Oscillator * 2",
                                               "Internal Oscillator * 4", "External Oscillator * 4"};
    static const char* const kCrossInputs[4] = {"Internal Oscillator * 2", "External Oscillator * 4",
                                                "External Oscillator * 2", "Internal Oscillator * 4"};
    const char* const* kInputs = b.clock->multiplierCrossInputs ? kCrossInputs : kPairInputs;
    static const char* const kScales[6] = {"Scale by factor of 1",   "Scale by factor of 2/3", "Scale by factor of 1/2",
                                           "Scale by factor of 2/5", "Scale by factor of 1/3", "Scale by factor of 2/7"};
    const int gcx = b.cx - 14, half = (gcx - 6) / 2, rx = 7 + half + 6;
    // A binding without scaling radios gets the layout with the source boxes and the SYSCLK group.
    if (!b.scaleFirst && !b.scaleIds[0]) return SourceBoxMultiplierTemplate(b, kInputs, previewId);
    std::vector<DlgItem> inputs, scales;
    for (int i = 0; i < 4; ++i)
        inputs.push_back(At(Radio(b.inputFirst + UINT(i), kInputs[i], RadioStyle(i == 0)), 17, 58 + 13 * i, half - 20, kRowCy));
    // Scaling radios with scattered ids are listed in scaleIds, which wins if its first entry is
    // set; otherwise the ids run on from scaleFirst. The order matches kScaleField.
    for (int i = 0; i < 6; ++i)
        scales.push_back(At(Radio(b.scaleIds[0] ? b.scaleIds[i] : b.scaleFirst + UINT(i), kScales[i], RadioStyle(i == 0)),
                            rx + 10, 58 + 13 * i, half - 20,
                            kRowCy));
    // Label, box and unit fill the group's inner width.
    const int boxX = 17 + 66, hzX = 7 + half - 17, boxCx = hzX - 3 - boxX, y = 58 + 13 * 4 + 6;
    inputs.push_back(At(Label("Internal Oscillator:"), 17, y + 2, 64, 8));
    inputs.push_back(At(Edit(b.internalBox, kReadOnly | WS_GROUP), boxX, y, boxCx, 13));
    inputs.push_back(At(Label("Hz"), hzX, y + 2, 12, 8));
    inputs.push_back(At(Label("External Oscillator:"), 17, y + 18, 64, 8));
    inputs.push_back(At(Edit(b.externalBox, kReadOnly), boxX, y + 16, boxCx, 13));
    inputs.push_back(At(Label("Hz"), hzX, y + 18, 12, 8));
    return Page(b.dialogId, b.caption, b.cx, b.cy,
                {At(Group("Clock Multiplier Enable", {At(Check(b.enable, "Enable Clock Multiplier"), 17, 20, gcx - 20, kRowCy)}),
                    7, 7, gcx, 30),
                 At(Group("Frequency Derived From", std::move(inputs)), 7, 43, half, 120),
                 At(Group("Output Scaling", std::move(scales)), rx, 43, gcx - half - 6, 120)},
                previewId, 190);
}

// =============================================================================================
// The sheet

INT_PTR RunOscillatorPages(CDeviceDocument* doc, Periph* oscillators, Periph* portIO,
                           std::initializer_list<COscillatorPage*> pages) {
    // Without a document or a record the sheet is not opened and the caller sees a cancel.
    if (!doc || !oscillators) return IDCANCEL;
    CDeviceDlg sheet("Oscillators");
    for (COscillatorPage* page : pages) {
        // The pages share these pointers, so a change on one page is there for the next. SYSCLK
        // and the external frequency point into the document and change at once, while the
        // internal and low-power figures are copies that the pages only read. The records must
        // outlive DoModal.
        page->periph = oscillators;
        page->sysclk = &doc->clocks[0];
        page->externalFrequency = &doc->clocks[3];
        page->internalFrequency = doc->clocks[1];
        page->lowPowerFrequency = doc->clocks[2];
        page->portIOPeriph = portIO;
        sheet.AddPage(page);
    }
    return sheet.DoModal();
}

INT_PTR RunOscillatorSheet(CDeviceDocument* doc, const FamilyContext& context,
                           std::initializer_list<COscillatorPage*> pages, void (*complete)(Periph&)) {
    if (!doc) return IDCANCEL;
    // The sheet works on local records. The port I/O record serves the pin and crossbar texts and
    // is not stored from here.
    Periph oscillators, portIO;
    doc->GetPeripheral(&oscillators, context.oscillatorsId);
    doc->GetPeripheral(&portIO, context.portIOId);
    return doc->RunKeepingClocks([&] { return RunOscillatorPages(doc, &oscillators, &portIO, pages); },
                                 [&](const CDeviceDocument::ClockValues& before) {
                                     // `complete` may still adjust the record and so runs before
                                     // the store. The clock values from before the sheet are then
                                     // handed to NoteClockChanges, since the pages wrote the new
                                     // ones straight into the document.
                                     if (complete) complete(oscillators);
                                     doc->StorePeripheral(oscillators, context.oscillatorsId);
                                     doc->NoteClockChanges(before);
                                 });
}

void RunOscillatorsCommand(CDeviceView& view, INT_PTR (*run)(CDeviceDocument* doc)) {
    // The result is not used, so the code window is refreshed after a cancel as well.
    run(CDeviceView::GetDeviceDocument());
    view.UpdateCodeWindow();
}

} // namespace pages
