/*
 * Binds the reset sources, VDD monitor and voltage regulator pages to their dialogs and registers
 * their commands, templates and rules. The first two pages share one sheet, while the regulator
 * has a command of its own. The monitor and the regulator run on the same form engine and differ
 * only in their tables.
 */
#include "ResetPages.h"

#include "Context.h"
#include "HelvikDocs.h"
#include "HelvikView.h"

namespace helvik {

using pages::CResetSourcesPage;
using pages::CSupplyFormPage;

namespace {

// vddMonitor is 0 where its neighbours hold control ids; the monitor has a separate page in this
// sheet, bound to kVddMonitorBinding.
const pages::ResetSourcesBinding kResetSourcesBinding = {
    .dialogId = 14202,
    .cx = 221,
    .cy = 175,
    .compReset = 14209,
    .compStatus = 14218,
    .configureComparator = 14217,
    .vddMonitor = 0,
    .vddReset = 14214,
    .missingClock = 14212,
};

// The VDD monitor and regulator pages keep the Dunmar control ids on the Helvik dialogs.
const pages::SupplyFormBinding kVddMonitorBinding = pages::VddMonitorForm(14203, 19271, 19183, 19184);

const pages::SupplyFormBinding kVoltageRegulatorBinding = pages::RegulatorForm(14220, 19204, 19205, 19206);

// Both pages work on one reset sources copy; OK stores it and then the comparator reset source.
void RunResetSources(CDeviceView& view) {
    // RSTSRC occurs in both the reset sources and the comparator reset source tables, so storing
    // just one of them after an edit would let the two disagree.
    pages::RunResetSourcesWithMonitorCommand<CResetSourcesPropPage, CResetVDDMonPropPage>(
        view, kResetSources, kComparators, kCompResetSource);
}

void RunVoltageRegulator(CDeviceView& view) {
    pages::RunSupplyFormCommand<CVoltageRegPropPage>(view, "Voltage Regulator", kVoltageReg);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ResetSourcesTemplate(kResetSourcesBinding, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kVddMonitorBinding, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kVoltageRegulatorBinding, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_HELVIK_RESET_SOURCES, &RunResetSources},
    {Registry(), ID_HELVIK_VOLTAGE_REGULATOR, &RunVoltageRegulator},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, kResetSources, kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, kCompResetSource>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage, kVddMonitorBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageRegPropPage, CSupplyFormPage, kVoltageRegulatorBinding, kContext)

} // namespace helvik
