/*
 * Supplies the data that turns the shared DAC, comparator and reference engines into this family's
 * pages. Each page rests on one constant binding of dialog ids, register positions and bit masks;
 * the same binding builds the dialog template in AddTemplates and drives the page class at the end
 * of the file, so both sides agree on the control ids. Menu commands and templates enter through
 * the entries in kRegistered, made during static initialization. The positions in the bindings
 * index the register lists that the part document fills in, so a list and its binding have to
 * change together.
 */
#include "AnalogPages.h"

#include "Context.h"
#include "ForskDocs.h"
#include "ForskView.h"
#include "PeripheralCommand.h"

namespace forsk {

using pages::CComparatorPage;
using pages::CIdaPage;
using pages::CReferenceControlPage;
using pages::ComparatorInputs;
using pages::FieldRadio;
using pages::PortPinInput;

namespace {

// Port I/O: P0MDIN 0, P1MDIN 1, P0SKIP 5, P1SKIP 6, XBR0 7. Interrupts: EIE1 1.
constexpr int kP0skip = 5, kP1skip = 6, kXbr0 = 7, kEie1 = 1;

// ---- IDA0 and IDA1 ------------------------------------------------------------------------------

// The four full-scale currents (0.25 mA first, on its own id).
constexpr FieldRadio kCurrents[] = {{12284, "0.25 mA full-scale output current", 0},
                                    {12278, "0.5 mA full-scale output current", 1},
                                    {12279, "1.0 mA full-scale output current", 2},
                                    {12280, "2.0 mA full-scale output current", 3}};

// The codes already stand in bits 6 to 4 of the register and need no shift: Timer 3 is choice 3,
// stored as 0x30. The # operator makes a string of n and the compiler joins the neighbouring
// literals, so FORSK_UPDATES(0) ends in "write to IDA0H". That last choice, 0x70, is also the
// reset value of both DAC registers.
#define FORSK_UPDATES(n)                                                                                       \
    {{12270, "Timer 0 overflow", 0x00},      {12271, "Timer 1 overflow", 0x10},                               \
     {12272, "Timer 2 overflow", 0x20},      {12273, "Timer 3 overflow", 0x30},                               \
     {12274, "rising edge of CNVSTR", 0x40}, {12275, "falling edge of CNVSTR", 0x50},                         \
     {12276, "any edge of CNVSTR", 0x60},    {12277, "write to IDA" #n "H", 0x70}}
constexpr FieldRadio kUpdates0[] = FORSK_UPDATES(0);
// Repeats the ids and codes of kUpdates0 with only the last text changed, so updateFirst is 12270
// in both bindings.
constexpr FieldRadio kUpdates1[] = FORSK_UPDATES(1);
#undef FORSK_UPDATES

// Bit 3: the output with or without the output word.
constexpr FieldRadio kWord0[] = {{12352, "dependent on IDA0 Output Word", 0x00},
                                 {12353, "independent on IDA0 Output Word", 0x08}};
// A separate table only because the texts name the DAC; ids and codes match kWord0, and both fit
// the extraMask 0x08.
constexpr FieldRadio kWord1[] = {{12352, "dependent on IDA1 Output Word", 0x00},
                                 {12353, "independent on IDA1 Output Word", 0x08}};

// IDA0CN at 0 on P1.6, IDA1CN at 1 on P1.7; the same ids in both dialogs; Reset on either page
// puts both registers back. The full-scale currents stand under "Output Current", the output
// word bit under "Output Mode".
const pages::IdaBinding kIda0 = {.dialogId = 12414, .name = "IDA0", .position = 0, .enable = 12281,
                                 .currentFirst = 12284, .updateFirst = 12270, .pinStatus = 12282,
                                 .configurePortIO = 12188, .updateLabel = "DAC output updates on:",
                                 .pin = "P1.6", .statusReg = kP1skip, .statusMask = 0x40,
                                 .updateRadios = kUpdates0, .modeGroup = "Output Current", .modeRadios = kCurrents,
                                 .resetFirst = 0, .resetLast = 1, .cy = 246,
                                 .extraGroup = "Output Mode", .extraRadios = kWord0, .extraMask = 0x08};
// The status mask is the pin's bit in P1SKIP: P1.7 is bit 7, so 0x80, where IDA0 on P1.6 has 0x40.
// Position 1 is the place of IDA1CN in the DAC record, and resetFirst to resetLast spans both
// registers of that record.
const pages::IdaBinding kIda1 = {.dialogId = 12415, .name = "IDA1", .position = 1, .enable = 12281,
                                 .currentFirst = 12284, .updateFirst = 12270, .pinStatus = 12282,
                                 .configurePortIO = 12188, .updateLabel = "DAC output updates on:",
                                 .statusGroup = "IDA1 on the Crossbar", .pin = "P1.7", .statusReg = kP1skip,
                                 .statusMask = 0x80, .updateRadios = kUpdates1, .modeGroup = "Output Current",
                                 .modeRadios = kCurrents,
                                 .resetFirst = 0, .resetLast = 1, .cy = 246,
                                 .extraGroup = "Output Mode", .extraRadios = kWord1, .extraMask = 0x08};

// ---- Comparator 0 -----------------------------------------------------------------------------

// Every other pin from P0.0 (positive) or P0.1 (negative) with codes 0 to 7, then "None" (0xF);
// another code selects nothing.
ComparatorInputs Inputs(bool negative) {
    // The array index is the multiplexer code, so the order must not change: code 5 is P1.2 here
    // and P1.3 in the negative table. Both tables need eight names, since the loop below reads
    // indexes 0 to 7.
    static const char* const kPositive[] = {"P0.0", "P0.2", "P0.4", "P0.6", "P1.0", "P1.2", "P1.4", "P1.6"};
    static const char* const kNegative[] = {"P0.1", "P0.3", "P0.5", "P0.7", "P1.1", "P1.3", "P1.5", "P1.7"};
    ComparatorInputs list;
    // Entries 0 to 7 end up at the index equal to their code.
    for (int code = 0; code < 8; ++code) list.push_back(PortPinInput((negative ? kNegative : kPositive)[code], code));
    // Here index and code part: "None" is entry 8 but has code 15. A register code therefore can't
    // serve directly as a list index and goes through EntryOfCode.
    list.push_back({"None", 0xF, -1, "No Pin Selected"});
    return list;
}

// The device id is ignored because the parts share one pin list. Both lists are built on the first
// call and live until the program ends, so callers may keep the returned reference.
const ComparatorInputs& Comparator0Inputs(int, bool negative) {
    static const ComparatorInputs kLists[2] = {Inputs(false), Inputs(true)};
    return kLists[negative ? 1 : 0];
}

// Has the signature the binding's entryOfCode pointer expects and adds the list to search. It must
// use the same list as the inputs pointer, or the selected entry would not match the pin shown;
// code 15 belongs to entry 8, for example.
int EntryOfCode(int deviceId, bool negative, int code) {
    return pages::SingleCrossbarEntryOfCode(Comparator0Inputs(deviceId, negative), code);
}

// CPT0CN, CPT0MX, CPT0MD at 0-2; EIE1 bit 5; XBR0 bits 4 and 5; the 10 us wait after enabling.
const pages::ComparatorBinding kComparator0 = {
    .dialogId = 12398,
    .name = "Comparator0",
    .signal = "CP0",
    .regName = "CPT0CN",
    .control = 0,
    .mux = 1,
    .mode = 2,
    .otherControl = -1,
    .enable = 12160,
    .posHystFirst = 12162,
    .negHystFirst = 12166,
    .rising = 12170,
    .falling = 12171,
    .slider = 12173,
    .configureInterrupts = 12172,
    .configurePortIO = 12195,
    .positiveList = 12234,
    .negativeList = 12235,
    .positiveStatus = 12199,
    .negativeStatus = 12201,
    .interruptStatus = 12161,
    .crossbarStatus = 12191,
    .crossbarAltStatus = 12193,
    .interruptBit = 0x20,
    .crossbarBit = 0x10,
    .crossbarAltBit = 0x20,
    .lastPin = 15,
    .inputs = &Comparator0Inputs,
    .entryOfCode = &EntryOfCode,
    .eie1 = kEie1,
    .p0mdin = 0,
    .p0skip = kP0skip,
    .xbr0 = kXbr0,
    .resetsOwnRegisters = true,
    .settlingLoopAsm = "    djnz ACC,       $",
};

// The page is a local handed over by address, so it has to stay alive until Run returns. It is
// declared after the command and is therefore destroyed before it. Binding comes first, so that
// the page is set up before it joins the sheet.
void RunComparator(CDeviceView& view) {
    CPeripheralCommand command(view, "Comparator");
    CComparator0PropPage page;
    pages::BindComparatorPage(command, page);
    command.AddPage(&page);
    command.Run({kComparator});
}

// ---- Reference control --------------------------------------------------------------------------

// REF0CN bit 1 the bias generator, bit 0 the reference bias; no select, sensor or pin.
const pages::ReferenceControlBinding kReference = {
    .dialogId = 12413,
    .vrefPin = 0,
    .vdd = 0,
    .pinStatus = 0,
    .configurePortIO = 0,
    .zeroTcAuto = 0,
    .zeroTcOn = 0,
    .lowLevel = 0,
    .highLevel = 0,
    .tempSensor = 0,
    .bias = 12133,
    .buffer = 12136,
    .lowLevelText = nullptr,
    .highLevelText = nullptr,
    .pinName = "",
    .initialStatus = "",
    .caption = "Reference Control",
    .biasGroup = "Internal Bias Generator",
    .bufferGroup = "Internal Reference Bias",
    .bufferText = "Enable Internal Reference Bias",
};

// Each template comes from the same binding as its page class below. A new page needs a line here
// as well as its class, because the class refers to the dialog only by the id in the binding.
void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::IdaTemplate(kIda0, kPreview));
    module.AddDialog(pages::IdaTemplate(kIda1, kPreview));
    module.AddDialog(pages::ComparatorTemplate(kComparator0, kPreview));
    module.AddDialog(pages::ReferenceControlTemplate(kReference, kPreview));
}

// Nothing reads this array by name; constructing its entries against Registry() is its purpose.
// Registry() creates its object on first use, so the entries work whichever source file is
// initialized first. The lambdas fit calls with extra arguments to the single view argument a
// command takes; the entry without a command id carries the template function.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_FORSK_DACS,
     [](CDeviceView& view) { pages::RunIdaSheetOf<CIda0PropPage, CIda1PropPage>(view, kDAC, "DAC"); }},
    {Registry(), ID_FORSK_COMPARATOR, &RunComparator},
    {Registry(), ID_FORSK_VOLTAGE_REFERENCE,
     [](CDeviceView& view) { pages::RunReferenceControlCommand<CVoltageRefPropPage>(view, kVoltageRef, kPortIO); }},
    {Registry(), &AddTemplates},
};

} // namespace

// These lines stand outside the unnamed namespace because the classes are declared in forsk by the
// header. They must stay in this source file, since the bindings they name have internal linkage.
IMPLEMENT_FAMILY_CLASS(CIda0PropPage, CIdaPage, kIda0, kContext)
IMPLEMENT_FAMILY_CLASS(CIda1PropPage, CIdaPage, kIda1, kContext)
IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)
IMPLEMENT_FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage, kReference, kContext)

} // namespace forsk
