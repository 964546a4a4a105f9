// The page that measures, once at start-up, how much larger a crossbar grid's content is than
// its control; property sheets are scaled by the two factors.
#pragma once

#include "MSHFlexGrid.h"
#include "RegisterPageHelper.h"
#include "afxdoc.h"

class CPreviewPropPage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNCREATE(CPreviewPropPage)
public:
    CPreviewPropPage() : CPropertyPage(1090) {}

    CMSHFlexGrid grid;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void FillGrid();
    void StoreGridScale();
    int TwipsToPixels(int twips, int vertical);
};

// The measured factor: (content + 1) / control size, in double precision.
double GridScale(unsigned contentPixels, unsigned controlPixels);
