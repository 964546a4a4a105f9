#include "SystemPages.h"

#include "Context.h"
#include "ZorvanDocs.h"
#include "ZorvanView.h"

namespace zorvan {

namespace {

// The record's EMI0_PAGE switch follows every change; a multiplex change waits until EMIFLE
// (XBR2 bit 1) is off on the crossbar.
const pages::EmiBinding kEmi = {.dialogId = 6050,
                                .caption = "EMI0",
                                .modeGroup = "EMI Mode",
                                .modeFirst = 6058,
                                .aleWidth = 6485,
                                .addressSetup = 6486,
                                .wrRdWidth = 6487,
                                .addressHold = 6488,
                                .setupLabel = "EMI Address Setup Time:",
                                .holdLabel = "EMI Address Hold Time:",
                                .holdClock = "SYCLK",
                                .cx = 296,
                                .cy = 201,
                                .updatePaging = UpdateEmiPaging,
                                .multiplexed = 6483,
                                .nonMultiplexed = 6484,
                                .multiplexSetsBitOnly = true,
                                .multiplexCaption = "EMI Multiplex Mode",
                                .portPinsGroup = "EMI Port Pins",
                                .portPinsText = "Make EMI active on P4-P7",
                                .portPinsLow = 6515,
                                .portPinsHigh = 6517,
                                .portPinsLowText = "Make EMI active on P0-P3",
                                .multiplexLockReg = 11,
                                .multiplexLockMask = 0x02,
                                .multiplexRefusal =
                                    "Error:\n\nTo change the multiplex mode, disable the  \nEMIFLE in the Port I/O "
                                    "Dialog.Once it  \nis disabled you can change multiplex  \nmodes in the EMI Dialog. "
                                    "This is so  \nthe pins do not get misnumbered in  \nthe Crossbar."};

void RunEmi(CDeviceView& view) {
    CEmi0PropPage page;
    pages::RunEmiSheet(view, page, kEMI, "EMI");
}

void AddTemplates(CResourceModule& module) { module.AddDialog(pages::EmiTemplate(kEmi, kPreview)); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ZORVAN_EMI, &RunEmi},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CEmi0PropPage, CEmiPage, kEmi, kContext)

} // namespace zorvan
