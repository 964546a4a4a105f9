// The dialog templates of the 24-pin crossbar pages of the Abrel design (both resolutions), laid
// out once; a family supplies its control ids through the crossbar binding and these few more.
#pragma once

#include "CrossbarPage.h"

class CResourceModule;

namespace pages {

struct CrossbarDialogIds {
    UINT preview;
    UINT assignedBitmap = 23055, skippedBitmap = 23056;
    UINT firstRegionBitmap = 23020; // four bitmaps, (H, V) = (0,0), (1,0), (0,1), (1,1)
    UINT cp1Label;                  // the "CP1" label of the high-resolution dialog
    // The pin-function labels that the pages hide, in the high- and the low-resolution dialog.
    UINT hiresFunctionLabels[3];
    UINT loresFunctionLabels[3];
    // Texts of the labels above that the pages show (null: a placeholder for a hidden label);
    // a label with a text is as tall as its lines. Id 0: no label.
    const char* hiresFunctionTexts[3] = {};
    const char* loresFunctionTexts[3] = {};
};

// The legend and region bitmaps and both dialogs (b.dialogId, b.loresDialogId).
void AddCrossbarDialogs(CResourceModule& module, const CrossbarBinding& b, const CrossbarDialogIds& ids);

} // namespace pages
