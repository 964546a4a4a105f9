// The pages of the "Programmable Counter Array" sheet (PCA0 and the capture/compare modules, module
// 5 doubling as the watchdog, module 2 taking its boxes over on three-module parts) and the PCA
// calculators, on the shared PCA engine.
#pragma once

#include "FamilyClass.h"
#include "PcaSheet.h"

namespace abrel {

void AddPcaTemplates(CResourceModule& module);
// The "Programmable Counter Array" sheet of the command's part: three module pages on the
// three-module parts, six on the others.
void RunPcaSheet(CPeripheralCommand& command);
// The watchdog's state from an imported PCA0MD, its enable and lock bits out of the value.
void ApplyImportedPca(CDeviceDocument& doc);
// The watchdog's lines and marks of a project opened from a file, as the pages derive them.
void ApplyOpenedPca(CDeviceDocument& doc);

// The record rules and arithmetic on this family's six-module record (watchdog in PCA0CPL5).
namespace pca {

using namespace pages::pca;

enum : int { kPca0cpm5 = 7, kPca0cpl5 = 21, kRegisterCount = 23 };
extern const Record kRecord;

inline Watchdog WatchdogState(const Periph* p) { return pages::pca::WatchdogState(kRecord, p); }
inline void SetWatchdogState(Periph* p, Watchdog s) { pages::pca::SetWatchdogState(kRecord, p, s); }
inline void ApplyWatchdogEmitRule(Periph* p) { pages::pca::ApplyWatchdogEmitRule(kRecord, p); }
inline void ResetPca(Periph* p) { pages::pca::ResetPca(kRecord, p); }
inline void RestoreCycleLength(Periph* p) { pages::pca::RestoreCycleLength(kRecord, p); }
inline void UpdateArselCode(Periph* p) { pages::pca::UpdateArselCode(kRecord, p); }

} // namespace pca

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

FAMILY_CLASS(CPCA0PropPage, CPcaCounterPage);

#define ABREL_PCA_MODULES(X) X(0) X(1) X(2) X(3) X(4) X(5)
#define ABREL_PCA_MODULE_PAGE(n)                                                                                       \
    class CPCA0Module##n##PropPage : public CPcaModulePage {                                                            \
        DECLARE_DYNCREATE(CPCA0Module##n##PropPage)                                                                    \
    public:                                                                                                            \
        CPCA0Module##n##PropPage();                                                                                    \
    };
ABREL_PCA_MODULES(ABREL_PCA_MODULE_PAGE)
#undef ABREL_PCA_MODULE_PAGE

} // namespace abrel
