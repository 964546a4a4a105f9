// The document of one part: device id, clocks, device data and an XML import's register values.
#pragma once

#include "DeviceData.h"
#include "ImportedSFR.h"
#include "afxdoc.h"

#include <vector>

class CDeviceDocument : public CDocument {
    DECLARE_DYNCREATE(CDeviceDocument)
public:
    CDeviceDocument();
    ~CDeviceDocument() override;

    int deviceId = 0;
    int clocks[5] = {};
    CDeviceData deviceData;
    std::vector<ImportedSFR>* importedSFRs = nullptr; // owned

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR path) override;
    void Serialize(CArchive& ar) override;
    virtual void InitializePeripherals() {}

    // Copies the peripheral with this id out (an absent id is inserted empty first).
    void GetPeripheral(Periph* out, int id);
    // Stores a peripheral under this id, every field included.
    void SetPeripheral(const Periph* in, int id);
    void ApplyImportedSFRs();

    void OnSaveProject();
    void OnSaveProjectAs();
    // Closing a changed document asks first; Yes saves as Save Project does.
    BOOL DoFileSave() override;

    // The generated initialisation file of the current data.
    CString GenerateCode() const;

private:
    bool SaveTo(const CString& path);
    DECLARE_MESSAGE_MAP()
};
