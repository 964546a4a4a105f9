// The six Dunmar crossbar dialogs hold exactly the controls their pages bind, each once and
// inside the decoder group; the high-resolution dialogs have no two controls on top of each
// other, and every pin button stands in its own column, left to right in pin order.
#include "CrossbarDialogCheck.h"
#include "DunmarView.h"
#include "Resources.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace dlgcheck;

const Ids kSignalBoxes = Join({Range(19495, 19511), {19612, 19608}});

struct Case {
    UINT dialog;
    int cx, cy, gridRows, gridCols;
    bool lores;
    Ids skip, mode, output;
};

const Case kCases[] = {
    {19631, 430, 402, 28, 19, false, Range(19512, 19529), Range(19544, 19561), Range(19576, 19593)},
    {19632, 371, 290, 15, 11, true, Join({Range(19512, 19519), {19637, 19638, 19643, 19644}, Range(19522, 19529)}),
     Join({Range(19544, 19551), {19633, 19634, 19639, 19640}, Range(19554, 19561)}),
     Join({Range(19576, 19583), {19635, 19636, 19641, 19642}, Range(19586, 19593)})},
    {19494, 531, 402, 28, 26, false, Range(19512, 19536), Range(19544, 19568), Range(19576, 19600)},
    {19619, 371, 290, 15, 14, true, Join({Range(19512, 19523), {19458, 19461}, Range(19525, 19536)}),
     Join({Range(19544, 19555), {19456, 19459}, Range(19557, 19568)}),
     Join({Range(19576, 19587), {19457, 19460}, Range(19589, 19600)})},
    {19629, 538, 405, 28, 34, false, Range(19512, 19543), Range(19544, 19575), Join({Range(19576, 19607), {19622}})},
    {19628, 378, 290, 15, 18, true, Join({Range(19512, 19527), {19627, 19625}, Range(19529, 19543)}),
     Join({Range(19544, 19559), {19621, 19623}, Range(19561, 19575)}),
     Join({Range(19576, 19591), {19626, 19624}, Range(19593, 19607), {19622}})},
};

TEST(DunmarCrossbarTemplates, EveryBoundControlOnceInsideItsGroup) {
    CResourceModule module("dunmar-test");
    dunmar::Registry().AddTemplates(module);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.dialog);
        const DlgTemplate* t = module.FindDialog(c.dialog);
        ASSERT_NE(t, nullptr);
        Ids want = Join({kSignalBoxes, c.skip, c.mode, c.output, {19609, 19610, 19611, 19141}});
        if (c.lores) want = Join({want, {19613, 19614}, Range(19615, 19618)});
        std::multimap<UINT, const DlgItem*> found;
        CheckCrossbarDialog(*t, {c.cx, c.cy, c.gridRows, c.gridCols, c.lores, want, c.mode, c.output, 19609, 19141},
                            found);
    }
}

} // namespace
