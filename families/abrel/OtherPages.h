// Single-page peripherals of the Abrel and Brisko parts: the external memory interface, the DC-DC
// converters, the DMA controller, the AES engine and the encoder. Each page edits only the copy of
// its own peripheral that the view hands it.
#pragma once

#include "DcdcConverterPage.h"
#include "DeviceData.h"
#include "EmiPage.h"
#include "FamilyClass.h"
#include "RegisterPageHelper.h"
#include "afxwin.h"

namespace abrel {

void AddOtherPageTemplates(CResourceModule& module);

// Puts one switch to `pageName` before the first emitted register of positions first..last and
// one switch back to the legacy page after the last; every other page-switch text of the range is
// emptied. Nothing is placed when no register of the range differs from its reset value.
void PlacePageSwitches(Periph& periph, int first, int last, const char* pageName);

// The DMA record's registers between one switch to the DMA page and one back.
void UpdateDmaPaging(Periph& dma);

// Memory mode (EMI0CF bits 3-2) and the multiplexed-bus timing fields of EMI0CF and EMI0TC.
FAMILY_CLASS(CEMI0PropPage, pages::CEmiPage);

// The converter of Abrel01 to Abrel08: DC0CN and DC0CF.
FAMILY_CLASS(CDCDCConverterPropPage, pages::CDcdcConverterPage);

// The buck converter of the Brisko parts: DC0CN, DC0CF, DC0MD (DC0RDY has no control), on the
// DPPE page.
class CDCDCBuckConverterPropPage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNCREATE(CDCDCBuckConverterPropPage)
public:
    CDCDCBuckConverterPropPage();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    void UpdateControls();
    void UpdateSfrPaging();
    void OnRadio(UINT id);
    void OnSelchangeList(UINT id);
    void OnResetDefaults();
    DECLARE_MESSAGE_MAP()
};

// One DMA channel, the one DMA0SEL selects, with its settings, on the DMA0 page.
class CDMAPropPage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNCREATE(CDMAPropPage)
public:
    CDMAPropPage();

    int selectedChannel = 0;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    void UpdateControls();
    void UpdateChannelEnable();
    void UpdateSfrPaging();
    void OnSelchangeChannel();
    void OnEnableChannel();
    void OnCheckBox(UINT id);
    void OnSelchangePeripheral();
    void OnChangeHexValue(UINT id);
    void OnChangeLimitedHexValue(UINT id);
    void OnResetDefaults();

private:
    void Refresh();
    DECLARE_MESSAGE_MAP()
};

// Enable, direction, key size and data selection of the AES engine, on the AES0 page.
class CAESPropPage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNCREATE(CAESPropPage)
public:
    CAESPropPage();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    void UpdateControls();
    void UpdateSfrPaging();
    void OnEnableAES();
    void OnDecryption();
    void OnEncryption();
    void OnSelchangeKeySize();
    void OnSelchangeDataSelect();
    void OnEnableXorInput();
    void OnResetDefaults();

private:
    void Refresh();
    DECLARE_MESSAGE_MAP()
};

// DMA mode, big-endian DMA and the coding (Manchester or three-out-of-six) of ENC0CN.
class CEndoderPropertyPage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNCREATE(CEndoderPropertyPage)
public:
    CEndoderPropertyPage();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    void UpdateControls();
    void OnEnableDmaMode();
    void OnBigEndianDma();
    void OnManchester();
    void OnThreeOutOfSix();
    void OnResetDefaults();
    DECLARE_MESSAGE_MAP()
};

} // namespace abrel
