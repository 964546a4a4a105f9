// The system pages of the single-crossbar families (Imbral, Kelmar): prefetch engine, reset sources
// with the VDD monitor on a page of its own, reference control, voltage regulator and EMI0, on the
// records of CrossbarLineIds.h. The prefetch and reset pages share one layout and one set of ids;
// the others come as the family's bindings.
#pragma once

#include "CrossbarLineIds.h"
#include "EmiPage.h"
#include "FamilyClass.h"
#include "PrefetchPage.h"
#include "ReferenceControlPage.h"
#include "Registry.h"
#include "ResetSourcesPage.h"
#include "SupplyFormPage.h"

namespace pages {

constexpr SupplyFormBinding SingleCrossbarPrefetch() { return PrefetchForm(20576, 20714, 20836, 20837); }

// Comparator 0, the missing clock detector, the VDD monitor and the USB resets (hidden on the parts
// `variants` names).
constexpr ResetSourcesBinding SingleCrossbarResetSources(std::span<const PartVariant> variants = {}) {
    return {.dialogId = 20580,
            .cx = 221,
            .cy = 215,
            .compReset = 20624,
            .compStatus = 20661,
            .configureComparator = 20660,
            .vddMonitor = 0,
            .vddReset = 20627,
            .missingClock = 20626,
            .usbReset = 20629,
            .usbResetGroup = 21120,
            .variants = variants};
}

// The monitor's wait after VDM0CN uses the loop variable the box declares.
constexpr SupplyFormBinding SingleCrossbarVddMonitor() {
    return {.dialogId = 20581,
            .caption = "Power-Fail Reset/VDD Monitor",
            .reg = 0,
            .box = 20628,
            .boxGroup = "VDD Monitor",
            .boxText = "Enable VDD Monitor",
            .boxMask = 0x80,
            .off = 0,
            .on = 0,
            .radioGroup = nullptr,
            .offText = nullptr,
            .onText = nullptr,
            .radioMask = 0,
            .clearReg = 1,
            .clearMask = 0x02,
            .resetReg = 1,
            .compResetReg = 1,
            .boxPrefix = "    int i = 0;\r\n"};
}

// EMI0: the four modes from `modeFirst`, the four timing lists from `firstList`, the multiplexed
// and non-multiplexed radios from `multiplexed` (consecutive ids); bit 4 alone follows the
// multiplex choice; the hold list says "SYCLK".
constexpr EmiBinding SingleCrossbarEmi(UINT dialogId, UINT modeFirst, UINT firstList, UINT multiplexed) {
    return {.dialogId = dialogId,
            .caption = "EMI0",
            .modeGroup = "EMI Mode",
            .modeFirst = modeFirst,
            .aleWidth = firstList,
            .addressSetup = firstList + 1,
            .wrRdWidth = firstList + 2,
            .addressHold = firstList + 3,
            .setupLabel = "EMI Address Setup Time:",
            .holdLabel = "EMI Address Hold Time:",
            .holdClock = "SYCLK",
            .cx = 296,
            .cy = 262,
            .multiplexed = multiplexed,
            .nonMultiplexed = multiplexed + 1,
            .multiplexSetsBitOnly = true,
            .multiplexCaption = "EMI Multiplex Mode"};
}

// The family's page classes under their own names (in the family's namespace).
#define SINGLE_CROSSBAR_SYSTEM_CLASSES                                                                          \
    using pages::CEmiPage;                                                                                      \
    using pages::CReferenceControlPage;                                                                         \
    using pages::CResetSourcesPage;                                                                             \
    using pages::CSupplyFormPage;                                                                               \
    FAMILY_CLASS(CPrefetchPropPage, CSupplyFormPage);                                                           \
    FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage);                                                     \
    FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage);                                                        \
    FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage);                                                   \
    FAMILY_CLASS(CVoltageRegPropPage, CSupplyFormPage);                                                         \
    FAMILY_CLASS(CEmi0PropPage, CEmiPage)

#define IMPLEMENT_SINGLE_CROSSBAR_SYSTEM_CLASSES(prefetch, resetSources, vddMonitor, reference, regulator, emi, context) \
    IMPLEMENT_FAMILY_CLASS(CPrefetchPropPage, CSupplyFormPage, prefetch, context)                               \
    IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, resetSources, context)                     \
    IMPLEMENT_FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage, vddMonitor, context)                          \
    IMPLEMENT_FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage, reference, context)                      \
    IMPLEMENT_FAMILY_CLASS(CVoltageRegPropPage, CSupplyFormPage, regulator, context)                            \
    IMPLEMENT_FAMILY_CLASS(CEmi0PropPage, CEmiPage, emi, context)

struct SingleCrossbarSystemBindings {
    const SupplyFormBinding& prefetch;
    const ResetSourcesBinding& resetSources;
    const SupplyFormBinding& vddMonitor;
    const ReferenceControlBinding& reference;
    const SupplyFormBinding& regulator;
    const EmiBinding& emi;
};

void AddSingleCrossbarSystemTemplates(CResourceModule& module, const SingleCrossbarSystemBindings& b, UINT previewId);

// The view commands and the reference opener on the family's page classes.
template <class Prefetch, class Reset, class Monitor, class Reference, class Emi>
struct SingleCrossbarSystem {
    static void RunPrefetch(CDeviceView& view) {
        RunSupplyFormCommand<Prefetch>(view, "Prefetch Engine", crossbarline::kPrefetch);
    }
    // Both reset pages work on one reset sources copy; OK stores it and then the comparator
    // reset source, which takes the comparator reset bit.
    static void RunResetSources(CDeviceView& view) {
        RunResetSourcesWithMonitorCommand<Reset, Monitor>(view, crossbarline::kResetSources, crossbarline::kComparators,
                                                          crossbarline::kCompResetSource);
    }
    static void RunVoltageReference(CDeviceView& view) {
        RunReferenceControlCommand<Reference>(view, crossbarline::kVoltageRef, crossbarline::kPortIO);
    }
    static void RunEmi(CDeviceView& view) {
        Emi page;
        RunEmiSheet(view, page, crossbarline::kEMI, "EMI");
    }
    // The "Voltage Reference" sheet on a reference copy with the caller's port I/O copy.
    static INT_PTR RunReferenceControl(Periph* reference, Periph* portIO) {
        Reference page;
        return RunReferenceControlSheet(page, reference, portIO, crossbarline::kVoltageRef);
    }

    // The family's command ids of the four commands above.
    struct CommandIds {
        UINT prefetch, resetSources, voltageReference, emi;
    };
    // Registers the four commands at load time.
    struct Entries {
        Entries(PageRegistry& r, const CommandIds& ids)
            : prefetch(r, ids.prefetch, &RunPrefetch), resetSources(r, ids.resetSources, &RunResetSources),
              voltageReference(r, ids.voltageReference, &RunVoltageReference), emi(r, ids.emi, &RunEmi) {}
        PageRegistry::Entry prefetch, resetSources, voltageReference, emi;
    };
};

} // namespace pages
