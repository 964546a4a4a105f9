// The base of every family's part documents: a new document takes the part's device id, the
// include line, its C header name and C format, then builds its register tables.
#pragma once

#include "DeviceDocument.h"
#include "RegisterTable.h"

class CPartDocument : public CDeviceDocument {
    DECLARE_DYNAMIC(CPartDocument)
public:
    CPartDocument(int partDeviceId, const char* cHeaderName) : m_partId(partDeviceId), m_header(cHeaderName) {}

    BOOL OnNewDocument() override;

    int PartDeviceId() const { return m_partId; }

protected:
    // Empties the peripheral map and puts the five clocks back to their defaults.
    void ClearPeripherals();
    // Adds a peripheral; an id already present keeps its entry.
    void Insert(Periph p) { deviceData.periphs.emplace(p.id, std::move(p)); }
    // Peripheral `resetId` and, with one more RSTSRC (of index `extraIndex`), `compResetId`; the
    // first register (VDM0CN) is followed by the VDD monitor's wait when `vddWait` is set.
    void InsertResetSources(std::vector<RegDef> regs, int resetId, int compResetId, int extraIndex,
                            bool vddWait = true);

private:
    int m_partId;
    const char* m_header;
};
