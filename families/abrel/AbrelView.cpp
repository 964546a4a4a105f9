/*
 * Turns the peripheral menu commands into property sheets and adapts imported or opened documents
 * to the part. The usual path of a command is to create a CPeripheralCommand on the view, hand the
 * pages register records obtained with Copy, add the pages and call Run with the key of the edited
 * peripheral. The device id decides which pages appear, and without a document the handlers that
 * test the id use the pages of the ordinary parts. The import and open hooks work on the document
 * passed to them instead, and return or branch on its own device id.
 */
#include "AbrelView.h"

#include "AbrelDocs.h"
#include "AnalogPages.h"
#include "ComparatorPages.h"
#include "Context.h"
#include "CrossbarPages.h"
#include "DesignImportFixup.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "OtherPages.h"
#include "PcaPages.h"
#include "PeripheralCommand.h"
#include "PortIOOtherPages.h"
#include "SheetCommon.h"
#include "SerialPages.h"
#include "TimerPages.h"

namespace abrel {

// Lets MFC create the view from its runtime class, which is how a document template makes views.
IMPLEMENT_DYNCREATE(CAbrelView, CDeviceView)

BEGIN_MESSAGE_MAP(CAbrelView, CDeviceView)
ON_COMMAND(55010, &CAbrelView::OnPeripheralsPortio)
ON_COMMAND(55023, &CAbrelView::OnPeripheralsPca)
ON_COMMAND(55006, &CAbrelView::OnPeripheralsComparators)
ON_COMMAND(55000, &CAbrelView::OnPeripheralsTactara)
ON_COMMAND(55016, &CAbrelView::OnPeripheralsResetsources)
ON_COMMAND(55013, &CAbrelView::OnPeripheralsUart)
ON_COMMAND(55014, &CAbrelView::OnPeripheralsSpi)
ON_COMMAND(55024, &CAbrelView::OnPeripheralsSmbus)
ON_COMMAND(55007, &CAbrelView::OnPeripheralsEmi)
ON_COMMAND(55005, &CAbrelView::OnPeripheralsDCDCConverter)
ON_COMMAND(55027, &CAbrelView::OnPeripheralsDMA)
ON_COMMAND(55026, &CAbrelView::OnPeripheralsAES)
ON_COMMAND(55025, &CAbrelView::OnPeripheralsEncoder)
ON_COMMAND(55022, &CAbrelView::OnPeripheralsAdc)
ON_COMMAND(55015, &CAbrelView::OnPeripheralsVoltagereference)
ON_COMMAND(55004, &CAbrelView::OnPeripheralsIref)
ON_COMMAND(55012, &CAbrelView::OnPeripheralsTimers)
ON_COMMAND(55011, &CAbrelView::OnPeripheralsOscillators)
ON_COMMAND(55017, &CAbrelView::OnPeripheralsInterrupts)
END_MESSAGE_MAP()

void CAbrelView::HeaderNames(int id, CString& cName, CString& asmName) const {
    // This name stays in place for ids that match none of the tests below.
    const char* base = "Abrel07";
    if (id >= 230 && id <= 233)
        base = "Abrel04";
    else if (IsSmallAbrelId(id))
        base = "Abrel18";
    else if (IsBriskoId(id))
        base = "Brisko01";
    // The assembler name is the bare base and the C name adds a suffix: id 231 gives "Abrel04" and
    // "Abrel04_defs".
    asmName = base;
    cName = CString(base) + "_defs";
}

namespace {

// Adapts SetLegacyPrefix, which takes a pointer and a flag, to the one-argument form the paging
// table below calls.
void LegacyPrefix(Periph& p) { pages::SetLegacyPrefix(&p, true); }

} // namespace

// The pin table of the port I/O function, then on the paged parts the page switch lines the
// pages of each imported record give it: the legacy-page prologue, the SPI and DMA pages, the
// legacy-page line that ends the crossbar page's pin table; the capacitive sense scan registers
// on their page on every part that has them.
void CAbrelView::FixImport(CDeviceDocument* doc) {
    // The general fixup has to come first, because the steps after it add page lines to the
    // records it has worked on.
    CImportFixup fixup(doc);
    fixup.Apply();
    // Stands ahead of the Brisko test on purpose: the scan registers carry page lines on the
    // unpaged parts as well, just as InitTactara builds them.
    doc->PageImportedRecords({{kTactara, UpdateCs0SfrPaging}});
    if (!IsBriskoId(doc->deviceId)) return;
    // Pairs a peripheral key with the function that gives its record the page lines. Comparators,
    // SPI and DMA have functions of their own; the other entries share the plain legacy prefix.
    doc->PageImportedRecords({{kADC, LegacyPrefix},
                              {kPCA, LegacyPrefix},
                              {kSMBus, LegacyPrefix},
                              {kUART, LegacyPrefix},
                              {kTimers, LegacyPrefix},
                              {kIREF, LegacyPrefix},
                              {kVoltageRef, LegacyPrefix},
                              {kOscillators, LegacyPrefix},
                              {kComparators, pages::AppendLegacyPrefix},
                              {kSPI, UpdateSpiPaging},
                              {kDMA, UpdateDmaPaging}});
    // Looks the record up with find, because indexing a map would insert an empty port I/O record
    // into a document that has none.
    auto portIO = doc->deviceData.periphs.find(kPortIO);
    if (portIO != doc->deviceData.periphs.end() && doc->ReceivedImport(portIO->second)) {
        // Appended with +=, so the pin table already in the prefix stays and the page line follows
        // it. The last argument selects the language, 0 for C and 1 for assembler, and highRes
        // must match the crossbar page that OnPeripheralsPortio would show.
        portIO->second.cPrefix += pages::CrossbarLegacyPageLine(!highRes, 0);
        portIO->second.asmPrefix += pages::CrossbarLegacyPageLine(!highRes, 1);
    }
}

void CAbrelView::ApplyImportRules(CDeviceDocument* doc) {
    // A null document is accepted and left alone; the helpers take a reference, so the test must
    // come before the dereference.
    if (!doc) return;
    ApplyImportedPca(*doc);
    ApplyImportedResetSources(*doc);
}

void CAbrelView::ApplyOpenRules(CDeviceDocument* doc) {
    // Same guard as in ApplyImportRules, but followed by the rules for opened documents, which are
    // separate functions from those for imports.
    if (!doc) return;
    ApplyOpenedPca(*doc);
    ApplyOpenedResetSources(*doc);
}

void CAbrelView::OnPeripheralsPortio() {
    // Declared before the pages, so it is destroyed after them. The pages are locals handed over
    // by address and must live until Run returns.
    CPeripheralCommand command(*this, "Port I/O");
    CDeviceDocument* doc = command.Document();
    bool brisko = doc && IsBriskoId(doc->deviceId);
    CPortIOCrossbarHiresPropPage hires;
    CPortIOCrossbarLoresPropPage lores;
    // Both crossbar pages are constructed but one is used. The cast gives the two arms of the
    // conditional a common base reference; without it they would be unrelated class types.
    CCrossbarPage& crossbar = highRes ? static_cast<CCrossbarPage&>(hires) : lores;
    CPortIOOutputPropPage output;
    CPortIODriveStrengthPropPage drive;
    CPortIOMatchPropPage match;
    Periph* portIO = command.Copy(kPortIO);
    Periph* spi = command.Copy(kSPI);
    // The four pages point at one record, so a change made on the crossbar page is seen by the
    // drive strength and match pages too. Separate copies would let the pages overwrite each
    // other's edits.
    crossbar.periph = output.periph = drive.periph = match.periph = portIO;
    crossbar.spiPeriph = spi;
    command.AddPage(&crossbar);
    // The output page is bound on all parts but shown on the Brisko parts alone; binding it
    // regardless does no harm, since a page that is not added is not displayed.
    if (brisko) command.AddPage(&output);
    command.AddPage(&drive);
    command.AddPage(&match);
    command.Run({kPortIO});
}

void CAbrelView::OnPeripheralsInterrupts() {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage, CInt01ConfigPropPage>(*this, kInterrupts);
}

void CAbrelView::OnPeripheralsOscillators() {
    // This sheet works on the document directly and not through a CPeripheralCommand, so the
    // handler refreshes the code window itself afterwards.
    RunOscillatorsSheet(GetDeviceDocument());
    UpdateCodeWindow();
}

void CAbrelView::OnPeripheralsTimers() {
    CTimer0PropPage timer0;
    CTimer1PropPage timer1;
    CTimer2PropPage timer2;
    CTimer3PropPage timer3;
    // The pages are passed in timer order, 0 to 3, and stay alive on this stack frame for the
    // whole call.
    pages::RunTimersCommand(*this, kTimers, kContext, {&timer0, &timer1, &timer2, &timer3});
}

void CAbrelView::OnPeripheralsAdc() {
    CPeripheralCommand command(*this, "ADC");
    CADC0PropPage adc;
    adc.periph = command.Copy(kADC);
    // The port I/O and interrupt records accompany the ADC record because the page also deals with
    // pins and interrupts; Run is given the ADC key alone.
    adc.portIOPeriph = command.Copy(kPortIO);
    adc.interruptPeriph = command.Copy(kInterrupts);
    adc.sysclk = command.Clock(0);
    command.AddPage(&adc);
    command.Run({kADC});
}

void CAbrelView::OnPeripheralsIref() {
    CCurrentReference0PropPage iref;
    pages::RunCurrentReferenceSheet(*this, iref, kIREF, kPortIO);
}

void CAbrelView::OnPeripheralsVoltagereference() {
    CPeripheralCommand command(*this, "Voltage Reference");
    CVoltageReferencePropPage vref;
    vref.periph = command.Copy(kVoltageRef);
    vref.portIOPeriph = command.Copy(kPortIO);
    command.AddPage(&vref);
    command.Run({kVoltageRef});
}

void CAbrelView::OnPeripheralsEmi() {
    CPeripheralCommand command(*this, "EMI");
    CEMI0PropPage page;
    page.periph = command.Copy(kEMI);
    command.AddPage(&page);
    command.Run({kEMI});
}

void CAbrelView::OnPeripheralsDCDCConverter() {
    CPeripheralCommand command(*this, "DC-DC Converter");
    CDeviceDocument* doc = command.Document();
    CDCDCBuckConverterPropPage buck;
    CDCDCConverterPropPage plain;
    // Brisko parts get the buck converter page. The reference is typed as CPropertyPage because
    // the conditional needs one common type for both arms.
    CPropertyPage& page = doc && IsBriskoId(doc->deviceId) ? static_cast<CPropertyPage&>(buck) : plain;
    // Crosses from the property page base to the register helper base of the same object. A page
    // class without that base would make this cast throw std::bad_cast.
    dynamic_cast<CRegisterPageHelper&>(page).periph = command.Copy(kDCDC);
    command.AddPage(&page);
    command.Run({kDCDC});
}

void CAbrelView::OnPeripheralsDMA() {
    CPeripheralCommand command(*this, "DMA");
    CDMAPropPage page;
    page.periph = command.Copy(kDMA);
    command.AddPage(&page);
    command.Run({kDMA});
}

void CAbrelView::OnPeripheralsAES() {
    CPeripheralCommand command(*this, "AES");
    CAESPropPage page;
    page.periph = command.Copy(kAES);
    command.AddPage(&page);
    command.Run({kAES});
}

void CAbrelView::OnPeripheralsEncoder() {
    CPeripheralCommand command(*this, "Encoder");
    CEndoderPropertyPage page;
    page.periph = command.Copy(kEncoder);
    command.AddPage(&page);
    command.Run({kEncoder});
}

void CAbrelView::OnPeripheralsUart() {
    CPeripheralCommand command(*this, "UARTs");
    CUART0PropPage uart;
    pages::BindSerialPage(command, uart, kUART, kTimers);
    command.Run({kUART});
}

void CAbrelView::OnPeripheralsSpi() {
    CPeripheralCommand command(*this, "Enhanced Serial Peripheral Interface");
    CDeviceDocument* doc = command.Document();
    // False when there is no document, so the sheet then has both SPI pages.
    const bool small = doc && IsSmallAbrelId(doc->deviceId);
    CSPI0PropPage spi0;
    CSPI1PropPage spi1;
    // Both SPI pages are bound to the same peripheral key, with the timers as the second key; on
    // the small parts spi1 is left unbound.
    pages::BindSerialPage(command, spi0, kSPI, kTimers);
    if (!small) pages::BindSerialPage(command, spi1, kSPI, kTimers);
    command.Run({kSPI});
}

void CAbrelView::OnPeripheralsSmbus() {
    CPeripheralCommand command(*this, "SMBus");
    CSMBusPropPage smbus;
    pages::BindSerialPage(command, smbus, kSMBus, kTimers);
    command.Run({kSMBus});
}

void CAbrelView::OnPeripheralsComparators() {
    CPeripheralCommand command(*this, "Comparators");
    CDeviceDocument* doc = command.Document();
    const bool small = doc && IsSmallAbrelId(doc->deviceId);
    CComparator0PropPage comparator0;
    CComparator1PropPage comparator1;
    // Both pages are bound on all parts. The small parts merely leave the second one out of the
    // sheet.
    pages::BindComparatorPage(command, comparator0);
    pages::BindComparatorPage(command, comparator1);
    command.AddPage(&comparator0);
    if (!small) command.AddPage(&comparator1);
    command.Run({kComparators});
}

void CAbrelView::OnPeripheralsTactara() {
    CPeripheralCommand command(*this, "Capacitive Touch Sense");
    CCS0PropPage page;
    page.periph = command.Copy(kTactara);
    page.interruptPeriph = command.Copy(kInterrupts);
    command.AddPage(&page);
    command.Run({kTactara});
}

void CAbrelView::OnPeripheralsResetsources() {
    // Comparator keys are passed along with the reset source key, because kCompResetSource links
    // the two peripherals; InitResetSources hands the same constant to the document.
    pages::RunResetSourcesCommand<CResetSourcesPropPage>(*this, kResetSources, kComparators, kCompResetSource);
}

void CAbrelView::OnPeripheralsPca() {
    CPeripheralCommand command(*this, "Programmable Counter Array");
    RunPcaSheet(command);
}

} // namespace abrel
