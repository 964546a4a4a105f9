/*
 * Binds the comparator and capacitive sense dialogs to the input choices of each part group.
 * KindFor turns a device id and comparator into a list kind, List supplies the entries, and
 * CodeOfEntry and EntryOfCode translate between a list position and a mux code. The pages reach
 * these through small callbacks stored in their bindings, one set per comparator. The same
 * bindings feed the dialog templates, and the capacitive sense binding also drives the paging of
 * imported scan registers.
 */
#include "ComparatorPages.h"

#include "PageCommon.h"
#include "AbrelDocs.h"
#include "Context.h"
#include "DeviceDlg.h"

namespace abrel {

// =============================================================================================
// Comparator input lists

namespace cmpinput {

namespace {

// The status texts hold their own line breaks, so the wrapping in the status box follows these
// strings.
const char* const kTactaraStatus = "Selected:\nCapacitive Tactara Compare";
const char* const kHalfStatus = "Selected:\nVDD/DC+\ndivided by 2";
const char* const kVbatStatus = "Selected:\nVBAT Supply Voltage";
const char* const kVddStatus = "Selected:\nVDD/DC+\nSupply Voltage";
const char* const kDigitalStatus = "Selected:\nDigital Supply Voltage";
const char* const kGroundStatus = "Selected:\nGround";
const char* const kVddSupplyStatus = "Selected:\nVDD Supply Voltage";

// The pin number is port times 8 plus bit, so P1.4 is 12. A pin entry has an empty status text.
Entry Pin(const char* text, int code, int pin) { return {text, code, pin, ""}; }
// An internal source has no pin, marked by -1, and brings its own status text.
Entry Source(const char* text, int code, const char* status) { return {text, code, -1, status}; }

// Codes 0xE and 0xF show the same text but remain separate entries, so that either code read from
// a register finds its own position.
const std::vector<Entry> kAltPositive = {
    Pin("P1.0", 0x4, 8), Source("Compare", 0xC, kTactaraStatus), Source("VDD divided by 2", 0xD, kHalfStatus),
    Source("VDD Supply Voltage", 0xE, kVddSupplyStatus), Source("VDD Supply Voltage", 0xF, kVddSupplyStatus)};

const std::vector<Entry> kAltNegative = {
    Pin("P1.1", 0x4, 9), Source("Compare", 0xC, kTactaraStatus), Source("VDD divided by 2", 0xD, kHalfStatus),
    Source("Digital Supply Voltage", 0xE, kDigitalStatus), Source("Ground", 0xF, kGroundStatus)};

// Codes 4, 5, 0xA and 0xB have no entry, so position and code drift apart: P1.4 is entry 4 but
// code 6. Lookups for this list must therefore search and not compute.
const std::vector<Entry> kBriskoPositive = {
    Pin("P0.0", 0x0, 0),  Pin("P0.2", 0x1, 2),  Pin("P0.4", 0x2, 4),  Pin("P0.6", 0x3, 6),
    Pin("P1.4", 0x6, 12), Pin("P1.6", 0x7, 14), Pin("P2.0", 0x8, 16), Pin("P2.2", 0x9, 18),
    Source("Compare", 0xC, kTactaraStatus),      Source("VBAT divided by 2", 0xD, kHalfStatus),
    Source("VBAT Supply Voltage", 0xE, kVbatStatus), Source("VBAT Supply Voltage", 0xF, kVddStatus)};

// One pin fewer than the positive list: codes 0 to 2 are followed directly by 6, so P1.5 is entry
// 3.
const std::vector<Entry> kBriskoNegative = {
    Pin("P0.1", 0x0, 1),  Pin("P0.3", 0x1, 3),  Pin("P0.5", 0x2, 5),  Pin("P1.5", 0x6, 13),
    Pin("P1.7", 0x7, 15), Pin("P2.1", 0x8, 17), Pin("P2.3", 0x9, 19),
    Source("Compare", 0xC, kTactaraStatus), Source("VBAT divided by 2", 0xD, kHalfStatus),
    Source("Digital Supply Voltage", 0xE, kDigitalStatus), Source("Ground", 0xF, kGroundStatus)};

// The default list without its port 2 pins (four entries from index 8, or 7 for the negative input).
std::vector<Entry> Shortened(const std::vector<Entry>& list, size_t first) {
    // Keeps the entries before first, skips four and copies the rest. The list must have at least
    // first + 4 entries, or the second iterator runs past the end.
    std::vector<Entry> out(list.begin(), list.begin() + long(first));
    out.insert(out.end(), list.begin() + long(first) + 4, list.end());
    return out;
}

// Must equal the number of entries Shortened leaves out, because EntryOfCode subtracts it to find
// the internal sources.
constexpr int kShortOffset = 4;

} // namespace

const std::vector<Entry>& List(ListKind kind, bool negative) {
    // Built once, on the first call, and kept for the life of the program, so the references
    // returned below stay valid.
    static const std::vector<Entry> shortPositive = Shortened(pages::PairedPinInputs(false), 8);
    static const std::vector<Entry> shortNegative = Shortened(pages::PairedPinInputs(true), 7);
    switch (kind) {
    case ListKind::Short: return negative ? shortNegative : shortPositive;
    case ListKind::Alternative: return negative ? kAltNegative : kAltPositive;
    case ListKind::Brisko: return negative ? kBriskoNegative : kBriskoPositive;
    default: return pages::PairedPinInputs(negative);
    }
}

int CodeOfEntry(ListKind kind, bool negative, int entry) {
    const std::vector<Entry>& list = List(kind, negative);
    // Catches -1, which Windows list controls return when nothing is selected, as well as
    // positions past the end.
    if (entry < 0 || entry >= int(list.size())) return -1;
    return list[size_t(entry)].code;
}

int EntryOfCode(ListKind kind, bool negative, int code) {
    if (kind == ListKind::Default || kind == ListKind::Short) {
        // In the default lists the pins come first with code equal to position: 12 on the positive
        // side, 11 on the negative side.
        const int lastPin = negative ? 10 : 11;
        // Pin codes select their own index, also in the shortened list.
        if (code >= 0 && code <= lastPin) return code < int(List(kind, negative).size()) ? code : -1;
        // On the negative side code 0xB has no entry and is turned away here, along with values
        // outside the four-bit range.
        if (code < 0xC || code > 0xF) return -1;
        // The missing twelfth negative pin moves the sources down by one, and shortening moves
        // them down by four more. Code 0xC becomes 12 in the default positive list, 11 in the
        // default negative one, and 8 and 7 in the shortened ones.
        const int entry = (negative ? code - 1 : code) - (kind == ListKind::Short ? kShortOffset : 0);
        return entry;
    }
    const std::vector<Entry>& list = List(kind, negative);
    // The remaining lists have gaps in their codes and are searched. Code 0xC gives entry 1 in
    // kAltPositive and entry 8 in kBriskoPositive; an unlisted code such as 0x5 gives -1.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].code == code) return int(i);
    return -1;
}

ListKind KindFor(int deviceId, bool comparator0) {
    // Tested first, so these two ids get the shortened list for both comparators. On the small
    // parts the comparators differ: comparator 0 has the alternative list, comparator 1 the
    // default one.
    if (deviceId == 221 || deviceId == 223) return ListKind::Short;
    if (IsSmallAbrelId(deviceId)) return comparator0 ? ListKind::Alternative : ListKind::Default;
    if (IsBriskoId(deviceId)) return ListKind::Brisko;
    return ListKind::Default;
}

} // namespace cmpinput

// =============================================================================================
// Comparator pages

namespace {

// The binding stores plain function pointers called with a device id, so the comparator number has
// to be built into the function; hence one version per comparator here and for EntryOfCode below.
const pages::ComparatorInputs& Inputs0(int deviceId, bool negative) {
    return cmpinput::List(cmpinput::KindFor(deviceId, true), negative);
}
const pages::ComparatorInputs& Inputs1(int deviceId, bool negative) {
    return cmpinput::List(cmpinput::KindFor(deviceId, false), negative);
}
int EntryOfCode0(int deviceId, bool negative, int code) {
    return cmpinput::EntryOfCode(cmpinput::KindFor(deviceId, true), negative, code);
}
int EntryOfCode1(int deviceId, bool negative, int code) {
    return cmpinput::EntryOfCode(cmpinput::KindFor(deviceId, false), negative, code);
}

// Controls both comparator dialogs share; the status boxes differ.
constexpr pages::ComparatorBinding Comparator(UINT dialogId, const char* name, const char* signal, const char* regName,
                                              int control, int otherControl, UINT interruptStatus,
                                              UINT crossbarStatus, UINT crossbarAltStatus, BYTE interruptBit,
                                              BYTE crossbarBit) {
    // The three registers of a comparator are adjacent, so the first index fixes the others:
    // control 3 gives mux 4 and mode 5. The alternate crossbar bit is the next one up, 0x10 to
    // 0x20 or 0x40 to 0x80. The two callbacks start as nullptr and must be filled in by Bound
    // before use.
    return {.dialogId = dialogId, .name = name, .signal = signal, .regName = regName,
            .control = control, .mux = control + 1, .mode = control + 2, .otherControl = otherControl,
            .enable = 23515, .posHystFirst = 23517, .negHystFirst = 23521, .rising = 23525, .falling = 23526,
            .slider = 23528, .configureInterrupts = 23527, .configurePortIO = 23552,
            .positiveList = 23593, .negativeList = 23594, .positiveStatus = 23556, .negativeStatus = 23558,
            .interruptStatus = interruptStatus, .crossbarStatus = crossbarStatus, .crossbarAltStatus = crossbarAltStatus,
            .interruptBit = interruptBit, .crossbarBit = crossbarBit, .crossbarAltBit = BYTE(crossbarBit << 1),
            .lastPin = 22, .inputs = nullptr, .entryOfCode = nullptr, .listsInTemplate = true};
}

// Takes the binding by value, completes the copy and returns it. Legacy paging is attached to
// comparator 0 alone.
pages::ComparatorBinding Bound(pages::ComparatorBinding b, bool comparator0) {
    b.inputs = comparator0 ? &Inputs0 : &Inputs1;
    b.entryOfCode = comparator0 ? &EntryOfCode0 : &EntryOfCode1;
    if (comparator0) b.legacyPaged = &IsBriskoId;
    return b;
}

const pages::ComparatorBinding kComparator0 =
    Bound(Comparator(23075, "Comparator0", "CP0", "CPT0CN", 0, 3, 23516, 23548, 23550, 0x20, 0x10), true);
const pages::ComparatorBinding kComparator1 =
    Bound(Comparator(23076, "Comparator1", "CP1", "CPT1CN", 3, 0, 23341, 23342, 23343, 0x40, 0x40), false);

} // namespace

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)

// Analog when no mask bit of the input-mode register is set, skipped when any mask bit of the
// skip register is set.
void CComparator0PropPage::GetPinMode(BOOL& analog, BOOL& skipped, int modeRegister, int skipRegister, BYTE modeMask,
                                      BYTE skipMask, const Periph* portIO) {
    // The starting values decide the outcome for empty masks: with no mode bits the result is
    // analog, with no skip bits it is not skipped.
    analog = TRUE;
    skipped = FALSE;
    for (int bit = 0; bit < 8; ++bit) {
        const pages::PinMode mode = pages::GetPinMode(portIO, modeRegister, skipRegister, bit);
        // One digital pin in the mask is enough to clear the result. With modeMask 0x05, bits 0
        // and 2 must both be analog and the other six are ignored.
        if (modeMask & (1u << bit)) analog = analog && mode.analog;
        if (skipMask & (1u << bit)) skipped = skipped || mode.skipped;
    }
}

IMPLEMENT_FAMILY_CLASS(CComparator1PropPage, CComparatorPage, kComparator1, kContext)

// =============================================================================================
// Capacitive sense page

namespace {

pages::ChannelTable Cs0Channels(int deviceId) {
    // The second number matches the longest mux list of the group: 14 codes on the small parts, up
    // to 32 on the others.
    return IsSmallAbrelId(deviceId) ? pages::ChannelTable{0, 14} : pages::ChannelTable{2, 32};
}

// Supplies the alt flag from the device id, so that the function fits the one-argument callback in
// the binding.
std::vector<int> MuxCodesOf(int deviceId) { return Cs0MuxCodes(IsSmallAbrelId(deviceId), deviceId); }

// Start code 5 is not offered, so the position of a radio button and its code differ from the
// sixth button on. In the first text the literal is split after \x91 because the digit 1 would
// otherwise be read as part of the hex escape. The two escapes are curly quotes in the Windows
// code page.
const pages::CapacitiveSenseBinding kCapacitiveSense = {
    .dialogId = 23019,
    .enable = 23224,
    .digitalComparator = 23225,
    .disconnect = 23226,
    .starts = {{23227, 0, "Initiated on every write of \x91" "1\x92 to CS0BUSY."},
               {23228, 1, "Initiated on overflow of Timer 0."},
               {23229, 2, "Initiated on overflow of Timer 2."},
               {23230, 3, "Initiated on overflow of Timer 1."},
               {23231, 4, "Initiated on overflow of Timer 3."},
               {23232, 6, "Initiated continuously after writing 1 to CS0BUSY"},
               {23233, 7, "Initiated continuously after writing 1 to CS0BUSY, auto-scan enabled."}},
    .samples = {{23234, 0, "1 sample"}, {23235, 1, "4 samples"}, {23236, 2, "8 samples"}, {23237, 3, "16 samples"}},
    .samplesMask = 0x03,
    .configureInterrupts = 23238,
    .interruptStatus = 23239,
    .muxList = 23240,
    .highByte = 23241,
    .lowByte = 23242,
    .scanStart = 23243,
    .scanEnd = 23244,
    .intEnable = 0x10,
    .cmpEnable = 0x20,
    .channels = &Cs0Channels,
    .muxCodes = &MuxCodesOf,
    .pagedScan = true,
};

} // namespace

// The alt flag takes precedence over the device id. An id outside 128 to 143 without alt yields an
// empty list, which callers must be able to handle.
std::vector<int> Cs0MuxCodes(bool alt, int deviceId) {
    std::vector<int> codes;
    if (alt) {
        for (int c = 0; c < 14; ++c) codes.push_back(c);
    } else if ((deviceId >= 128 && deviceId <= 131) || (deviceId >= 136 && deviceId <= 139)) {
        for (int c = 0; c < 32; ++c) codes.push_back(c);
    } else if ((deviceId >= 132 && deviceId <= 135) || (deviceId >= 140 && deviceId <= 143)) {
        // Drops codes 8 to 11 and 20 to 23, leaving 24, so position and code part ways: entry 8 is
        // code 12 and entry 16 is code 24.
        for (int c = 0; c < 32; ++c)
            if (c < 8 || (c >= 12 && c < 20) || c >= 24) codes.push_back(c); // no P3.0-P3.3, no P4.4-P4.7
    }
    return codes;
}

// Passes the page's own binding to the shared routine, so import and dialog work from the same
// description; CAbrelView::FixImport calls it for imported records.
void UpdateCs0SfrPaging(Periph& cs0) { pages::UpdateScanPaging(cs0, kCapacitiveSense); }

IMPLEMENT_FAMILY_CLASS(CCS0PropPage, CCapacitiveSensePage, kCapacitiveSense, kContext)

void AddComparatorTemplates(CResourceModule& module) {
    // The templates read the completed bindings, so the dialogs list the controls under the ids
    // the page classes look for.
    module.AddDialog(pages::ComparatorTemplate(kComparator0, kPreview));
    module.AddDialog(pages::ComparatorTemplate(kComparator1, kPreview));
    module.AddDialog(pages::CapacitiveSenseTemplate(kCapacitiveSense, kPreview));
}

} // namespace abrel
