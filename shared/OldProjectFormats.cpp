// Reading of project files written by format versions 1.0 to 2.30, converted to the current model.
#include "DeviceData.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

// Reads a register in the current layout. Records P2 and P3 already store registers this way, so
// ReadRegs takes it in place of ReadG0 or ReadG1.
void LoadCurrentReg(CArchive& ar, Reg& r);

namespace {

using Pairs = std::initializer_list<std::pair<int, int>>;

// Texts of the oldest layouts: an int32 length, some skipped bytes, then the characters.
CString ReadCounted(CArchive& ar, bool skipOne, bool longText = false) {
    int n;
    ar >> n;
    // Checked before the cast to size_t, which would turn a negative length into a huge one.
    if (n < 0) throw CArchiveException(CArchiveException::badIndex);
    // Long texts skip one byte per full 255 characters, but at least one: length 100 skips 1 byte,
    // length 600 skips 2. This choice goes before skipOne.
    if (longText)
        ar.Skip(size_t(std::max(1, n / 255)));
    else if (skipOne)
        ar.Skip(1);
    return ar.ReadChars(size_t(n));
}
CString ReadShort(CArchive& ar) { return ReadCounted(ar, true); }
CString ReadLong(CArchive& ar) { return ReadCounted(ar, false, true); }
CString ReadPlain(CArchive& ar) { return ReadCounted(ar, false); }

// The text without its last two characters (its line end).
CString T(const CString& s) { return s.Left(s.GetLength() - 2); }

// The old watchdog stop and start lines, with six blanks after the name or four.
bool OldWatchdogLine(const CString& text, const char* op) {
    return T(text) == FormatString("    PCA0MD      %s;", op) || T(text) == FormatString("    PCA0MD    %s;", op);
}

// Supplies the assembler texts that the oldest layout lacks, by recognising known C lines. The
// watchdog lines also move from bit 0x04 to bit 0x40 in C. For the 1 ms wait only the start is
// compared: the last 37 characters of the text are cut off first, whatever they hold. An unknown
// line keeps its C text and gets an empty assembler text.
void ConvertOldTexts(Reg& r) {
    r.asmBefore = "";
    if (OldWatchdogLine(r.cBefore, "&= ~0x04")) {
        r.cBefore = "    PCA0MD    &= ~0x40;\r\n";
        // 0BFh is the complement of 0x40, so this clears the same bit as the C line.
        r.asmBefore = "    anl  PCA0MD,    #0BFh\r\n";
    }
    if (OldWatchdogLine(r.cAfter, "|= 0x04")) {
        r.cAfter = "    PCA0MD    |= 0x40;\r\n";
        r.asmAfter = "    orl  PCA0MD,    #040h\r\n";
    } else if (T(r.cAfter) == "    for (i = 0; i < 350; i++);  // Wait 100us for initialization")
        r.asmAfter = "    clr  A                     ; Wait 100us for initialization\r\n"
                     "    djnz ACC,       $\r\n";
    else if (r.cAfter.Left(r.cAfter.GetLength() - 37) ==
             "    for (i = 0; i < 3000; i++);  // Wait 1ms for initialization")
        r.asmAfter = "    clr  A                     ; Wait 1ms for initialization\r\n"
                     "    djnz ACC,       $\r\n"
                     "    djnz ACC,       $\r\n"
                     "Osc_Wait:\r\n"
                     "    mov  A,         OSCXCN\r\n"
                     "    jnb  ACC.7,     Osc_Wait\r\n";
    else
        r.asmAfter = "";
}

// The reads follow the order of the fields in the file and must not be rearranged. Only C texts
// are stored here, hence the conversion at the end; ReadG1 finds both languages in the file and
// needs none.
void ReadG0(CArchive& ar, Reg& r) {
    ar >> r.index;
    r.name = ReadShort(ar);
    r.cBefore = ReadShort(ar);
    r.cAfter = ReadShort(ar);
    ar >> r.value >> r.resetValue >> r.emitOr >> r.alwaysEmit;
    ConvertOldTexts(r);
}

void ReadG1(CArchive& ar, Reg& r) {
    ar >> r.index;
    r.name = ReadShort(ar);
    r.cBefore = ReadShort(ar);
    r.asmBefore = ReadShort(ar);
    r.cAfter = ReadShort(ar);
    r.asmAfter = ReadShort(ar);
    ar >> r.value >> r.resetValue >> r.emitOr >> r.alwaysEmit;
}

// Appends the registers in file order. Reorder later relies on these positions, and a count of
// zero or less adds nothing.
template <class ReadReg>
void ReadRegs(CArchive& ar, Periph& p, ReadReg readReg) {
    int count;
    ar >> count;
    for (int i = 0; i < count; ++i) {
        Reg r;
        readReg(ar, r);
        p.regs.push_back(std::move(r));
    }
}

// How the file header is stored: L0 has only a name with its line end, L1 adds the code format, L2
// holds the same two as archive strings and number, L3 puts includes and declarations in front.
enum class Header { L0, L1, L2, L3 };
// How each peripheral is stored: P0 has C texts only, P1 both languages as counted texts, P2
// archive strings with a number before each prefix, P3 the same without those numbers.
enum class Record { P0, P1, P2, P3 };

// The decisions that depend on the file version, collected so that LoadOld tests no version
// numbers itself.
struct Layout {
    Header header;
    Record record;
    bool renumberS1;
    bool renumberS2;
    bool keySubstitution;
    int firstRepairStep; // steps from this one to 7 run; 0: none
};

// The limits are tested in rising order and the first match wins, so a new range must go in at its
// place. Version 1.15 passes 2, 3 and 10 and stops at 19: L2 and P2, both renumberings, repair
// steps 2 to 7. A major number other than 1 is handled as 2.
Layout LayoutFor(int major, int minor) {
    if (major == 1) {
        if (minor <= 2) return {Header::L0, Record::P0, false, false, false, 0};
        if (minor == 3) return {Header::L1, Record::P1, false, false, false, 0};
        if (minor <= 10) return {Header::L2, Record::P2, true, true, true, 1};
        if (minor <= 19) return {Header::L2, Record::P2, true, true, true, 2};
        if (minor <= 39) return {Header::L2, Record::P2, false, true, true, 3};
        if (minor == 40) return {Header::L2, Record::P2, false, false, true, 4};
        if (minor <= 72) return {Header::L2, Record::P3, false, false, false, 5};
        return {Header::L2, Record::P3, false, false, false, 6};
    }
    if (minor <= 0) return {Header::L2, Record::P3, false, false, false, 6};
    return {Header::L3, Record::P3, false, false, false, 7};
}

int Lookup(Pairs table, int id) {
    for (auto [from, to] : table)
        if (from == id) return to;
    // An id without an entry stays as it is.
    return id;
}

// Peripheral ids of versions 1.0 to 1.2, the same for every part: old 3 becomes 0 and old 0
// becomes 11.
int RenumberR0(int id) {
    return Lookup({{0, 11}, {1, 1}, {2, 2}, {3, 0}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {9, 8}, {10, 9},
                   {11, 10}, {12, 12}},
                  id);
}

// Ids of version 1.3. No entry leads to 10, which LoadOld fills with the comparator reset source
// it splits off.
int RenumberR1(int id) {
    return Lookup({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 11}, {10, 0},
                   {11, 12}, {12, 13}},
                  id);
}

// Moves id 12 down to 2 and shifts 2 to 11 up by one. The result is the input of RenumberS2: old
// 12 becomes 2 here and 11 there, old 2 becomes 3 and then 12.
int RenumberS1(const CString& key, int id) {
    if (key != "corvish01") return id;
    return Lookup({{2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 11}, {11, 12}, {12, 2}},
                  id);
}

// Each part has its own table because the peripherals that move up land on different numbers: id 1
// goes to 12 for parvik01 but to 11 for parvik11. Keys are compared in lower case, and a part not
// listed keeps its ids.
int RenumberS2(const CString& key, int id) {
    if (key == "nalvor01")
        return Lookup({{0, 0}, {1, 13}, {2, 14}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 6}, {9, 7},
                       {10, 8}, {11, 9}, {12, 10}, {13, 11}, {14, 12}, {15, 15}},
                      id);
    if (key == "parvik01")
        return Lookup({{0, 0}, {1, 12}, {2, 13}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 6}, {9, 7},
                       {10, 8}, {11, 9}, {12, 10}, {13, 11}, {14, 14}},
                      id);
    if (key == "parvik11")
        return Lookup({{0, 0}, {1, 11}, {2, 12}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 6}, {9, 7},
                       {10, 8}, {11, 9}, {12, 10}, {13, 13}},
                      id);
    if (key == "isvar01")
        return Lookup({{0, 0}, {1, 1}, {2, 9}, {3, 10}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 6}, {9, 7},
                       {10, 8}, {11, 11}},
                      id);
    if (key == "wendal01")
        return Lookup({{0, 0}, {1, 1}, {2, 10}, {3, 11}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 6}, {9, 7},
                       {10, 8}, {11, 9}, {12, 12}},
                      id);
    if (key == "hennik01" || key == "corvish01")
        return Lookup({{0, 0}, {1, 1}, {2, 11}, {3, 12}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 6}, {9, 7},
                       {10, 8}, {11, 9}, {12, 10}, {13, 13}},
                      id);
    if (key == "forsk01")
        return Lookup({{0, 0}, {1, 1}, {2, 12}, {3, 13}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 6}, {9, 7},
                       {10, 8}, {11, 9}, {12, 10}, {13, 11}, {14, 14}},
                      id);
    return id;
}

// Find-or-insert; a new entry carries its key as id.
Periph& Entry(std::map<int, Periph>& periphs, int key) {
    // An existing entry is left untouched by try_emplace; an absent one starts without registers.
    auto [it, inserted] = periphs.try_emplace(key);
    if (inserted) it->second.id = key;
    return it->second;
}

// Moves the register at each old position to its new position, only when the counts match.
void Reorder(Periph& p, Pairs table) {
    if (p.regs.size() != table.size()) return;
    std::vector<Reg> moved(p.regs.size());
    // The table has to name each position from 0 to n-1 once on both sides, or a slot would stay a
    // blank register. In the table eight, {7, 1} brings the last register to position 1 and the
    // six from there move up by one.
    for (auto [from, to] : table) moved[size_t(to)] = p.regs[size_t(from)];
    p.regs = std::move(moved);
    // The stored index has to agree with the new position.
    for (size_t i = 0; i < p.regs.size(); ++i) p.regs[i].index = int(i);
}

// The reference points into the vector and may dangle after the next Append, so finish with it
// first. The index given here lasts only until a Reorder that succeeds.
Reg& Append(Periph& p, const char* name, int index, BYTE value, BYTE resetValue) {
    Reg r;
    r.name = name;
    r.index = index;
    r.value = value;
    r.resetValue = resetValue;
    p.regs.push_back(r);
    return p.regs.back();
}

// Each step lifts a part's tables from one stored arrangement to the next, so steps must run in
// rising order without gaps. For corvish01, step 1 moves register 0 to position 2 and step 2 moves
// it on to 3. The peripheral ids are the ones after renumbering.
void RunRepairStep(int step, const CString& key, std::map<int, Periph>& periphs) {
    static constexpr Pairs thirteen = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}, {6, 5},
                                       {7, 10}, {8, 11}, {9, 12}, {10, 7}, {11, 8}, {12, 9}};
    static constexpr Pairs eight = {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 1}};
    switch (step) {
    case 1:
        if (key == "corvish01") Reorder(Entry(periphs, 12), {{0, 2}, {1, 0}, {2, 1}, {3, 3}});
        break;
    case 2:
        if (key == "corvish01") Reorder(Entry(periphs, 12), {{0, 0}, {1, 1}, {2, 3}, {3, 2}});
        break;
    case 3:
        if (key == "isvar01" || key == "corvish01" || key == "forsk01") Reorder(Entry(periphs, 1), thirteen);
        break;
    case 4:
        if (key == "parvik01") {
            Reorder(Entry(periphs, 13), eight);
        } else if (key == "parvik11") {
            Reorder(Entry(periphs, 12), eight);
        } else if (key == "forsk01") {
            Periph& p = Entry(periphs, 13);
            // The append comes first because the table counts five registers. FLSCL goes from
            // position 4 to 2 here, and step 6 takes it on to 1.
            Append(p, "FLSCL", 4, 0x00, 0x00);
            Reorder(p, {{0, 0}, {1, 3}, {2, 4}, {3, 1}, {4, 2}});
        }
        break;
    case 5:
        if (key == "quenmar01") {
            Periph& p = Entry(periphs, 13);
            Append(p, "PLL0CN", 4, 0x00, 0x00);
            Reg& flscl = Append(p, "FLSCL", 5, 0x00, 0x00);
            // FLSCL is written with bit 0x20 of CCH0CN cleared and LEGACY_PAGE selected. The lines
            // after it undo both in reverse order, page first.
            flscl.cBefore = "    CCH0CN    &= ~0x20;\r\n    SFRPAGE   = LEGACY_PAGE;\r\n";
            flscl.asmBefore = "    anl  CCH0CN,    #0DFh\r\n    mov  SFRPAGE,   #LEGACY_PAGE\r\n";
            flscl.cAfter = "    SFRPAGE   = CONFIG_PAGE;\r\n    CCH0CN    |= 0x20;\r\n";
            flscl.asmAfter = "    mov  SFRPAGE,   #CONFIG_PAGE\r\n    orl  CCH0CN,    #020h\r\n";
            Append(p, "PLL0DIV", 6, 0x01, 0x01);
            Append(p, "PLL0FLT", 7, 0x31, 0x31);
            Append(p, "PLL0MUL", 8, 0x01, 0x01);
            // Takes effect only if the file held four registers, which the five appended ones
            // bring to nine. Old register 2 goes to the end.
            Reorder(p, {{0, 0}, {1, 1}, {2, 8}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}});
        }
        break;
    case 6:
        if (key == "kelmar01")
            Reorder(Entry(periphs, 14), {{0, 0}, {1, 4}, {2, 1}, {3, 2}, {4, 3}});
        else if (key == "forsk01")
            Reorder(Entry(periphs, 13), {{0, 0}, {1, 4}, {2, 1}, {3, 2}, {4, 3}});
        else if (key == "yelvik01")
            Reorder(Entry(periphs, 14), {{0, 0}, {1, 1}, {2, 4}, {3, 2}, {4, 3}});
        else if (key == "ulvric01")
            Reorder(Entry(periphs, 12), {{0, 0}, {1, 2}, {2, 1}});
        break;
    case 7:
        if (key == "kelmar01") {
            Periph& p = Entry(periphs, 14);
            // Step 6 has to come before this: its table for kelmar01 counts five registers, and
            // with FLSCL there are six. FLSCL moves from position 5 to 2.
            Append(p, "FLSCL", 2, 0x80, 0x80);
            Reorder(p, {{0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 5}, {5, 2}});
        }
        break;
    }
}

} // namespace

// Needs versionMajor and versionMinor to be set already. Reads the header, then each peripheral
// with its id renumbered, and repairs the register order last. The order of the reads is the file
// format.
void CDeviceData::LoadOld(CArchive& ar) {
    const Layout layout = LayoutFor(versionMajor, versionMinor);

    switch (layout.header) {
    case Header::L0:
        headerName = ReadPlain(ar);
        headerName = T(headerName);
        // This layout stores no code format, so it becomes 0.
        codeFormat = 0;
        break;
    case Header::L1:
        headerName = ReadShort(ar);
        ar >> codeFormat;
        break;
    case Header::L2:
        ar >> headerName >> codeFormat;
        break;
    case Header::L3:
        ar >> cInclude >> asmInclude >> cDeclarations >> asmDeclarations >> headerName >> codeFormat;
        break;
    }
    int count;
    ar >> count;

    CString key = headerName;
    key.MakeLower();
    // Files of both parts carry the name parvik01; 14 peripherals mark parvik11, whose renumbering
    // table has 14 entries against 15. Only the key changes, headerName stays as read.
    if (layout.keySubstitution && key == "parvik01" && count == 14) key = "parvik11";

    for (int i = 0; i < count; ++i) {
        Periph p;
        ar >> p.id;
        switch (layout.record) {
        case Record::P0:
            p.cHeader = ReadShort(ar);
            p.cPrefix = ReadLong(ar);
            ReadRegs(ar, p, ReadG0);
            p.cFooter = ReadShort(ar);
            // Cuts "void " in front and "()", line end and brace behind, five characters each: a
            // header for Timer_Init has 20 characters, and the middle 10 are the name.
            p.asmHeader = p.cHeader.Mid(5, p.cHeader.GetLength() - 10) + ":\r\n";
            p.asmFooter = "    ret";
            break;
        case Record::P1:
            p.cHeader = ReadShort(ar);
            p.asmHeader = ReadShort(ar);
            p.cPrefix = ReadLong(ar);
            p.asmPrefix = ReadLong(ar);
            ReadRegs(ar, p, ReadG1);
            p.cFooter = ReadShort(ar);
            p.asmFooter = ReadShort(ar);
            break;
        case Record::P2: {
            int ignored;
            // The two numbers must be read to reach the texts behind them; their values are
            // dropped.
            ar >> p.cHeader >> p.asmHeader >> ignored >> p.cPrefix >> ignored >> p.asmPrefix;
            ReadRegs(ar, p, LoadCurrentReg);
            ar >> p.cFooter >> p.asmFooter;
            break;
        }
        case Record::P3:
            ar >> p.cHeader >> p.asmHeader >> p.cPrefix >> p.asmPrefix;
            ReadRegs(ar, p, LoadCurrentReg);
            ar >> p.cFooter >> p.asmFooter;
            break;
        }

        if (layout.header == Header::L0) p.id = RenumberR0(p.id);
        if (layout.header == Header::L1) p.id = RenumberR1(p.id);
        // S1 has to run before S2, whose table for corvish01 expects the ids S1 produces.
        if (layout.renumberS1) p.id = RenumberS1(key, p.id);
        if (layout.renumberS2) p.id = RenumberS2(key, p.id);

        if (layout.header == Header::L1 && p.id == 0) {
            // Version 1.3 kept the comparator reset source inside the reset sources.
            Periph comparatorReset = p;
            // The copy is taken before bit 0x20 is cleared below, so it keeps the full value: 0x22
            // stays 0x22 here and becomes 0x02 in the reset sources.
            comparatorReset.id = 10;
            comparatorReset.cHeader = "void Comparator_Reset_Source_Init()\r\n{";
            comparatorReset.asmHeader = "Comparator_Reset_Source_Init:\r\n";
            periphs.emplace(10, std::move(comparatorReset));
            if (p.regs.size() > 1) p.regs[1].value &= BYTE(~0x20);
        }
        int id = p.id;
        // With a duplicate id the peripheral read first stays, as emplace does not overwrite.
        periphs.emplace(id, std::move(p));
    }

    // Runs after the loop because the steps look peripherals up in the finished map. Version 1.40
    // starts at 4 and runs 4 to 7.
    if (layout.firstRepairStep > 0)
        for (int step = layout.firstRepairStep; step <= 7; ++step) RunRepairStep(step, key, periphs);
}
