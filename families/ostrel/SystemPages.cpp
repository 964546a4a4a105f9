/*
 * Opens the EMI property sheet and supplies its dialog template, both from the one binding kEmi.
 * The registered command runs RunEmi, and the registered template hook runs AddTemplates, which
 * builds the dialog from kEmi together with the code preview. The page class is tied to the same
 * binding, so the ids in the template and the ids the page works with stay in step when the
 * binding is edited.
 */
#include "SystemPages.h"

#include "Context.h"
#include "OstrelDocs.h"
#include "OstrelView.h"

namespace ostrel {

namespace {

// The record carries its EMI0_PAGE switch; a multiplex change waits until EMIFLE (XBR2 bit 1) is
// off on the crossbar.
const pages::EmiBinding kEmi = {.dialogId = 3006,
                                .caption = "EMI0",
                                .modeGroup = "EMI Mode",
                                .modeFirst = 3007,
                                .aleWidth = 3564,
                                .addressSetup = 3565,
                                .wrRdWidth = 3567,
                                .addressHold = 3568,
                                .setupLabel = "EMI Address Setup Time:",
                                .holdLabel = "EMI Address Hold Time:",
                                .holdClock = "SYCLK",
                                .cx = 296,
                                .cy = 201,
                                .multiplexed = 3562,
                                .nonMultiplexed = 3563,
                                .multiplexSetsBitOnly = true,
                                .multiplexCaption = "EMI Multiplex Mode",
                                .portPinsGroup = "EMI Port Pins",
                                .portPinsText = "Make EMI active on P4-P7",
                                .modeIds = {3007, 3008, 3010, 3012},
                                .portPinsLow = 3581,
                                .portPinsHigh = 3583,
                                .portPinsLowText = "Make EMI active on P0-P3",
                                .multiplexLockReg = 14,
                                .multiplexLockMask = 0x02,
                                .multiplexRefusal =
                                    "Error:\n\nTo change the multiplex mode, disable the  \nEMIFLE in the Port I/O "
                                    "Dialog.Once it  \nis disabled you can change multiplex  \nmodes in the EMI Dialog. "
                                    "This is so  \nthe pins do not get misnumbered in  \nthe Crossbar."};

// The page is a local, so it lives just as long as the RunEmiSheet call and nothing may hold on to
// it afterwards.
void RunEmi(CDeviceView& view) {
    CEmi0PropPage page;
    pages::RunEmiSheet(view, page, kEMI, "EMI");
}

void AddTemplates(CResourceModule& module) { module.AddDialog(pages::EmiTemplate(kEmi, kPreview)); }

// The entries hold addresses of functions, so kEmi is read when one of them runs and not while
// this array is being initialised.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_OSTREL_EMI, &RunEmi},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CEmi0PropPage, CEmiPage, kEmi, kContext)

} // namespace ostrel
