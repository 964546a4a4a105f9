#include "PeripheralCommand.h"

CPeripheralCommand::CPeripheralCommand(CDeviceView& view, LPCTSTR title)
    : m_view(view), m_doc(CDeviceView::GetDeviceDocument()), m_sheet(title, nullptr, 0) {}

Periph* CPeripheralCommand::Copy(int id) {
    Periph& p = m_copies[id];
    if (m_doc) m_doc->GetPeripheral(&p, id);
    return &p;
}

INT_PTR CPeripheralCommand::Run(std::initializer_list<int> store, bool restoreClocks) {
    int sysclk = ClockValue(0), external = ClockValue(3);
    INT_PTR result = m_sheet.DoModal();
    if (m_doc) {
        if (result == IDOK) {
            if (m_beforeStore) m_beforeStore();
            for (int id : store) m_doc->StorePeripheral(m_copies[id], id);
        } else if (restoreClocks) {
            m_doc->clocks[0] = sysclk;
            m_doc->clocks[3] = external;
        }
    }
    m_view.UpdateCodeWindow();
    return result;
}
