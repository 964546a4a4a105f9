#include "ReferencePages.h"

#include "Context.h"
#include "YelvikDocs.h"
#include "YelvikView.h"

namespace yelvik {

using pages::CIdaPage;
using pages::CReferenceControlPage;
using pages::FieldRadio;

namespace {

// Bits 1-0 of IDAnCN: the full-scale current.
constexpr FieldRadio kCurrents[] = {{13546, "0.25 mA full-scale output current", 0x00},
                                    {13543, "0.5 mA full-scale output current", 0x01},
                                    {13544, "1.0 mA full-scale output current", 0x02},
                                    {13545, "2.0 mA full-scale output current", 0x03}};

// Bits 6-4: the update source; the last names the page's own data register.
constexpr FieldRadio kIda1Updates[] = {
    {13535, "Timer 0 overflow", 0x00},      {13536, "Timer 1 overflow", 0x10},       {13537, "Timer 2 overflow", 0x20},
    {13538, "Timer 3 overflow", 0x30},      {13539, "rising edge of CNVSTR", 0x40}, {13540, "falling edge of CNVSTR", 0x50},
    {13541, "any edge of CNVSTR", 0x60},    {13542, "write to IDA1H", 0x70}};

// IDA0 on P0.0, IDA1 on P0.1 (P0SKIP at 6); Reset brings back both IDAnCN.
pages::IdaBinding IdaBinding(int n) {
    const bool first = n == 0;
    pages::IdaBinding b = {
        .dialogId = first ? 13043u : 13044u,
        .name = first ? "IDA0" : "IDA1",
        .position = n,
        .enable = 13335,
        .currentFirst = 13543,
        .updateFirst = 13535,
        .pinStatus = 13337,
        .configurePortIO = 13233,
        .updateLabel = "DAC output updates on:",
        .statusGroup = first ? "IDA0 on the Crossbar" : "IDA1 on the Crossbar",
        .pin = first ? "P0.0" : "P0.1",
        .statusReg = 6,
        .statusMask = BYTE(first ? 0x01 : 0x02),
        .modeGroup = "Full-Scale Output Current",
        .modeRadios = kCurrents,
        .resetFirst = 0,
        .resetLast = 1,
        .cy = 250,
        .justifyLeft = first ? 13587u : 13589u,
        .justifyRight = first ? 13588u : 13590u,
        .justifyLeftText = first ? "IDA0H:IDA0L is left justified" : "IDA1H:IDA1L is left justified",
        .justifyRightText = first ? "IDA0H:IDA0L is right justified" : "IDA1H:IDA1L is right justified",
    };
    if (!first) b.updateRadios = kIda1Updates;
    return b;
}

const pages::IdaBinding kIda0 = IdaBinding(0);
const pages::IdaBinding kIda1 = IdaBinding(1);

// The VREF pin P1.2 (P1MDIN at 1, P1SKIP at 7); REF0CN bit 7 merges IDA1's output into P0.0.
const pages::ReferenceControlBinding kReference = {
    .dialogId = 13047,
    .vrefPin = 13509,
    .vdd = 13510,
    .pinStatus = 13311,
    .configurePortIO = 13233,
    .zeroTcAuto = 13511,
    .zeroTcOn = 13512,
    .lowLevel = 13514,
    .highLevel = 13516,
    .tempSensor = 13190,
    .bias = 13191,
    .buffer = 13194,
    .lowLevelText = "1.5V",
    .highLevelText = "2.25V",
    .pinName = "P1.2",
    .initialStatus = "",
    .pinMdin = 1,
    .pinSkip = 7,
    .pinMask = 0x04,
    .cx = 280, // the pin status in its longest form on one line
    .bit7Box = 13196,
    .bit7Text = "Output IDA1 to P0.0 (Merged with IDA0)",
};

void RunDacs(CDeviceView& view) { pages::RunIdaSheetOf<CIda0PropPage, CIda1PropPage>(view, kDAC, "DAC"); }

void RunVoltageReference(CDeviceView& view) {
    pages::RunReferenceControlCommand<CVoltageRefPropPage>(view, kVoltageRef, kPortIO);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::IdaTemplate(kIda0, kPreview));
    module.AddDialog(pages::IdaTemplate(kIda1, kPreview));
    module.AddDialog(pages::ReferenceControlTemplate(kReference, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_YELVIK_DACS, &RunDacs},
    {Registry(), ID_YELVIK_VOLTAGE_REFERENCE, &RunVoltageReference},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CIda0PropPage, CIdaPage, kIda0, kContext)

IMPLEMENT_FAMILY_CLASS(CIda1PropPage, CIdaPage, kIda1, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage, kReference, kContext)

INT_PTR RunNestedVoltageReference(Periph* reference, Periph* portIO) {
    CVoltageRefPropPage page;
    return pages::RunReferenceControlSheet(page, reference, portIO, kVoltageRef);
}

} // namespace yelvik
