/*
 * Binds the voltage reference page and the two DAC pages to their engines. The reference page
 * opens in two ways: from its own menu command, and nested from another page's Configure button,
 * which passes in that page's reference copy. The DAC pages share one sheet and one builder,
 * Dac(), and differ in dialog, name, position and format texts. Their status line depends on the
 * reference record, which is why their button leads to the nested reference sheet.
 */
#include "AnalogPages.h"

#include "Context.h"
#include "SolvekDocs.h"
#include "SolvekView.h"

namespace solvek {

using pages::CIdaPage;
using pages::CReferenceControlPage;
using pages::FieldRadio;

namespace {

// REF0CN: bias generator bit 1, reference buffer bit 0, temperature sensor bit 2; no select.
const pages::ReferenceControlBinding kRef0 = {
    .dialogId = 15144,
    .vrefPin = 0,
    .vdd = 0,
    .pinStatus = 0,
    .configurePortIO = 0,
    .zeroTcAuto = 0,
    .zeroTcOn = 0,
    .lowLevel = 0,
    .highLevel = 0,
    .tempSensor = 15146,
    .bias = 15147,
    .buffer = 15148,
    .lowLevelText = nullptr,
    .highLevelText = nullptr,
    .pinName = nullptr,
    .initialStatus = nullptr,
    .ref0cn = 0,
    .caption = "Reference Control 0",
    .sensorGroup = "Temperature Sensor",
    .biasGroup = "Internal Analog Bias Generator",
    .bufferGroup = "Internal Reference Buffer",
};

// DACnCN bits 2-0: where the 12-bit value sits in DACnH:DACnL; no update source.
const FieldRadio kFormats0[] = {{15152, "DAC0H[3:0] : DAC0L[7:0]", 0}, {15153, "DAC0H[4:0] : DAC0L[7:1]", 1},
                                {15154, "DAC0H[5:0] : DAC0L[7:2]", 2}, {15155, "DAC0H[6:0] : DAC0L[7:3]", 3},
                                {15156, "DAC0H[7:0] : DAC0L[7:4]", 4}};
// Code n shifts the 12-bit value left by n: 0xABC gives high 0x0A and low 0xBC with code 0, and
// high 0xAB and low 0xC0 with code 4. The control ids repeat those of DAC0, which works because
// each DAC has its own dialog.
const FieldRadio kFormats1[] = {{15152, "DAC1H[3:0] : DAC1L[7:0]", 0}, {15153, "DAC1H[4:0] : DAC1L[7:1]", 1},
                                {15154, "DAC1H[5:0] : DAC1L[7:2]", 2}, {15155, "DAC1H[6:0] : DAC1L[7:3]", 3},
                                {15156, "DAC1H[7:0] : DAC1L[7:4]", 4}};

// "Configure Voltage Reference": the reference page alone; OK stores the reference record.
INT_PTR RunReference(Periph* reference) { return RunNestedVoltageReference(reference, nullptr); }

// DACnCN at position n; the status reads REF0CN bit 1 (bias generator); Reset restores both DACs.
constexpr pages::IdaBinding Dac(UINT dialogId, const char* name, int position, std::span<const FieldRadio> formats) {
    // The binding keeps a span of the formats and does not own them, so the array passed in must
    // have static lifetime. statusReg and statusMask refer to the record named by statusId, the
    // voltage reference, not to the DAC record.
    return {.dialogId = dialogId, .name = name, .position = position, .enable = 15151, .currentFirst = 0,
            .updateFirst = 0, .pinStatus = 15158, .configurePortIO = 15157, .updateLabel = nullptr,
            .statusGroup = "Voltage Reference", .pin = nullptr, .statusReg = 0, .statusMask = 0x02,
            .modeGroup = "Data Format", .modeRadios = formats, .modeMask = 0x07, .statusId = kVoltageRef,
            .configure = RunReference, .configureText = "Configure Voltage Reference",
            .statusOn = "Internal Bias Generator is On, Configured Properly",
            .statusOff = "Internal Bias Generator is Off, NOT Configured Properly", .resetFirst = 0, .resetLast = 1,
            .cy = 200};
}

const pages::IdaBinding kDac0 = Dac(15149, "DAC0", 0, kFormats0);
const pages::IdaBinding kDac1 = Dac(15150, "DAC1", 1, kFormats1);

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ReferenceControlTemplate(kRef0, kPreview));
    module.AddDialog(pages::IdaTemplate(kDac0, kPreview));
    module.AddDialog(pages::IdaTemplate(kDac1, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_SOLVEK_VOLTAGE_REFERENCE,
     [](CDeviceView& view) {
         pages::RunReferenceControlCommand<CVoltageRef0PropPage>(view, kVoltageRef, kPortIO);
     }},
    {Registry(), ID_SOLVEK_DACS,
     [](CDeviceView& view) { pages::RunIdaSheetOf<CDac0PropPage, CDac1PropPage>(view, kDAC, "DAC"); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CVoltageRef0PropPage, CReferenceControlPage, kRef0, kContext)
IMPLEMENT_FAMILY_CLASS(CDac0PropPage, CIdaPage, kDac0, kContext)
IMPLEMENT_FAMILY_CLASS(CDac1PropPage, CIdaPage, kDac1, kContext)

INT_PTR RunNestedVoltageReference(Periph* reference, Periph* portIO) {
    // RunReference and the ADC page pass a null portIO; kRef0 has no VREF pin, pin status or port
    // I/O button that would need one. The page is a local and has to outlive the sheet, whose
    // result goes back unchanged.
    CVoltageRef0PropPage page;
    return pages::RunReferenceControlSheet(page, reference, portIO, kVoltageRef);
}

} // namespace solvek
