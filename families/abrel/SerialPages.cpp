/*
 * Binds the UART0, SPI0, SPI1 and SMBus pages to the shared serial engines through constant tables
 * of control ids, register positions and masks. Both SPI pages use one record of six registers,
 * and the paging hook in their tables rewrites that record's page switches on paged parts. The
 * dialog templates are built from the same tables, which keeps a page and its dialog in agreement.
 */
#include "SerialPages.h"

#include "AbrelDocs.h"
#include "Context.h"
#include "CrossbarPages.h"
#include "DeviceDlg.h"
#include "DeviceView.h"
#include "PageCommon.h"

namespace abrel {

namespace {

const char* const kSpi1PageC = "    SFRPAGE   = SPI1_PAGE;\r\n";
const char* const kSpi1PageAsm = "    mov  SFRPAGE,   #SPI1_PAGE\r\n";

// Positions in the interrupts and port I/O peripherals.
enum : int { kEie2 = 3, kIe = 6 };
enum : int { kXbr0 = 12, kXbr1 = 13 };

bool IsPaged(int deviceId) { return IsBriskoId(deviceId); }

// Does nothing on unpaged parts or while the page has no record attached.
void SpiPaging(CRegisterPageHelper& page, int deviceId) {
    if (IsPaged(deviceId) && page.periph) UpdateSpiPaging(*page.periph);
}

const pages::UartBinding kUart0 = pages::DesignUart0(23073, IsPaged);

// One calculator serves both SPI pages, which hold a pointer to this object, and
// AddSerialTemplates therefore adds its dialog once.
const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 23058, .sysclkBox = 23420, .targetBox = 23499, .changeClock = 23424};

const pages::SpiBinding kSpi0 = {
    .dialogId = 23057, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 5,
    .intReg = kIe, .intMask = 0x40, .xbarReg = kXbr0, .xbarMask = 0x02,
    .enable = 23502, .slave = 23489, .master = 23493, .firstEdge = 23495, .secondEdge = 23496,
    .idleLow = 23500, .idleHigh = 23501, .intText = 23510, .configureInt = 23509,
    .threeWire = 23503, .fourWireSlave = 23504, .singleMaster = 23505, .nss = 23506, .sckRate = 23267,
    .changeSck = 23497, .ckrBox = 23508, .xbarText = 23554, .configurePortIO = 23268,
    .calculator = &kSckCalculator, .paging = SpiPaging,
};

// Takes positions 3 to 5 of the record where kSpi0 takes 0 to 2. The interrupt bit is in kEie2 and
// the crossbar bit in kXbr1, against kIe and kXbr0 for SPI0.
const pages::SpiBinding kSpi1 = {
    .dialogId = 23064, .name = "SPI1", .cfg = 3, .cn = 4, .ckr = 5, .resetFirst = 0, .resetLast = 5,
    .intReg = kEie2, .intMask = 0x08, .xbarReg = kXbr1, .xbarMask = 0x40,
    .enable = 23269, .slave = 23270, .master = 23271, .firstEdge = 23272, .secondEdge = 23273,
    .idleLow = 23274, .idleHigh = 23275, .intText = 23276, .configureInt = 23277,
    .threeWire = 23278, .fourWireSlave = 23279, .singleMaster = 23280, .nss = 23281, .sckRate = 23282,
    .changeSck = 23283, .ckrBox = 23284, .xbarText = 23285, .configurePortIO = 23286,
    .calculator = &kSckCalculator, .paging = SpiPaging,
};

const pages::SmbusBinding kSmbus = pages::DesignSmbus(23086, IsPaged);

} // namespace

// The first changed register of each interface switches to its page: SPI0 on the legacy page,
// SPI1 on its own.
void UpdateSpiPaging(Periph& spi) {
    // A bare helper pointed at the record, used just for its RegAt lookup, so no page is needed
    // here.
    CRegisterPageHelper page;
    page.periph = &spi;
    // Old switches go first: an edit can change which register is the first changed one, and the
    // former one would otherwise keep its line.
    for (int pos = 0; pos <= 5; ++pos)
        if (Reg* r = page.RegAt(pos)) r->cBefore = r->asmBefore = "";
    auto mark = [&](int first, const char* c, const char* assembler) {
        // With changes at positions 1, 2 and 4, position 1 gets the legacy switch and position 4
        // the SPI1 switch; 2 follows 1 on the same page and needs none. An interface without a
        // changed register gets no switch.
        for (int pos = first; pos < first + 3; ++pos) {
            Reg* r = page.RegAt(pos);
            if (r && r->value != r->resetValue) {
                r->cBefore = c;
                r->asmBefore = assembler;
                return;
            }
        }
    };
    mark(0, kLegacyPageC, kLegacyPageAsm);
    mark(3, kSpi1PageC, kSpi1PageAsm);
}

IMPLEMENT_FAMILY_CLASS(CUART0PropPage, CUartPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CSPI0PropPage, CSpiPage, kSpi0, kContext)

IMPLEMENT_FAMILY_CLASS(CSPI1PropPage, CSpiPage, kSpi1, kContext)

IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

void AddSerialTemplates(CResourceModule& module) {
    module.AddDialog(pages::UartTemplate(kUart0, kPreview));
    module.AddDialog(pages::SpiTemplate(kSpi0, kPreview));
    module.AddDialog(pages::SpiTemplate(kSpi1, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSckCalculator));
    module.AddDialog(pages::SmbusTemplate(kSmbus, kPreview));
}

} // namespace abrel
