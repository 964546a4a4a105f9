/*
 * Lets the user pick a family and then one of its parts, both taken from a fixed table. Choosing a
 * family refills the part list and disables OK; choosing a part enables it. The result stays in
 * chosenFamily and chosenPart for the caller to read after DoModal returns IDOK. Opening an
 * existing project takes another path: the dialog hands the file to the application and ends as
 * cancelled.
 */
#include "NewProjectDlg.h"

#include "DeviceTables.h"
#include "SetwiseApp.h"

#include <map>

namespace {

using DeviceTables::Sequence;

// Appends the lists in argument order, without sorting or dropping duplicates.
std::vector<CString> Join(std::initializer_list<std::vector<CString>> lists) {
    std::vector<CString> out;
    for (const auto& l : lists) out.insert(out.end(), l.begin(), l.end());
    return out;
}

// Numbers 1 to 6 come in two variants, listed next to each other; 7 to 12 have a single one.
std::vector<CString> Lorvin() {
    std::vector<CString> out;
    for (const CString& n : Sequence("Lorvin", 1, 6)) {
        out.push_back(n + "-GU/IU");
        out.push_back(n + "-GM/IM");
    }
    for (const CString& n : Sequence("Lorvin", 7, 12)) out.push_back(n + "-GS/IS");
    return out;
}

// From 11 on, one entry names two numbers that lie 8 apart: 11 gives "Brisko11/19" and 18 gives
// "Brisko18/26".
std::vector<CString> Brisko() {
    std::vector<CString> out = Sequence("Brisko", 1, 10);
    for (int i = 11; i <= 18; ++i) out.push_back(FormatString("Brisko%d/%d", i, i + 8));
    return out;
}

// Row order is the order on screen. Family names must equal those in kFamilies of SetwiseApp.cpp,
// because BindFamily compares the text; the row order may differ, and Lorvin does stand elsewhere
// there. A family can list parts with another prefix, as Zorvan does.
const std::vector<std::pair<CString, std::vector<CString>>>& Table() {
    static const std::vector<std::pair<CString, std::vector<CString>>> table = {
        {"Solvek", Join({Sequence("Solvek", 1, 3), Sequence("Solvek", 6, 8), Sequence("Solvek", 11, 13),
                         Sequence("Solvek", 16, 20)})},
        {"Belvor", Sequence("Belvor", 1, 4)},
        {"Ostrel", Sequence("Ostrel", 1, 8)},
        {"Nalvor", Sequence("Nalvor", 1, 8)},
        {"Parvik", Sequence("Parvik", 1, 8)},
        {"Zorvan", Join({Sequence("Parvik", 11, 12), Sequence("Zorvan", 1, 2)})},
        {"Jastel", Sequence("Jastel", 2, 8)},
        {"Isvar", Sequence("Isvar", 1, 6)},
        {"Wendal", Sequence("Wendal", 1, 8)},
        {"Hennik", Sequence("Hennik", 1, 2)},
        {"Kovrin", Sequence("Kovrin", 1, 2)},
        {"Corvish", Sequence("Corvish", 1, 6)},
        {"Dravik", Sequence("Dravik", 1, 4)},
        {"Kelmar", Sequence("Kelmar", 1, 14)},
        {"Forsk", Sequence("Forsk", 1, 4)},
        {"Quenmar", Sequence("Quenmar", 1, 10)},
        {"Marrek", Sequence("Marrek", 1, 14)},
        {"Imbral", Sequence("Imbral", 1, 13)},
        {"Yelvik", Sequence("Yelvik", 1, 4)},
        {"Helvik", Sequence("Helvik", 1, 12)},
        {"Ulvric", Sequence("Ulvric", 1, 12)},
        {"Rivask", Sequence("Rivask", 1, 8)},
        {"Dunmar", Sequence("Dunmar", 1, 24)},
        {"Erwold", Sequence("Erwold", 1, 12)},
        {"Faskin", Sequence("Faskin", 1, 18)},
        {"Calvet", Sequence("Calvet", 1, 36)},
        {"Lorvin", Lorvin()},
        {"Abrel", Join({Sequence("Abrel", 1, 19), Sequence("Abrel", 24, 25)})},
        {"Brisko", Brisko()},
        {"Elvrin", Sequence("Elvrin", 1, 7)},
        {"Vantor", Sequence("Vantor", 1, 8)},
        {"Tarven", Join({Sequence("Tarven", 5, 8), Sequence("Tarven", 1, 4)})},
        {"Galmor", Join({Sequence("Galmor", 3, 4), Sequence("Galmor", 1, 2)})},
        {"Ambrek", Sequence("Ambrek", 1, 6)},
        {"Jorvek", Sequence("Jorvek", 1, 12)},
        {"Gorvan", Sequence("Gorvan", 1, 12)},
    };
    return table;
}

} // namespace

BEGIN_MESSAGE_MAP(CNewProjectDlg, CDialog)
ON_BN_CLICKED(1000, &CNewProjectDlg::OnOpenExisting)
ON_LBN_DBLCLK(1002, &CNewProjectDlg::OnPartDoubleClick)
ON_LBN_SELCHANGE(1001, &CNewProjectDlg::OnFamilyChanged)
ON_LBN_SELCHANGE(1002, &CNewProjectDlg::OnPartChanged)
END_MESSAGE_MAP()

const std::vector<CString>& CNewProjectDlg::Families() {
    static const std::vector<CString> families = [] {
        std::vector<CString> out;
        for (const auto& [family, parts] : Table()) out.push_back(family);
        return out;
    }();
    return families;
}

// Returns a copy of the list, or an empty one for a family that is not in the table.
std::vector<CString> CNewProjectDlg::PartsOf(const CString& family) {
    for (const auto& [name, parts] : Table())
        if (name == family) return parts;
    return {};
}

void CNewProjectDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, 1001, familyList);
    DDX_Control(dx, 1002, partList);
    DDX_Control(dx, IDOK, okButton);
}

BOOL CNewProjectDlg::OnInitDialog() {
    // The base call runs DoDataExchange, which attaches the list boxes, so it must come before
    // they are filled.
    CDialog::OnInitDialog();
    familyList.ResetContent();
    for (const CString& f : Families()) familyList.AddString(f);
    familyList.SetCurSel(0);
    // SetCurSel sends no LBN_SELCHANGE, so the parts of the first family are loaded by a direct
    // call.
    OnFamilyChanged();
    return TRUE;
}

void CNewProjectDlg::OnFamilyChanged() {
    int sel = familyList.GetCurSel();
    partList.ResetContent();
    if (sel >= 0) {
        familyList.GetText(sel, chosenFamily);
        for (const CString& p : PartsOf(chosenFamily)) partList.AddString(p);
    }
    // Refilling the list dropped the part selection, so OK waits for a new one.
    okButton.EnableWindow(FALSE);
}

void CNewProjectDlg::OnPartChanged() { okButton.EnableWindow(TRUE); }

void CNewProjectDlg::OnOK() {
    int sel = partList.GetCurSel();
    // With no part selected the dialog stays open.
    if (sel < 0) return;
    partList.GetText(sel, chosenPart);
    // Document templates are looked up by exact name with a trailing blank: "Brisko11/19" must
    // become "Brisko11/19 " or NewProject finds no template.
    chosenPart += " ";
    EndDialog(IDOK);
}

void CNewProjectDlg::OnPartDoubleClick() {
    if (partList.GetCurSel() >= 0) OnOK();
}

void CNewProjectDlg::OnOpenExisting() {
    CFileDialog d(TRUE, "tqn", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                  "Setwise Files (*.tqn)|*.tqn|All Files (*.*)|*.*|");
    if (d.DoModal() != IDOK) return;
    SetwiseApp()->OpenProjectFile(d.GetPathName());
    // IDCANCEL makes OnFileNew stop, so no new project is created beside the opened one.
    EndDialog(IDCANCEL);
}
