/*
 * Measures a sample pin grid and stores the ratio of content size to control size, across and
 * down, in the application object. OnInitDialog drives it all: the base call binds the grid,
 * FillGrid writes the texts, StoreGridScale adds up columns and rows in pixels, and the sheet is
 * then told to close.
 */
#include "PreviewPropPage.h"

#include "Host.h"
#include "ScaledApp.h"

IMPLEMENT_DYNCREATE(CPreviewPropPage, CPropertyPage)

void CPreviewPropPage::DoDataExchange(CDataExchange* dx) {
    CPropertyPage::DoDataExchange(dx);
    DDX_Control(dx, 1011, grid);
}

BOOL CPreviewPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    FillGrid();
    StoreGridScale();
    // Posted rather than sent, so the sheet closes after its creation has finished and not in the
    // middle of it.
    if (CWnd* sheet = GetParent()) sheet->PostMessage(WM_CLOSE);
    return TRUE;
}

void CPreviewPropPage::FillGrid() {
    ClearPinGrid(grid);
    long cols = grid.GetCols(0);
    // Columns 1 to 8 are P0, 9 to 16 P1 and 17 to 20 P2; the row below restarts its pin number at
    // 0 with each port.
    for (long c = 1; c <= 20; ++c) grid.SetTextArray(c, c <= 8 ? "P0" : c <= 16 ? "P1" : "P2");
    grid.SetTextArray(cols, "Pin I/O");
    for (long c = 1; c <= 20; ++c) grid.SetTextArray(cols + c, FormatString("%ld", (c - 1) % 8));
    const char* signals[] = {"TX0", "RX0", "SCK",  "MISO",   "MOSI", "NSS",  "SDA",  "SCL",  "CP0", "CP0A", "CP1",
                             "CP1A", "SYSCLK", "CEX0", "CEX1", "CEX2", "CEX3", "CEX4", "ECI", "T0",   "T1"};
    // A cell's index is row * cols + column. With 21 columns the first signal goes to 2 * 21 = 42,
    // which is row 2, column 0.
    for (long r = 0; r < 21; ++r) grid.SetTextArray((r + 2) * cols, signals[r]);
    grid.SetRedraw(TRUE);
}

int CPreviewPropPage::TwipsToPixels(int twips, int vertical) {
    CHost& host = CHost::Current();
    int dpi = (vertical & 0xFFFF) ? host.LogicalDpiY() : host.LogicalDpiX();
    // An inch has 1440 twips. At 96 dpi, 1000 twips give 66, as the division drops the fraction.
    return twips * dpi / 1440;
}

double GridScale(unsigned contentPixels, unsigned controlPixels) {
    // A control size of 0, which StoreGridScale passes when there is no template item, gives the
    // neutral factor 1.0. Content 599 over control 300 gives 2.0.
    return controlPixels ? double(contentPixels + 1) / double(controlPixels) : 1.0;
}

void CPreviewPropPage::StoreGridScale() {
    unsigned w = 0, h = 0;
    for (long c = 0; c < grid.GetCols(0); ++c) w += unsigned(TwipsToPixels(int(grid.GetColWidth(c, 0)), 0));
    for (long r = 0; r < grid.GetRows(); ++r) h += unsigned(TwipsToPixels(int(grid.GetRowHeight(r)), 1));
    // The control's size in pixels, from its template size in dialog units.
    double dluX, dluY;
    CHost::Current().DialogUnitSize(GetTemplate(), dluX, dluY);
    const DlgItem* item = grid.m_hWnd ? grid.m_hWnd->item : nullptr;
    unsigned cw = item ? unsigned(item->cx * dluX) : 0, ch = item ? unsigned(item->cy * dluY) : 0;
    if (auto* app = dynamic_cast<CScaledApp*>(AfxGetApp())) {
        app->gridScaleX = GridScale(w, cw);
        app->gridScaleY = GridScale(h, ch);
    }
}
