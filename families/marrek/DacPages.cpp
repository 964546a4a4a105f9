/*
 * Binds the shared current DAC page engine to this family's two converters. One binding per
 * converter feeds both its dialog template and its page class, and the DAC command opens the two
 * pages as one sheet on the kDACs record.
 */
#include "DacPages.h"

#include "Context.h"
#include "MarrekDocs.h"
#include "MarrekView.h"

namespace marrek {

using pages::CIdaPage;

namespace {

// IDA0CN at 0, IDA1CN at 1, the same control ids on both; both test P0.1 (P0SKIP, position 6).
const pages::IdaBinding kIda0 = {.dialogId = 24871, .name = "IDA0", .position = 0, .enable = 25052,
                                 .currentFirst = 25049, .updateFirst = 25041, .pinStatus = 25053,
                                 .configurePortIO = 25003, .updateLabel = "DAC output updates on:"};
// Besides the dialog, position and texts, only the pin status control differs from IDA0's: 25276
// here, 25053 there.
const pages::IdaBinding kIda1 = {.dialogId = 25187, .name = "IDA1", .position = 1, .enable = 25052,
                                 .currentFirst = 25049, .updateFirst = 25041, .pinStatus = 25276,
                                 .configurePortIO = 25003, .updateLabel = "DAC1 output updates on:"};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::IdaTemplate(kIda0, kPreview));
    module.AddDialog(pages::IdaTemplate(kIda1, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_MARREK_DAC,
     [](CDeviceView& view) { pages::RunIdaSheetOf<CIda0PropPage, CIda1PropPage>(view, kDACs); }},
    {Registry(), &AddTemplates},
};

} // namespace

// The class must get the binding its template was built from, or its control ids won't match the
// dialog.
IMPLEMENT_FAMILY_CLASS(CIda0PropPage, CIdaPage, kIda0, kContext)
IMPLEMENT_FAMILY_CLASS(CIda1PropPage, CIdaPage, kIda1, kContext)

} // namespace marrek
