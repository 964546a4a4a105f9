#include "DacPages.h"

#include "BelvorDocs.h"
#include "BelvorView.h"
#include "Context.h"
#include "ReferencePages.h"

namespace belvor {

using pages::CIdaPage;
using pages::FieldRadio;

namespace {

// DACnCN bits 4-3: the update source; bits 2-0: where the 12-bit value sits in DACnH:DACnL.
const FieldRadio kUpdates0[] = {{2301, "Timer 2 overflow", 0x18}, {2296, "Timer 3 overflow", 0x08},
                                {2299, "Timer 4 overflow", 0x10}, {2308, "write to DAC0H", 0x00}};
const FieldRadio kUpdates1[] = {{2301, "Timer 2 overflow", 0x18}, {2296, "Timer 3 overflow", 0x08},
                                {2299, "Timer 4 overflow", 0x10}, {2308, "write to DAC1H", 0x00}};
const FieldRadio kFormats0[] = {{2406, "DAC0H[3:0] : DAC0L[7:0]", 0}, {2407, "DAC0H[4:0] : DAC0L[7:1]", 1},
                                {2408, "DAC0H[5:0] : DAC0L[7:2]", 2}, {2409, "DAC0H[6:0] : DAC0L[7:3]", 3},
                                {2410, "DAC0H[7:0] : DAC0L[7:4]", 4}};
const FieldRadio kFormats1[] = {{2406, "DAC1H[3:0] : DAC1L[7:0]", 0}, {2407, "DAC1H[4:0] : DAC1L[7:1]", 1},
                                {2408, "DAC1H[5:0] : DAC1L[7:2]", 2}, {2409, "DAC1H[6:0] : DAC1L[7:3]", 3},
                                {2410, "DAC1H[7:0] : DAC1L[7:4]", 4}};
// The format pictures take bitmap ids of their own.
const UINT kFormatBitmaps[] = {2542, 2543, 2544, 2545, 2546};

// DACnCN at position n; the status reads REF0CN bit 1 (bias generator); Reset restores both DACs.
constexpr pages::IdaBinding Dac(UINT dialogId, const char* name, int position, std::span<const FieldRadio> updates,
                                std::span<const FieldRadio> formats) {
    return {.dialogId = dialogId, .name = name, .position = position, .enable = 2314, .currentFirst = 0,
            .updateFirst = 0, .pinStatus = 2412, .configurePortIO = 2411, .updateLabel = "DAC output updates on:",
            .statusGroup = "Voltage Reference", .pin = nullptr, .statusReg = 0, .statusMask = 0x02,
            .updateRadios = updates, .updateMask = 0x18, .modeGroup = "Data Format", .modeRadios = formats,
            .modeMask = 0x07, .formatBitmaps = kFormatBitmaps, .statusId = kVoltageRef, .configure = RunReferenceSheet,
            .configureText = "Configure Voltage Reference",
            .statusOn = "Internal Bias Generator is On, Configured Properly",
            .statusOff = "Internal Bias Generator is Off, NOT Configured Properly", .resetFirst = 0, .resetLast = 1,
            .modesRight = true, .cy = 214};
}

const pages::IdaBinding kDac0 = Dac(2028, "DAC0", 0, kUpdates0, kFormats0);
const pages::IdaBinding kDac1 = Dac(2040, "DAC1", 1, kUpdates1, kFormats1);

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::IdaTemplate(kDac0, kPreview));
    module.AddDialog(pages::IdaTemplate(kDac1, kPreview));
    pages::AddIdaBitmaps(module, kDac0);
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_BELVOR_DACS,
     [](CDeviceView& view) { pages::RunIdaSheetOf<CDac0PropPage, CDac1PropPage>(view, kDAC, "DAC"); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CDac0PropPage, CIdaPage, kDac0, kContext)
IMPLEMENT_FAMILY_CLASS(CDac1PropPage, CIdaPage, kDac1, kContext)

} // namespace belvor
