/*
 * Describes the comparator and capacitive sense pages as tables of control ids, register positions
 * and bit masks that the shared page engines read. A static array registers the two menu commands
 * and the template builder, so a menu choice ends in one of the Run functions, which builds its
 * page on the stack and runs the command. What varies by part, the input pins and the channel
 * codes, is looked up by device id through function pointers in the tables.
 */
#include "ComparatorPages.h"

#include "CalvetDocs.h"
#include "CalvetView.h"
#include "Context.h"
#include "PeripheralCommand.h"

#include <algorithm>

namespace calvet {

using pages::CCapacitiveSensePage;
using pages::CComparatorPage;
using pages::ComparatorInput;

namespace {

bool IsAnyOf(int deviceId, std::initializer_list<int> ids) {
    return std::find(ids.begin(), ids.end(), deviceId) != ids.end();
}

// Calvet01-03, 07-09, 13-15 and 19-21 bring P1.4 to P1.7 to the comparator.
bool HasLargeComparatorLists(int deviceId) {
    // The low digits are the part number less one, in hex: Calvet13 is 0x100000C and Calvet19 is
    // 0x1000012.
    return IsAnyOf(deviceId, {0x1000000, 0x1000001, 0x1000002, 0x1000006, 0x1000007, 0x1000008, 0x100000C, 0x100000D,
                              0x100000E, 0x1000012, 0x1000013, 0x1000014});
}

// VREG is checked as pin P2.0.
const pages::ComparatorInputs kLargePositive = {
    {"P0.0", 0, 0, ""},  {"P0.2", 1, 2, ""},  {"P0.4", 2, 4, ""},  {"P0.6", 3, 6, ""}, {"P1.0", 4, 8, ""},
    {"P1.2", 5, 10, ""}, {"P1.4", 6, 12, ""}, {"P1.6", 7, 14, ""}, {"VREG", 8, 16, ""}};
// Each row gives the name, the multiplexer code and the pin counted through the ports. P1.5 is
// code 6 and pin 8 + 5 = 13. The positive list has the even pins, this one the odd pins.
const pages::ComparatorInputs kLargeNegative = {
    {"P0.1", 0, 1, ""},  {"P0.3", 1, 3, ""},  {"P0.5", 2, 5, ""},  {"P0.7", 3, 7, ""}, {"P1.1", 4, 9, ""},
    {"P1.3", 5, 11, ""}, {"P1.5", 6, 13, ""}, {"P1.7", 7, 15, ""}, {"VREG", 8, 16, ""}};

// The smaller packages lack the two highest port 1 pins of each list.
pages::ComparatorInputs WithoutPins(const pages::ComparatorInputs& list, std::initializer_list<int> pins) {
    pages::ComparatorInputs out;
    // Rows are dropped by pin number and the rest keep their codes. With pins 12 and 14 gone, VREG
    // moves to index 6 but still has code 8, so an index must not be used as a code.
    for (const ComparatorInput& e : list)
        if (std::find(pins.begin(), pins.end(), e.pin) == pins.end()) out.push_back(e);
    return out;
}

// The interrupt bit 0x20 is the CP0 mask of EIE1 in the interrupt page's source table, so the two
// have to agree. The last pin, 16, is the number that the VREG rows carry.
const pages::ComparatorBinding kComparator0 = {
    .dialogId = 19855,
    .name = "Comparator0",
    .signal = "CP0",
    .regName = "CPT0CN",
    .control = 0,
    .mux = 1,
    .mode = 2,
    .otherControl = -1,
    .enable = 19993,
    .posHystFirst = 19995,
    .negHystFirst = 19999,
    .rising = 20003,
    .falling = 20004,
    .slider = 20006,
    .configureInterrupts = 20005,
    .configurePortIO = 20030,
    .positiveList = 20072,
    .negativeList = 20073,
    .positiveStatus = 20034,
    .negativeStatus = 20036,
    .interruptStatus = 19994,
    .crossbarStatus = 20026,
    .crossbarAltStatus = 20028,
    .interruptBit = 0x20,
    .crossbarBit = 0x10,
    .crossbarAltBit = 0x20,
    .lastPin = 16,
    .inputs = &ComparatorInputs,
    .entryOfCode = &ComparatorEntryOfCode,
};

// The device id is ignored, so parts with fewer multiplexer codes share this table with the
// 16-code ones.
pages::ChannelTable Cs0Channels(int) { return {0, 16}; }

// The start codes jump from 3 to 6 and the sample ids from 19738 to 20319, so each row spells out
// its id and code. The first text is split after \x91 because a hex escape swallows all hex digits
// behind it and would take in the 1.
const pages::CapacitiveSenseBinding kCapacitiveSense = {
    .dialogId = 20235,
    .enable = 19710,
    .digitalComparator = 19712,
    .disconnect = 19714,
    .starts = {{19725, 0, "Initiated on every write of \x91" "1\x92 to CS0BUSY."},
               {19727, 1, "Initiated on overflow of Timer 0."},
               {19729, 2, "Initiated on overflow of Timer 2."},
               {19730, 3, "Initiated on overflow of Timer 1."},
               {19732, 6, "Initiated continuously after writing 1 to CS0BUSY"},
               {19733, 7, "Initiated continuously after writing 1 to CS0BUSY, auto-scan enabled."}},
    .samples = {{19734, 0, "1 sample"},
                {19735, 1, "4 samples"},
                {19736, 2, "8 samples"},
                {19738, 3, "16 samples"},
                {20319, 4, "32 samples"},
                {20321, 5, "64 samples"}},
    .samplesMask = 0x07,
    .configureInterrupts = 19739,
    .interruptStatus = 19740,
    .muxList = 20288,
    .highByte = 20289,
    .lowByte = 20290,
    .scanStart = 20291,
    .scanEnd = 20292,
    // The bits the interrupt page writes for CS0INT and CS0CMPF.
    .intEnable = 0x01,
    .cmpEnable = 0x02,
    .channels = &Cs0Channels,
    .muxCodes = &Cs0MuxCodes,
    .pagedScan = false,
    // A look keeps the page switches the import fix-up gave CS0SS and CS0SE.
    .pagingOnOpening = false,
};

void RunComparator(CDeviceView& view) {
    CPeripheralCommand command(view, "Comparator");
    CComparator0PropPage page;
    // The page is bound before it is added, and it must stay in scope until Run returns because
    // the command is given its address.
    pages::BindComparatorPage(command, page);
    command.AddPage(&page);
    command.Run({kComparators});
}

// Only the parts of sets A and C have the capacitive sense peripheral.
void RunTactara(CDeviceView& view) {
    CPeripheralCommand command(view, "Capacitive Touch Sense");
    // Without a document the part stays null, and the command ends before a page is built.
    const CalvetPart* part = command.Document() ? FindPart(command.Document()->deviceId) : nullptr;
    if (!part || !HasTactara(part->set)) return;
    CCS0PropPage page;
    page.periph = command.Copy(kTactara);
    page.interruptPeriph = command.Copy(kInterrupts);
    command.AddPage(&page);
    command.Run({kTactara});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ComparatorTemplate(kComparator0, kPreview));
    module.AddDialog(pages::CapacitiveSenseTemplate(kCapacitiveSense, kPreview));
}

// The array exists for its constructors, which hand the handlers to the registry; nothing in this
// file reads it afterwards.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_CALVET_COMPARATOR, &RunComparator},
    {Registry(), ID_CALVET_TACTARA, &RunTactara},
    {Registry(), &AddTemplates},
};

} // namespace

const pages::ComparatorInputs& ComparatorInputs(int deviceId, bool negative) {
    // The reduced lists are built once, on the first call, and the returned reference stays valid
    // after it. Device 0x1000003 is not in the large set, so its negative list ends with P1.1,
    // P1.3 and VREG.
    static const pages::ComparatorInputs smallPositive = WithoutPins(kLargePositive, {12, 14});
    static const pages::ComparatorInputs smallNegative = WithoutPins(kLargeNegative, {13, 15});
    if (HasLargeComparatorLists(deviceId)) return negative ? kLargeNegative : kLargePositive;
    return negative ? smallNegative : smallPositive;
}

// By name: a pin the part's list lacks clears the selection; a code past VREG leaves it.
int ComparatorEntryOfCode(int deviceId, bool negative, int code) {
    // The full list gives the code its pin and the part's list gives the position. Positive code 8
    // is VREG, which is entry 8 of the large list but entry 6 of the small one.
    return pages::FindInputByCode(negative ? kLargeNegative : kLargePositive, ComparatorInputs(deviceId, negative), code);
}

std::vector<int> Cs0MuxCodes(int deviceId) {
    int count = 0;
    if (IsAnyOf(deviceId, {0x1000000, 0x1000006, 0x100000C, 0x1000012}))
        count = 16;
    else if (IsAnyOf(deviceId, {0x1000003, 0x1000009, 0x100000F, 0x1000015, 0x1000018, 0x100001B, 0x100001E, 0x1000021}))
        count = 12;
    else if (IsAnyOf(deviceId, {0x1000001, 0x1000004, 0x1000007, 0x100000A, 0x100000D, 0x1000010, 0x1000013, 0x1000016,
                                0x1000019, 0x100001C, 0x100001F, 0x1000022}))
        count = 8;
    // The codes run from 0 to count - 1, so device 0x1000001 gets 0 to 7. A device in none of the
    // three lists, such as 0x1000002, gets an empty vector.
    std::vector<int> codes(size_t(count), 0);
    for (int c = 0; c < count; ++c) codes[size_t(c)] = c;
    return codes;
}

INT_PTR RunComparator0Sheet(Periph* comparators) {
    CComparator0PropPage page;
    return pages::RunComparatorSheet(page, comparators);
}

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)

IMPLEMENT_FAMILY_CLASS(CCS0PropPage, CCapacitiveSensePage, kCapacitiveSense, kContext)

} // namespace calvet
