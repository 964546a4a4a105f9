/*
 * Binds the shared capacitive sense page to the Faskin parts: a table of control ids and texts,
 * the command that opens the sheet, and the rule for which pins a part's multiplexer list offers.
 * Control arrives through the page registry, which holds the menu handler and the function that
 * adds the dialog template. The binding points at Cs0MuxCodes, so the pin list is worked out from
 * the device id.
 */
#include "CapacitiveSensePages.h"

#include "Context.h"
#include "FaskinDocs.h"
#include "FaskinView.h"
#include "PeripheralCommand.h"

namespace faskin {

using pages::CCapacitiveSensePage;

namespace {

// The scan lists name P2.0 to P5.7 on every part.
pages::ChannelTable Cs0Channels(int) { return {2, 32}; }

const pages::CapacitiveSenseBinding kCapacitiveSense = {
    .dialogId = 17560,
    .enable = 17035,
    .digitalComparator = 17037,
    .disconnect = 17039,
    .starts = {{17050, 0, "Initiated on every write of \x91" "1\x92 to CS0BUSY."},
               {17052, 1, "Initiated on overflow of Timer 0."},
               {17054, 2, "Initiated on overflow of Timer 2."},
               {17055, 3, "Initiated on overflow of Timer 1."},
               {17056, 4, "Initiated on overflow of Timer 3."},
               {17057, 6, "Initiated continuously after writing 1 to CS0BUSY"},
               {17058, 7, "Initiated continuously after writing 1 to CS0BUSY, auto-scan enabled."}},
    .samples = {{17059, 0, "1 sample"}, {17060, 1, "4 samples"}, {17061, 2, "8 samples"}, {17063, 3, "16 samples"}},
    .samplesMask = 0x03,
    .configureInterrupts = 17064,
    .interruptStatus = 17065,
    .muxList = 17613,
    .highByte = 17614,
    .lowByte = 17615,
    .scanStart = 17616,
    .scanEnd = 17617,
    // CS0INT and CS0CMPF in EIE2.
    .intEnable = 0x01,
    .cmpEnable = 0x02,
    .channels = &Cs0Channels,
    .muxCodes = &Cs0MuxCodes,
    .pagedScan = true,
};

void RunTactara(CDeviceView& view) {
    // The page is a local handed over by address, so Run has to finish before this function
    // returns, and both peripheral pointers are set before the page is added.
    CPeripheralCommand command(view, "Capacitive Sense");
    CCS0PropPage page;
    page.periph = command.Copy(kTactara);
    page.interruptPeriph = command.Copy(kInterrupts);
    command.AddPage(&page);
    command.Run({kTactara});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::CapacitiveSenseTemplate(kCapacitiveSense, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_FASKIN_TACTARA, &RunTactara},
    {Registry(), &AddTemplates},
};

} // namespace

// Faskin01-04 and 09-12 bring all 32 pins to the multiplexer; Faskin05-08 and 13-16 lack P3.0 to
// P3.3 and P4.4 to P4.7; Faskin17 and 18 list none.
std::vector<int> Cs0MuxCodes(int deviceId) {
    // Stays empty for an id in neither range, such as 0x3000000 of Faskin17.
    std::vector<int> codes;
    const bool all = (deviceId >= 128 && deviceId <= 131) || (deviceId >= 136 && deviceId <= 139);
    const bool some = (deviceId >= 132 && deviceId <= 135) || (deviceId >= 140 && deviceId <= 143);
    for (int code = 0; code < 32; ++code) {
        // A code is (port - 2) * 8 + pin, so 8 to 11 are P3.0 to P3.3 and 20 to 23 are P4.4 to
        // P4.7; leaving them out gives 24 codes.
        const bool missing = (code >= 8 && code <= 11) || (code >= 20 && code <= 23);
        if (all || (some && !missing)) codes.push_back(code);
    }
    return codes;
}

IMPLEMENT_FAMILY_CLASS(CCS0PropPage, CCapacitiveSensePage, kCapacitiveSense, kContext)

} // namespace faskin
