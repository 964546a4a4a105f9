#include "SingleCrossbarLine.h"

#include "Resources.h"

namespace pages::xbar {

namespace {

// Positions in the port I/O record (P0MDIN..P4MDIN, P0MDOUT..P4MDOUT, P0SKIP..P3SKIP, XBR0..XBR2).
constexpr BYTE kXbr0 = 14, kXbr1 = 15, kXbr2 = 16;

// Upper pin ends of SCK, MISO, MOSI, NSS, SDA, SCL and CP0 as steps back from P3.7.
constexpr int kBacks[] = {3, 2, 1, 0, 1, 0, 0};
constexpr int kPort4Backs[] = {7, 6, 5, 4, 3, 2, 1};

// A CEX row: the count field XBR1 bits 2:0 on from `count`, a cleared box leaves count - 1.
SignalRow Cex(const char* name, const char* label, int box, BYTE count) {
    return {name, label, box, kXbr1, 0x07, count, count - 1, 0, false, false, nullptr, 0, 0, count - 1};
}

} // namespace

std::vector<SignalRow> SingleLineRows(const SingleLineIds& ids, bool port4, bool secondUart) {
    const int* back = port4 && ids.port4Ranges ? kPort4Backs : kBacks;
    const int box = ids.firstBox;
    std::vector<SignalRow> rows = {
        {"TX0", "TX0 (UART0), ", box, kXbr0, 0x01, 0, 4, 0, true},
        {"RX0", "RX0 (UART0), ", box, kXbr0, 0x01, 0, 5, 0, true},
        {"SCK", "SCK  (SPI0), ", box + 1, kXbr0, 0x02, 0, 0, back[0], false, true, nullptr, 0, back[0]},
        {"MISO", "MISO (SPI0), ", box + 1, kXbr0, 0x02, 0, 1, back[1], false, true, nullptr, 1, back[1]},
        {"MOSI", "MOSI (SPI0), ", box + 1, kXbr0, 0x02, 0, 2, back[2], false, true, nullptr, 2, back[2]},
        {"NSS", "NSS  (SPI0), ", box + 1, kXbr0, 0x02, 0, 3, back[3], false, true, "NSS*", kNoPin, 0},
        {"SDA", ids.sdaLabel, box + 2, kXbr0, 0x04, 0, 0, back[4]},
        {"SCL", ids.sclLabel, box + 2, kXbr0, 0x04, 0, 1, back[5]},
        {"CP0", "CP0  (Cmp0), ", box + 3, kXbr0, 0x10, 0, 0, back[6]},
        {"CP0A", "CP0A (Cmp0), ", box + 4, kXbr0, 0x20, 0, 0, 0},
        {"CP1", "CP1  (Cmp1), ", box + 5, kXbr0, 0x40, 0, 0, 0},
        {"CP1A", "CP1A (Cmp1), ", box + 6, kXbr0, 0x80, 0, 0, 0},
        {"SYSCLK", "SYSCLK,      ", box + 7, kXbr0, 0x08, 0, 0, 0},
        Cex("CEX0", "CEX0  (PCA), ", box + 8, 1),
        Cex("CEX1", "CEX1  (PCA), ", box + 9, 2),
        Cex("CEX2", "CEX2  (PCA), ", box + 10, 3),
        Cex("CEX3", "CEX3  (PCA), ", box + 11, 4),
        Cex("CEX4", "CEX4  (PCA), ", box + 12, 5),
        {"ECI", "ECI,         ", box + 13, kXbr1, 0x08, 0, 0, 0},
        {"T0", "T0  (Timr0), ", box + 14, kXbr1, 0x10, 0, 0, 0},
        {"T1", "T1  (Timr1), ", box + 15, kXbr1, 0x20, 0, 0, 0},
    };
    if (secondUart) {
        rows.push_back({"TX1", "TX1 (UART1), ", box + 16, kXbr2, 0x01, 0, 0, 1});
        rows.push_back({"RX1", "RX1 (UART1), ", box + 16, kXbr2, 0x01, 0, 1, 0});
    }
    if (ids.smbus1) {
        rows.push_back({"SDA1", "SDA1 (SMBus1), ", box + 17, kXbr2, 0x02, 0, 0, 1});
        rows.push_back({"SCL1", "SCL1 (SMBus1), ", box + 17, kXbr2, 0x02, 0, 1, 0});
    }
    return rows;
}

CrossbarPackage SingleLinePackage(const SingleLineIds& ids, bool port4) {
    // Every range ends by P3.7; the 25-pin decode stops at P3.0 by its pin count.
    const int pins = port4 ? 32 : 25;
    return {pins, 31, pins, 32, 32, ids.firstBox + 18, ids.firstBox + 50, ids.firstBox + 82, {}, {}, 250};
}

const PinRegisters& SingleLinePinRegs() {
    static const PinRegisters regs = {10, 0, 5};
    return regs;
}

CrossbarRules SingleLineRules(const SingleLineIds& ids) {
    CrossbarRules r;
    r.enableReg = kXbr1;
    r.enableBox = ids.enableBox;
    r.weakPullUpBox = ids.weakPullUpBox;
    r.usedRegs = {kXbr0, kXbr2, 5, 6, 7, 8, 9}; // P0MDOUT to P4MDOUT
    r.pagedFirst = 0;
    r.pagedLast = -1;
    return r;
}

std::vector<SignalBox> SingleLineBoxes(const SingleLineIds& ids) {
    static const char* const kTexts[] = {"UART0", "SPI0", nullptr, "CP0", "", "CP1", "", "SYSCLK", "PCA",
                                         "",      "",     "",      "",    "ECI", "Timer0", "Timer1", "UART1", "SMBus1"};
    std::vector<SignalBox> boxes;
    for (int i = 0; i < (ids.smbus1 ? 18 : 17); ++i)
        boxes.push_back({ids.firstBox + i, kTexts[i] ? kTexts[i] : ids.smbusBox, ""});
    return boxes;
}

PinButtonsBinding SingleLinePort4(const SingleLineIds& ids) {
    PinButtonsBinding b{.dialogId = ids.port4Dialog, .rows = {{4, {}, "D", "A"}, {9, {}, "P", "O"}}};
    std::copy(ids.port4Input, ids.port4Input + 8, b.rows[0].ids);
    std::copy(ids.port4Output, ids.port4Output + 8, b.rows[1].ids);
    for (int position = 0; position < 17; ++position) b.resetPositions.push_back(position);
    return b;
}

PortModesForm SingleLinePort4Form(const SingleLineIds& ids) {
    return {"Ports 4 Input/Output", "Ports 4 Input/Output Mode Selection", kSingleLineCx, kSingleLineCy,
            ids.portLabelId, "P4", ids.highBitsId, ids.lowBitsId};
}

void AddSingleLineTemplates(CResourceModule& module, const TableCrossbarBinding& crossbar,
                            const PinButtonsBinding& port4, const SingleLineIds& ids, UINT previewId) {
    AddTableCrossbarBitmaps(module, crossbar);
    module.AddDialog(TableCrossbarTemplate(crossbar, previewId));
    module.AddDialog(PortModesTemplate(port4, SingleLinePort4Form(ids), previewId));
}

} // namespace pages::xbar
