// The document of one part: device id, clocks, device data and an XML import's register values.
#pragma once

#include "DeviceData.h"
#include "ImportedSFR.h"
#include "afxdoc.h"

#include <array>
#include <functional>
#include <initializer_list>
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
    // Stores a peripheral as a sheet's OK does: a record that differs from the one held under this
    // id marks the document modified, an equal one leaves the flag as it was. Records that write
    // no code, before or after, are equal when their registers are (their texts aside).
    void StorePeripheral(const Periph& in, int id);
    using ClockValues = std::array<int, 5>;
    ClockValues Clocks() const;
    // Marks the document modified when a clock differs from `before`.
    void NoteClockChanges(const ClockValues& before);
    // Runs a sheet that may change the clocks (an Oscillators sheet or one that opens it): on IDOK
    // `stored` runs, handed the clocks as they were before; any other end puts SYSCLK and the
    // external oscillator frequency back.
    INT_PTR RunKeepingClocks(const std::function<INT_PTR()>& run,
                             const std::function<void(const ClockValues& before)>& stored);
    void ApplyImportedSFRs();
    // Whether the import gave a value to a register of `p` (by name).
    bool ReceivedImport(const Periph& p) const;
    // Each record of these ids that received an imported value gets the page switch lines
    // its page's paging rule gives it.
    struct ImportPaging {
        int id;
        void (*rule)(Periph&);
    };
    void PageImportedRecords(std::initializer_list<ImportPaging> rules);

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
