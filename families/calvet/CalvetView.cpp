#include "CalvetView.h"

#include "ImportFixup.h"

namespace calvet {

IMPLEMENT_DYNCREATE(CCalvetView, CDeviceView)

BEGIN_MESSAGE_MAP(CCalvetView, CDeviceView)
ON_COMMAND(ID_CALVET_SAVE_SOURCE, &CCalvetView::OnFileSaveSource)
ON_COMMAND(ID_CALVET_HELP, &CCalvetView::OnHelpHelp)
ON_COMMAND(ID_CALVET_CODEFORMAT_C, &CCalvetView::OnOptionsCodeformatC)
ON_COMMAND(ID_CALVET_CODEFORMAT_ASM, &CCalvetView::OnOptionsCodeformatAsm)
ON_COMMAND(ID_CALVET_RESET_ALL, &CCalvetView::OnPeripheralsResetall)
ON_UPDATE_COMMAND_UI(ID_CALVET_PORTIO, &CCalvetView::OnUpdateWithoutPages)
ON_UPDATE_COMMAND_UI(ID_CALVET_OSCILLATORS, &CCalvetView::OnUpdateWithoutPages)
ON_UPDATE_COMMAND_UI(ID_CALVET_TIMERS, &CCalvetView::OnUpdateWithoutPages)
ON_UPDATE_COMMAND_UI(ID_CALVET_PCA, &CCalvetView::OnUpdateWithoutPages)
ON_UPDATE_COMMAND_UI(ID_CALVET_UART, &CCalvetView::OnUpdateWithoutPages)
ON_UPDATE_COMMAND_UI(ID_CALVET_SMBUS, &CCalvetView::OnUpdateWithoutPages)
ON_UPDATE_COMMAND_UI(ID_CALVET_SPI, &CCalvetView::OnUpdateWithoutPages)
ON_UPDATE_COMMAND_UI(ID_CALVET_ADC, &CCalvetView::OnUpdateWithoutPages)
ON_UPDATE_COMMAND_UI(ID_CALVET_COMPARATOR, &CCalvetView::OnUpdateWithoutPages)
ON_UPDATE_COMMAND_UI(ID_CALVET_VOLTAGE_REFERENCE, &CCalvetView::OnUpdateWithoutPages)
ON_UPDATE_COMMAND_UI(ID_CALVET_VOLTAGE_REGULATOR, &CCalvetView::OnUpdateWithoutPages)
ON_UPDATE_COMMAND_UI(ID_CALVET_RESET_SOURCES, &CCalvetView::OnUpdateWithoutPages)
ON_UPDATE_COMMAND_UI(ID_CALVET_INTERRUPTS, &CCalvetView::OnUpdateWithoutPages)
ON_UPDATE_COMMAND_UI(ID_CALVET_TACTARA, &CCalvetView::OnUpdateWithoutPages)
END_MESSAGE_MAP()

CCalvetView::CCalvetView() { menuIds = {ID_CALVET_CODEFORMAT_C, ID_CALVET_CODEFORMAT_ASM, 0, 0}; }

void CCalvetView::HeaderNames(int, CString& cName, CString& asmName) const {
    cName = "Calvet01_defs";
    asmName = "Calvet01";
}

void CCalvetView::FixImport(CDeviceDocument* doc) {
    CImportFixup fixup(doc);
    fixup.Apply();
}

void CCalvetView::OnUpdateWithoutPages(CCmdUI* ui) { ui->Enable(FALSE); }

} // namespace calvet
