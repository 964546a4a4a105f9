#include "SingleCrossbarSystem.h"

#include "Resources.h"

namespace pages {

void AddSingleCrossbarSystemTemplates(CResourceModule& module, const SingleCrossbarSystemBindings& b, UINT previewId) {
    module.AddDialog(SupplyFormTemplate(b.prefetch, previewId));
    module.AddDialog(ResetSourcesTemplate(b.resetSources, previewId));
    module.AddDialog(SupplyFormTemplate(b.vddMonitor, previewId));
    module.AddDialog(ReferenceControlTemplate(b.reference, previewId));
    module.AddDialog(SupplyFormTemplate(b.regulator, previewId));
    module.AddDialog(EmiTemplate(b.emi, previewId));
}

} // namespace pages
