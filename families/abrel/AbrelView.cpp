#include "AbrelView.h"

#include "AbrelDocs.h"
#include "CrossbarPages.h"
#include "ImportFixup.h"
#include "PeripheralCommand.h"
#include "PortIOOtherPages.h"

namespace abrel {

IMPLEMENT_DYNCREATE(CAbrelView, CDeviceView)

BEGIN_MESSAGE_MAP(CAbrelView, CDeviceView)
ON_COMMAND(55010, &CAbrelView::OnPeripheralsPortio)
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

} // namespace abrel
