/*
 * Runs a property sheet on private copies of peripherals, which Run writes back only when the
 * sheet is accepted.
 */
#include "PeripheralCommand.h"

CPeripheralCommand::CPeripheralCommand(CDeviceView& view, LPCTSTR title)
    : m_view(view), m_doc(CDeviceView::GetDeviceDocument()), m_sheet(title, nullptr, 0) {}

Periph* CPeripheralCommand::Copy(int id) {
    // Map entries do not move, so pointers handed to pages survive later Copy calls.
    Periph& p = m_copies[id];
    if (m_doc) m_doc->GetPeripheral(&p, id);
    return &p;
}

INT_PTR CPeripheralCommand::Run(std::initializer_list<int> store, bool restoreClocks) {
    const auto sheet = [this] { return m_sheet.DoModal(); };
    const auto stored = [&](const CDeviceDocument::ClockValues&) {
        if (m_beforeStore) m_beforeStore();
        // An id that never went through Copy would get an empty record here.
        for (int id : store) m_doc->StorePeripheral(m_copies[id], id);
    };
    INT_PTR result;
    if (!m_doc) {
        result = sheet();
    } else if (restoreClocks) {
        result = m_doc->RunKeepingClocks(sheet, stored);
    } else if ((result = sheet()) == IDOK) {
        stored(m_doc->Clocks());
    }
    m_view.UpdateCodeWindow();
    return result;
}
