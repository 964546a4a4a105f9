/*
 * Describes the external memory interface page in one table, kEmi, and leaves its behaviour to the
 * shared EMI engine. The table goes both to the template builder and to the page class, so the
 * control ids in the dialog and those the page looks for come from one place. Its multiplex lock
 * names register position 8, the position the port pages call kXbr2, so the two must stay in step.
 */
#include "EmiPages.h"

#include "BelvorDocs.h"
#include "BelvorView.h"
#include "Context.h"

namespace belvor {

namespace {

// A multiplex change waits until EMIFLE (XBR2 bit 1) is off on the crossbar.
const pages::EmiBinding kEmi = {.dialogId = 2023,
                                .caption = "EMI0",
                                .modeGroup = "EMI Mode",
                                .modeFirst = 2088,
                                .aleWidth = 2464,
                                .addressSetup = 2465,
                                .wrRdWidth = 2466,
                                .addressHold = 2467,
                                .setupLabel = "EMI Address Setup Time:",
                                .holdLabel = "EMI Address Hold Time:",
                                .holdClock = "SYCLK",
                                .cx = 296,
                                .cy = 201,
                                .multiplexed = 2462,
                                .nonMultiplexed = 2463,
                                .multiplexSetsBitOnly = true,
                                .multiplexCaption = "EMI Multiplex Mode",
                                .portPinsGroup = "EMI Port Pins",
                                .portPinsText = "Make EMI active on P4-P7",
                                .portPinsLow = 2484,
                                .portPinsHigh = 2486,
                                .portPinsLowText = "Make EMI active on P0-P3",
                                .multiplexLockReg = 8,
                                .multiplexLockMask = 0x02,
                                .multiplexRefusal =
                                    "Error:\n\nTo change the multiplex mode, disable the  \nEMIFLE in the Port I/O "
                                    "Dialog.Once it  \nis disabled you can change multiplex  \nmodes in the EMI Dialog. "
                                    "This is so  \nthe pins do not get misnumbered in  \nthe Crossbar."};

// The page is a local object, so the sheet must be finished with it when this call returns.
void RunEmi(CDeviceView& view) {
    CEmi0PropPage page;
    pages::RunEmiSheet(view, page, kEMI, "EMI");
}

void AddTemplates(CResourceModule& module) { module.AddDialog(pages::EmiTemplate(kEmi, kPreview)); }

// Nothing refers to this array by name: constructing its entries when the module loads is what
// hands them to Registry(). The first ties the menu's command id to RunEmi, the second carries
// only the template hook.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_BELVOR_EMI, &RunEmi},
    {Registry(), &AddTemplates},
};

} // namespace

// Stands outside the unnamed namespace because the class is declared in belvor by the header.
IMPLEMENT_FAMILY_CLASS(CEmi0PropPage, CEmiPage, kEmi, kContext)

} // namespace belvor
