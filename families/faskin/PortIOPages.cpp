/*
 * Builds the port I/O sheet: a priority crossbar page in high or low resolution, the modes of
 * ports 3 to 6, drive strength and port match. The bindings tell the shared page engines which
 * control belongs to which register position, and the template functions lay out dialogs with the
 * same ids. All pages of a sheet edit one copy of the port I/O record. Edits end in
 * UpdatePortIOSfrPaging, the rule an import uses too, so both give the same page switches.
 */
#include "PortIOPages.h"

#include "Context.h"
#include "FaskinDocs.h"
#include "FaskinView.h"
#include "ImportFixup.h"
#include "Layout.h"
#include "PeripheralCommand.h"

namespace faskin {

using pages::CCrossbarLoresPage;
using pages::CCrossbarPage;
using pages::CPinButtonsPage;
using pages::CPortMatchPage;

namespace {

// Both crossbar templates use these ids, which is why the single binding kCrossbar can serve the
// high and the low resolution page.
enum : UINT {
    ID_GRID = 17334,
    ID_UART0 = 17335,
    ID_SPI0 = 17345,
    ID_SMBUS = 17337,
    ID_CP0 = 17338,
    ID_CP0A = 17381,
    ID_SYSCLK = 17342,
    ID_ECI = 17385,
    ID_T0 = 17386,
    ID_T1 = 17389,
    ID_ENABLE_XBAR = 17340,
    ID_WEAK_PULLUP = 17341,
    ID_HSCROLL = 17108,
    ID_VSCROLL = 17110,
    ID_PCA_LABEL = 17611,
    ID_PINS_P0 = 17151,
    ID_PINS_P2 = 17152,
    ID_ASSIGNED_BITMAP = 17026,
    ID_SKIPPED_BITMAP = 17025,
};

// Port I/O positions.
enum { kXbr0 = 24, kXbr1 = 25, kPins = 24 };

// The three pin tables are indexed by 8 * port + bit. P1.1 is index 9, so its skip box is 17373,
// its mode button 17362 and its output button 17412.
const UINT kSkipBox[kPins] = {17399, 17400, 17401, 17402, 17424, 17436, 17437, 17438, 17372, 17373, 17374, 17375,
                              17376, 17377, 17378, 17379, 17439, 17440, 17441, 17442, 17443, 17444, 17445, 17446};
const UINT kModeButton[kPins] = {17343, 17344, 17347, 17349, 17352, 17354, 17356, 17358, 17360, 17362, 17363, 17365,
                                 17380, 17390, 17391, 17392, 17364, 17366, 17367, 17368, 17369, 17370, 17371, 17387};
const UINT kOutputButton[kPins] = {17403, 17404, 17405, 17406, 17407, 17408, 17409, 17410, 17411, 17412, 17413, 17414,
                                   17415, 17417, 17419, 17422, 17425, 17427, 17429, 17431, 17432, 17433, 17434, 17435};
const UINT kCexBox[3] = {17382, 17383, 17384};
const UINT kRegionBitmaps[4] = {17117, 17112, 17114, 17116}; // (H, V) = (0,0), (1,0), (0,1), (1,1)

// The view's own sheet takes out the pins the package lacks; other openers offer all 24.
pages::CrossbarPart SelectPart(int deviceId) {
    pages::CrossbarPart p;
    p.pinCount = kPins;
    // A bit mask in the same numbering as the pin tables: bit 8 * port + bit stands for one pin.
    p.missingPins = MissingPins(deviceId);
    return p;
}

// Adapts the paging rule to the callback signature of the binding and serves both edits and
// resets. Either can move a register to or from its reset value, which changes where the switches
// belong.
void PagingAfterEdit(Periph& portIO, const pages::CrossbarPart&, bool) { UpdatePortIOSfrPaging(portIO); }

// The same comment block as an import's fix-up writes.
void WritePinTable(Periph& portIO, const Periph* spi) {
    // No document is needed, as WritePinTables is given both records. A missing SPI record is
    // replaced by an empty one that lives until the call ends.
    CImportFixup fixup(nullptr);
    fixup.WritePinTables(portIO, spi ? *spi : Periph{}, kPins);
}

// The register numbers are positions in the record built by InitPortIO. resetPositions covers the
// input modes, output modes, skips and drive strengths of ports 0 to 2, both crossbar registers
// and the match and mask registers. The settings of ports 3 to 6, such as positions 3 to 6 and 10
// to 13, are not in it. Inserting a register in InitPortIO shifts all of these numbers.
const pages::CrossbarBinding kCrossbar = {
    .dialogId = 17157,
    .loresDialogId = 17558,
    .grid = ID_GRID,
    .columns = kPins,
    .gridRows = 28,
    .selectPart = SelectPart,
    .uart0 = ID_UART0,
    .spi0 = ID_SPI0,
    .smbus = ID_SMBUS,
    .spi0Labels = {"SCK", "MISO", "MOSI", "NSS", "NSS*"},
    .cp0 = ID_CP0,
    .cp0a = ID_CP0A,
    .sysclk = ID_SYSCLK,
    .cexBoxes = kCexBox,
    .cexCount = 3,
    .eci = ID_ECI,
    .t0 = ID_T0,
    .t1 = ID_T1,
    .enableCrossbar = ID_ENABLE_XBAR,
    .weakPullup = ID_WEAK_PULLUP,
    .skipBoxes = kSkipBox,
    .modeButtons = kModeButton,
    .outputButtons = kOutputButton,
    .mdin = 0,
    .mdout = 7,
    .skip = 14,
    .xbr0 = kXbr0,
    .xbr1 = kXbr1,
    .enableReg = kXbr1,
    .loadDisablesPcaChain = true,
    .cexRefusal = pages::CrossbarBinding::CexRefusal::CountBefore,
    .afterEdit = PagingAfterEdit,
    .afterReset = PagingAfterEdit,
    .hscroll = ID_HSCROLL,
    .vscroll = ID_VSCROLL,
    .pcaLabel = ID_PCA_LABEL,
    .regionPictures = {kRegionBitmaps[0], kRegionBitmaps[1], kRegionBitmaps[2], kRegionBitmaps[3]},
    .partFromOpener = true,
    .lastSkipLikeOthers = true,
    .editAfterEnable = true,
    .resetPositions = {0, 1, 2, 7, 8, 9, 14, 15, 16, 17, 18, 19, 24, 25, 26, 27, 28, 29},
    .pinTable = WritePinTable,
    .loresFirstRows = 9,
    .windowTexts = {ID_PINS_P0, ID_PINS_P2},
};

// ---- Ports 3 to 6 ---------------------------------------------------------------------------

// Input-mode rows of ports 3 to 6, then the output-mode rows.
const pages::PinButtonRow kModeRows[] = {
    {3, {17008, 17007, 17006, 17004, 17003, 17002, 17001, 17000}, "D", "A"},
    {4, {17015, 17014, 17013, 17012, 17011, 17010, 17009, 17005}, "D", "A"},
    {5, {17023, 17022, 17021, 17020, 17019, 17018, 17017, 17016}, "D", "A"},
    {6, {17024, 17025, 17026, 17027, 17028, 17029, 0, 0}, "D", "A"},
    {10, {17115, 17113, 17111, 17109, 17107, 17105, 17103, 17101}, "P", "O"},
    {11, {17093, 17092, 17091, 17090, 17089, 17088, 17087, 17086}, "P", "O"},
    {12, {17085, 17084, 17083, 17082, 17081, 17080, 17079, 17078}, "P", "O"},
    {13, {17099, 17098, 17097, 17096, 17095, 17094, 0, 0}, "P", "O"},
};

// Both buttons of the given bits of port 3 + row.
void AddButtons(std::vector<UINT>& ids, int row, unsigned bits) {
    // Row is port - 3 and the output-mode row lies four further on. Row 0 with bits 0x80 means
    // P3.7 and yields 17000 and 17101.
    for (int bit = 0; bit < 8; ++bit)
        if (bits & (1u << bit)) {
            // An id of 0 marks a pin without a button, as for P6.6 and P6.7, and must not get into
            // the list.
            if (kModeRows[row].ids[bit]) ids.push_back(kModeRows[row].ids[bit]);
            if (kModeRows[4 + row].ids[bit]) ids.push_back(kModeRows[4 + row].ids[bit]);
        }
}

// Faskin17 lacks P3.7, port 4 and P6.0 to P6.2; Faskin18 ports 3 and 5 and P6.0 to P6.2.
std::vector<UINT> MissingPortButtons(int deviceId) {
    const FaskinPart* part = FindPart(deviceId);
    std::vector<UINT> ids;
    // An unknown device is treated like the full package: the list stays empty and no button
    // counts as missing.
    if (!part || part->package == Package::Full) return ids;
    if (part->package == Package::Faskin17) {
        AddButtons(ids, 0, 0x80);
        AddButtons(ids, 1, 0xFF);
    } else {
        // Taken by every package other than Full and Faskin17, so a new package value would land
        // here until it gets a branch of its own.
        AddButtons(ids, 0, 0xFF);
        AddButtons(ids, 2, 0xFF);
    }
    // Mask 0x07 is P6.0 to P6.2, which both reduced packages lack.
    AddButtons(ids, 3, 0x07);
    return ids;
}

const pages::PinButtonsBinding kOutput = {
    .dialogId = 17100,
    .rows = {std::begin(kModeRows), std::end(kModeRows)},
    .resetPositions = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 24, 25},
    .afterEdit = UpdatePortIOSfrPaging,
    .missingButtons = MissingPortButtons,
};

// ---- Drive strength -------------------------------------------------------------------------

const pages::PinButtonsBinding kDriveStrength = {
    .dialogId = 17166,
    .rows = {{17, {17125, 17124, 17123, 17122, 17121, 17120, 17119, 17118}, "High", "Low"},
             {18, {17133, 17132, 17131, 17130, 17129, 17128, 17127, 17126}, "High", "Low"},
             {19, {17484, 17483, 17482, 17481, 17480, 17479, 17478, 17477}, "High", "Low"},
             {20, {17500, 17498, 17496, 17494, 17492, 17490, 17488, 17486}, "High", "Low"},
             {21, {17516, 17514, 17512, 17510, 17508, 17506, 17504, 17502}, "High", "Low"},
             {22, {17532, 17530, 17528, 17526, 17524, 17522, 17520, 17518}, "High", "Low"},
             {23, {17548, 17546, 17544, 17542, 17540, 17538, 17536, 17534}, "High", "Low"}},
    .resetPositions = {0, 1, 2, 7, 8, 9, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29},
    .afterEdit = UpdatePortIOSfrPaging,
};

// ---- Port match -----------------------------------------------------------------------------

void MatchAfterEdit(Periph& portIO, int) { UpdatePortIOSfrPaging(portIO); }

// The match and mask lists are indexed by port. The positions follow from InitPortIO, where 26
// paged registers, 0 to 25, come before P0MAT at 26.
const pages::PortMatchBinding kPortMatch = {
    .dialogId = 17153,
    .cx = 371,
    .cy = 290,
    .bit7Buttons = {17461, 17469},
    .match = {26, 27},
    .mask = {28, 29},
    .afterEdit = MatchAfterEdit,
    .resetPositions = {0, 1, 2, 7, 8, 9, 14, 15, 16, 17, 18, 19, 24, 25, 26, 27, 28, 29},
};

// ---- The view's command ---------------------------------------------------------------------

void RunPortIO(CDeviceView& view) {
    CPeripheralCommand command(view, "Port I/O");
    CPortIOCrossbarHiresPropPage hires;
    CPortIOCrossbarLoresPropPage lores;
    // The cast gives both branches the common base type; the two page classes are siblings, and
    // the conditional needs one type to yield a reference to the chosen page itself.
    CCrossbarPage& crossbar = view.highRes ? static_cast<CCrossbarPage&>(hires) : lores;
    CPortIOOutputPropPage output;
    CPortIODriveStrengthPropPage drive;
    CPortIOMatchPropPage match;
    // One copy is shared by all pages, so a change made on one page is there for the others before
    // anything is stored.
    Periph* portIO = command.Copy(kPortIO);
    crossbar.spiPeriph = command.Copy(kSPI);
    // Without a document the device id is 0.
    const int deviceId = command.Document() ? command.Document()->deviceId : 0;
    hires.deviceId = output.deviceId = deviceId;
    crossbar.periph = output.periph = drive.periph = match.periph = portIO;
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{&crossbar, &output, &drive, &match})
        command.AddPage(page);
    // Run is given the port I/O record alone; the SPI copy is there for the crossbar page to read
    // pins from and is not listed.
    command.Run({kPortIO});
}

// ---- Templates ------------------------------------------------------------------------------

using namespace dlg;

// A check box drawn as a push button: it toggles by itself and stays pressed while checked.
constexpr DWORD kPushLike = BS_AUTOCHECKBOX | BS_PUSHLIKE;
constexpr int kGridX = 62, kGridY = 20;
const char* const kPinsP0 = "P0.0 - VREF\nP0.1 - AGND\nP0.2 - XTAL1\nP0.3 - XTAL2\nP0.6 - CNVSTR";

// Where the grid puts a pin column (350 twips) and a row.
int PinX(int column) { return kGridX + 38 + (column * 1535 + 50) / 100; }
// The pitch is kept in hundredths of a dialog unit, and adding 50 rounds to the nearest unit.
// RowY(2) is 20 + (1972 + 50) / 100 = 40. PinX works alike: column 2 gives 100 + (3070 + 50) / 100
// = 131. Multiplying before dividing keeps the rounding error from growing along the grid.
int RowY(int row) { return kGridY + (row * 986 + 50) / 100; }

// The labels of the three rows of pin controls under the grid.
void AddPinRowLabels(std::vector<DlgItem>& items, int y) {
    // 0xFFFF is the usual id for static controls that no code looks up. The offsets 0, 10 and 20
    // have to match those in AddPinRows.
    items.push_back(At(Label("Analog / Digital -->", 0xFFFF, SS_RIGHT), 6, y, 90, 8));
    items.push_back(At(Label("Push-Pull / Open Drain -->", 0xFFFF, SS_RIGHT), 6, y + 10, 90, 8));
    items.push_back(At(Label("Pin Skip -->", 0xFFFF, SS_RIGHT), 6, y + 20, 90, 8));
}

// The three rows of pin controls under the grid, for the pins first..first+count-1.
void AddPinRows(std::vector<DlgItem>& items, int first, int count, int y) {
    for (int pin = first; pin < first + count; ++pin) {
        // More than 12 pins means the full-width grid, where the pin number is the column. A half
        // of 12 starts again at column 0, so pin 12 (P1.4) of the second half lies exactly over
        // pin 0.
        const int x = PinX(count > 12 ? pin : pin - first);
        items.push_back(At(Check(kModeButton[pin], "D", kPushLike), x, y, 11, 9));
        items.push_back(At(Check(kOutputButton[pin], "O", kPushLike), x, y + 10, 11, 9));
        items.push_back(At(Check(kSkipBox[pin], ""), x + 2, y + 20, 10, 9));
    }
}

void AddLegend(std::vector<DlgItem>& items, int x, int y) {
    // The two pictures refer to bitmaps that AddTemplates adds to the module under the same ids.
    items.push_back(At(Picture(ID_ASSIGNED_BITMAP), x, y, 10, 8));
    items.push_back(At(Label("Assigned"), x + 14, y, 48, 8));
    items.push_back(At(Picture(ID_SKIPPED_BITMAP), x, y + 11, 10, 8));
    items.push_back(At(Label("Skipped"), x + 14, y + 11, 48, 8));
    items.push_back(At(Label("D - Digital\nA - Analog"), x, y + 24, 62, 18));
    items.push_back(At(Label("O- Open Drain\nP - Push-Pull"), x, y + 44, 62, 18));
}

// UART0, SPI0 and SMBus beside their first grid rows: the same rows in both resolutions.
void AddSerialBoxes(std::vector<DlgItem>& items) {
    items.push_back(At(Check(ID_UART0, "UART0"), 14, RowY(2) + 6, 46, 8));
    items.push_back(At(Check(ID_SPI0, "SPI0"), 14, RowY(5) + 6, 46, 8));
    items.push_back(At(Check(ID_SMBUS, "SMBus"), 14, RowY(8) + 6, 46, 8));
}

// "Enable Crossbar" and "Disable Weak Pull-Up" one above the other.
void AddCrossbarSwitches(std::vector<DlgItem>& items, int x, int y, int cx, int pitch) {
    items.push_back(At(Check(ID_ENABLE_XBAR, "Enable Crossbar", BS_AUTOCHECKBOX | BS_MULTILINE), x, y, cx, pitch - 2));
    items.push_back(
        At(Check(ID_WEAK_PULLUP, "Disable Weak Pull-Up", BS_AUTOCHECKBOX | BS_MULTILINE), x, y + pitch, cx, pitch - 2));
}

// The group of the controls above the preview box.
DlgTemplate CrossbarDialog(UINT id, int cx, int cy, std::vector<DlgItem> items, int groupCy) {
    // The preview starts 8 units below the group and leaves a margin of 7 at the bottom. For the
    // high resolution page, with cy 353 and groupCy 243, the group ends at 250, and the preview
    // runs from 258 for 88 units to 346.
    DlgTemplate t;
    t.id = id;
    t.caption = "Priority Crossbar";
    t.cx = cx;
    t.cy = cy;
    t.items = {At(Group("Crossbar Priority Decoder Setup", std::move(items)), 7, 7, cx - 14, groupCy),
               At(Preview(kPreview), 7, groupCy + 15, cx - 14, cy - groupCy - 22)};
    return t;
}

DlgTemplate HiresTemplate() {
    std::vector<DlgItem> items;
    items.push_back(At(Grid(ID_GRID, 28, 25), kGridX, kGridY, 404, 188));
    AddSerialBoxes(items);
    items.push_back(At(Label("CP0"), 32, RowY(10) + 6, 16, 8));
    items.push_back(At(Check(ID_CP0, ""), 50, RowY(10) + 1, 10, 8));
    items.push_back(At(Check(ID_CP0A, ""), 50, RowY(11) + 1, 10, 8));
    items.push_back(At(Check(ID_SYSCLK, "SYSCLK"), 14, RowY(12) + 1, 50, 8));
    items.push_back(At(Label("PCA"), 32, RowY(14) + 1, 16, 8));
    // The boxes take rows 13 to 15, and the PCA label above is set on row 14, the middle one.
    for (int k = 0; k < 3; ++k) items.push_back(At(Check(kCexBox[k], ""), 50, RowY(13 + k) + 1, 10, 8));
    items.push_back(At(Check(ID_ECI, "ECI"), 14, RowY(16) + 1, 46, 8));
    items.push_back(At(Check(ID_T0, "Timer 0"), 14, RowY(17) + 1, 46, 8));
    items.push_back(At(Check(ID_T1, "Timer 1"), 14, RowY(18) + 1, 46, 8));
    // The grid ends at 20 + 188 = 208, so the pin rows start four units below it. The last row
    // ends at 212 + 20 + 9 = 241, still inside the group, which ends at 250.
    AddPinRowLabels(items, kGridY + 192);
    AddPinRows(items, 0, kPins, kGridY + 192);
    constexpr int kSideX = 472;
    AddCrossbarSwitches(items, kSideX, 20, 66, 24);
    items.push_back(At(Label(kPinsP0, ID_PINS_P0), kSideX, 72, 56, 44));
    AddLegend(items, kSideX, 150);
    return CrossbarDialog(kCrossbar.dialogId, 542, 353, std::move(items), 243);
}

DlgTemplate LoresTemplate() {
    std::vector<DlgItem> items;
    items.push_back(At(Grid(ID_GRID, 15, 17), kGridX, kGridY, 220, 110));
    // The signal boxes of both vertical windows lie on top of each other.
    AddSerialBoxes(items);
    items.push_back(At(Check(ID_CP0, "CP0"), 14, RowY(10) + 1, 46, 8));
    // From here on the signals belong to the second vertical window, whose rows are nine less than
    // in the high resolution page: CP0A moves from row 11 to 2, SYSCLK from 12 to 3 and Timer 1
    // from 18 to 9. The nine is loresFirstRows in kCrossbar, and the two have to change together.
    items.push_back(At(Check(ID_CP0A, "CP0A"), 14, RowY(2) + 1, 46, 8));
    items.push_back(At(Check(ID_SYSCLK, "SYSCLK"), 14, RowY(3) + 1, 50, 8));
    items.push_back(At(Label("PCA", ID_PCA_LABEL), 32, RowY(5) + 1, 16, 8));
    for (int k = 0; k < 3; ++k) items.push_back(At(Check(kCexBox[k], ""), 50, RowY(4 + k) + 1, 10, 8));
    items.push_back(At(Check(ID_ECI, "ECI"), 14, RowY(7) + 1, 46, 8));
    items.push_back(At(Check(ID_T0, "Timer 0"), 14, RowY(8) + 1, 46, 8));
    items.push_back(At(Check(ID_T1, "Timer 1"), 14, RowY(9) + 1, 46, 8));
    items.push_back(At(Scroll(ID_HSCROLL, SBS_HORZ), PinX(0), kGridY + 111, 185, 9));
    items.push_back(At(Scroll(ID_VSCROLL, SBS_VERT), kGridX + 221, kGridY + 10, 10, 100));
    // The controls of both horizontal windows lie on top of each other, under one set of labels.
    AddPinRowLabels(items, kGridY + 124);
    AddPinRows(items, 0, 12, kGridY + 124);
    // Pins 12 to 23, P1.4 to P2.7, get the same twelve columns as pins 0 to 11.
    AddPinRows(items, 12, 12, kGridY + 124);
    constexpr int kSideX = 300;
    AddCrossbarSwitches(items, kSideX, 18, 60, 20);
    const CString pinsP0 = CString(kPinsP0) + "\nP0.7 - IREF0";
    // This text and the P2 text below share one rectangle; their separate ids, listed in
    // windowTexts of kCrossbar, let the page tell them apart.
    items.push_back(At(Label(pinsP0.c_str(), ID_PINS_P0), kSideX, 60, 60, 52));
    items.push_back(At(Label("P2.4 - ALE\nP2.5 - RD\nP2.6 - WR", ID_PINS_P2), kSideX, 60, 60, 52));
    items.push_back(At(Label("Crossbar Region:"), kSideX, 114, 60, 8));
    // The bitmap id doubles as the control id, so the four stacked pictures can be addressed one
    // by one through regionPictures.
    for (int k = 0; k < 4; ++k) items.push_back(At(Picture(kRegionBitmaps[k], kRegionBitmaps[k]), kSideX, 124, 43, 30));
    AddLegend(items, kSideX, 158);
    return CrossbarDialog(kCrossbar.loresDialogId, 371, 290, std::move(items), 217);
}

// Bit headings 7 to 0 over the button columns.
void AddBitHeadings(std::vector<DlgItem>& items, int x, int step, int width, int y) {
    // Bit 7 is leftmost, at x, and bit 0 seven steps to the right. The button loops use the same
    // step * (7 - bit), which keeps headings and buttons in line.
    for (int bit = 7; bit >= 0; --bit)
        items.push_back(At(Label(FormatString("%d", bit).c_str(), 0xFFFF, SS_CENTER), x + step * (7 - bit), y, width, 8));
}

DlgTemplate OutputTemplate() {
    constexpr int kX = 130, kStep = 20, kCx = 18, kTop = 24, kPortStep = 44;
    std::vector<DlgItem> items;
    AddBitHeadings(items, kX, kStep, kCx, kTop - 12);
    static const char* const kPorts[4] = {"P3", "P4", "P5", "P6"};
    for (int port = 0; port < 4; ++port) {
        // Each port takes 44 units, with the output row 16 below the input row. P6 starts at 24 +
        // 3 * 44 = 156 and its last button ends at 156 + 16 + 13 = 185.
        const int y = kTop + kPortStep * port;
        items.push_back(At(Label(kPorts[port]), 12, y + 8, 14, 8));
        items.push_back(At(Label("Analog / Digital -->", 0xFFFF, SS_RIGHT), 28, y + 2, 98, 8));
        items.push_back(At(Label("Push-Pull / Open Drain -->", 0xFFFF, SS_RIGHT), 28, y + 18, 98, 8));
        for (int bit = 7; bit >= 0; --bit) {
            const int x = kX + kStep * (7 - bit);
            // A zero id leaves a gap instead of a button, so P6.5 to P6.0 still stand under their
            // own bit headings.
            if (kModeRows[port].ids[bit]) items.push_back(At(Check(kModeRows[port].ids[bit], "D", kPushLike), x, y, kCx, 13));
            if (kModeRows[4 + port].ids[bit])
                items.push_back(At(Check(kModeRows[4 + port].ids[bit], "O", kPushLike), x, y + 16, kCx, 13));
        }
    }
    items.push_back(At(Label("D - Digital\nA - Analog\n\nO- Open Drain\nP - Push-Pull"), 298, kTop, 64, 44));
    return pages::layout::Page(kOutput.dialogId, "Ports 3/4/5/6 Input/Output", 371, 290, std::move(items), kPreview, 231);
}

DlgTemplate DriveStrengthTemplate() {
    constexpr int kX = 140, kStep = 27, kCx = 24, kTop = 26, kRowStep = 24;
    std::vector<DlgItem> items;
    AddBitHeadings(items, kX, kStep, kCx, kTop - 12);
    // The row index doubles as the port number in the label, which holds because the rows of
    // kDriveStrength start at port 0 and follow in order.
    for (size_t port = 0; port < kDriveStrength.rows.size(); ++port) {
        const int y = kTop + kRowStep * int(port);
        const CString label = FormatString("Port %d Output Drive Strength -->", int(port));
        items.push_back(At(Label(label.c_str(), 0xFFFF, SS_RIGHT), 6, y + 3, 130, 8));
        for (int bit = 7; bit >= 0; --bit)
            items.push_back(At(Check(kDriveStrength.rows[port].ids[bit], "Low", kPushLike), kX + kStep * (7 - bit), y,
                               kCx, 14));
    }
    return pages::layout::Page(kDriveStrength.dialogId, "Port Drive Strength", 371, 290, std::move(items), kPreview, 231);
}

void AddTemplates(CResourceModule& module) {
    pages::AddLegendBitmaps(module, ID_ASSIGNED_BITMAP, ID_SKIPPED_BITMAP);
    // The low bit of the quarter is the horizontal half and the high bit the vertical one: quarter
    // 2 gives (0, 1) and so bitmap 17114, in the order noted at kRegionBitmaps.
    for (int quarter = 0; quarter < 4; ++quarter)
        module.AddBitmap(pages::RegionBitmap(kRegionBitmaps[quarter], quarter % 2, quarter / 2));
    module.AddDialog(HiresTemplate());
    module.AddDialog(LoresTemplate());
    module.AddDialog(OutputTemplate());
    module.AddDialog(DriveStrengthTemplate());
    module.AddDialog(pages::PortMatchTemplate(kPortMatch, kPreview));
}

// The entries register themselves when they are constructed; the menu command and the templates
// depend on that alone.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_FASKIN_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

// Forwards to the import fix-up, so that editing a port and importing it follow a single rule.
void UpdatePortIOSfrPaging(Periph& portIO) { CImportFixup::UpdatePortIOPaging(portIO); }

// Both crossbar classes use the binding kCrossbar and differ in their engine class; the other
// three each have a binding of their own.
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarHiresPropPage, CCrossbarPage, kCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarLoresPropPage, CCrossbarLoresPage, kCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOOutputPropPage, CPinButtonsPage, kOutput, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIODriveStrengthPropPage, CPinButtonsPage, kDriveStrength, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOMatchPropPage, CPortMatchPage, kPortMatch, kContext)

INT_PTR RunNestedCrossbar(Periph* portIO) { return RunNestedCrossbarWithSpi(portIO, nullptr); }

// The SPI record may be null, as RunNestedCrossbar passes it. Both pages are constructed, and
// PageOfResolution picks the one that is shown.
INT_PTR RunNestedCrossbarWithSpi(Periph* portIO, Periph* spi) {
    CPortIOCrossbarHiresPropPage hires;
    CPortIOCrossbarLoresPropPage lores;
    return pages::RunCrossbarAlone(pages::PageOfResolution(hires, lores), portIO, kSPI, spi);
}

} // namespace faskin
