#include "AbrelView.h"

#include "AbrelDocs.h"
#include "CrossbarPages.h"
#include "ImportFixup.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "PeripheralCommand.h"
#include "PortIOOtherPages.h"
#include "TimerPages.h"

namespace abrel {

IMPLEMENT_DYNCREATE(CAbrelView, CDeviceView)

BEGIN_MESSAGE_MAP(CAbrelView, CDeviceView)
ON_COMMAND(55010, &CAbrelView::OnPeripheralsPortio)
ON_COMMAND(55012, &CAbrelView::OnPeripheralsTimers)
ON_COMMAND(55011, &CAbrelView::OnPeripheralsOscillators)
ON_COMMAND(55017, &CAbrelView::OnPeripheralsInterrupts)
END_MESSAGE_MAP()

void CAbrelView::HeaderNames(int id, CString& cName, CString& asmName) const {
    const char* base = "Abrel07";
    if (id >= 230 && id <= 233)
        base = "Abrel04";
    else if (id >= 0x02000000 && id <= 0x02000009)
        base = "Abrel18";
    else if (IsBriskoId(id))
        base = "Brisko01";
    asmName = base;
    cName = CString(base) + "_defs";
}

void CAbrelView::FixImport(CDeviceDocument* doc) {
    CImportFixup fixup(doc);
    fixup.Apply();
}

void CAbrelView::OnPeripheralsPortio() {
    CPeripheralCommand command(*this, "Port I/O");
    CDeviceDocument* doc = command.Document();
    bool brisko = doc && IsBriskoId(doc->deviceId);
    CPortIOCrossbarHiresPropPage hires;
    CPortIOCrossbarLoresPropPage lores;
    CCrossbarPage& crossbar = highRes ? static_cast<CCrossbarPage&>(hires) : lores;
    CPortIOOutputPropPage output;
    CPortIODriveStrengthPropPage drive;
    CPortIOMatchPropPage match;
    Periph* portIO = command.Copy(kPortIO);
    Periph* spi = command.Copy(kSPI);
    crossbar.periph = output.periph = drive.periph = match.periph = portIO;
    crossbar.spiPeriph = spi;
    command.AddPage(&crossbar);
    if (brisko) command.AddPage(&output);
    command.AddPage(&drive);
    command.AddPage(&match);
    command.Run({kPortIO});
}

void CAbrelView::OnPeripheralsInterrupts() {
    CPeripheralCommand command(*this, "Interrupts");
    CIntEnablePropPage enable;
    CIntPriorityPropPage priority;
    CInt01ConfigPropPage config;
    enable.periph = priority.periph = config.periph = command.Copy(kInterrupts);
    command.AddPage(&enable);
    command.AddPage(&priority);
    command.AddPage(&config);
    command.Run({kInterrupts});
}

void CAbrelView::OnPeripheralsOscillators() {
    RunOscillatorsSheet(GetDeviceDocument());
    UpdateCodeWindow();
}

void CAbrelView::OnPeripheralsTimers() {
    CPeripheralCommand command(*this, "Timers");
    CTimer0PropPage timer0;
    CTimer1PropPage timer1;
    CTimer2PropPage timer2;
    CTimer3PropPage timer3;
    Periph* timers = command.Copy(kTimers);
    Periph* interrupts = command.Copy(kInterrupts);
    Periph* portIO = command.Copy(kPortIO);
    for (CTimerPage* page : {static_cast<CTimerPage*>(&timer0), static_cast<CTimerPage*>(&timer1),
                             static_cast<CTimerPage*>(&timer2), static_cast<CTimerPage*>(&timer3)}) {
        page->periph = timers;
        page->interruptPeriph = interrupts;
        page->sysclk = command.Clock(0);
        command.AddPage(page);
    }
    for (CTimer01Page* page : {static_cast<CTimer01Page*>(&timer0), static_cast<CTimer01Page*>(&timer1)}) {
        page->portIOPeriph = portIO;
        page->externalFrequency = command.Clock(3);
    }
    command.Run({kTimers});
}

} // namespace abrel
