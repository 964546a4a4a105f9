#include "ImportFixup.h"

#include "AbrelDocs.h"

namespace abrel {

void CImportFixup::Apply() {
    if (!m_doc) return;
    Periph portIO, spi;
    m_doc->GetPeripheral(&portIO, kPortIO);
    m_doc->GetPeripheral(&spi, kSPI);
    UpdatePinTable(portIO, spi);
    m_doc->SetPeripheral(&portIO, kPortIO);
}

} // namespace abrel
