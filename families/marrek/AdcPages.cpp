#include "AdcPages.h"

#include "Context.h"
#include "DeviceDlg.h"
#include "DeviceDocument.h"
#include "MarrekDocs.h"
#include "MarrekView.h"

namespace marrek {

using pages::CAdc0Page;

namespace {

// The SAR calculator: no template of its own in the family, so it takes the SCK calculator's
// clock box and button, with the SAR clock box as its target, and its form: the greyed clock on
// top as in the family's other rate calculators.
const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 24867,
    .targetBox = 25017,
    .fclkBox = 24912,
    .changeClock = 24918,
    .adc0cf = 2,
    .adc0cn = 3,
    .fclkLabel = "SYSCLK Frequency",
    .clockOnTop = true,
};

// Low power track mode sets the tracking texts and the CNVSTR radio's.
const pages::Adc0Binding::CnvstrTexts kTrackTexts = {"when CNVSTR is logic low (conversion on rising edge)",
                                                     "on rising edge of CNVSTR"};

// Start codes 0-4 (0 AD0BUSY, 1 Timer 0, 2 Timer 2, 3 Timer 1, 4 CNVSTR), then 5 Timer 3. CNVSTR is
// P0.6 (P0SKIP bit 6) on every part.
pages::Adc0Binding Binding() {
    pages::Adc0Binding b = pages::SingleCrossbarAdc0Binding({
        .dialogId = 24861,
        .enableAdc = 25011,
        .startRadios = {25028, 25029, 25031, 25030, 25033},
        .startTexts = {"every write of '1' to AD0BUSY", "on overflow of Timer 0", "on overflow of Timer 2",
                       "on overflow of Timer 1", "when CNVSTR is logic low (conversion on rising edge)"},
        .trackingHead = 25013,
        .trackingTail = 25014,
        .cnvstrStatus = 25024,
        .ad0scBox = 25019,
        .changeSar = 25018,
        .sarClockBox = 25017,
        .inputList = 25015,
        .inputStatus = 25009,
        .configurePortIO = 25003,
        .configureInterrupts = 25020,
        .interruptText = 25021,
        .windowInterruptText = 25022,
        .greaterHigh = 25026,
        .greaterLow = 25027,
        .lessHigh = 24873,
        .lessLow = 24876,
        .sar = &kCalculateSar,
        .inputMask = 0x1F,
        .leftJustify = 25025,
        .muxTables = FillAdcInputTables,
        .negativeList = 25016,
        .negativeStatus = 25010,
        .modeText = 25023,
        .laterStartRadios = {25032},
        .laterStartTexts = {"on overflow of Timer 3"},
        .lowPowerTrack = 25012,
        .lowPowerTrackTexts = &kTrackTexts,
    });
    // Port I/O: PnSKIP at 6. Interrupts: EIE1 at 3.
    b.p0skip = 6;
    b.eie1 = 3;
    b.compactGroups = true;
    return b;
}

const pages::Adc0Binding kAdc0 = Binding();

void AddTemplates(CResourceModule& module) { pages::AddAdc0Templates(module, kAdc0, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_MARREK_ADC, &pages::RunAdc0Command<CAdc0PropPage, kADC, kPortIO, kInterrupts>},
    {Registry(), &AddTemplates},
};

} // namespace

// "None" (code 1F), P0.0-P1.7 (00-0F), the two internal inputs (10, 11), then P2.0-P2.3 (12-15)
// on the larger package. Port I/O: PnMDIN at 0, PnSKIP at 6, ports 0 to 2.
void FillAdcInputTables(int deviceId, pages::MuxInputTable& positive, pages::MuxInputTable& negative) {
    pages::FillPort2AdcInputs(deviceId == 0 || PackageFlag(deviceId) == 1, 0, 6, positive, negative);
}

INT_PTR RunNestedAdc(Periph* adc, Periph* portIO, Periph* interrupts) {
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    if (!doc || !adc) return IDCANCEL;
    CAdc0PropPage page;
    page.periph = adc;
    page.portIOPeriph = portIO;
    page.interruptPeriph = interrupts;
    page.sysclk = &doc->clocks[0];
    CDeviceDlg sheet("ADC");
    sheet.AddPage(&page);
    const INT_PTR result = sheet.DoModal();
    if (result == IDOK) {
        doc->StorePeripheral(*adc, kADC);
    }
    return result;
}

IMPLEMENT_FAMILY_CLASS(CAdc0PropPage, CAdc0Page, kAdc0, kContext)

} // namespace marrek
