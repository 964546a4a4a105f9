// The Kelmar system pages: prefetch engine, reset sources with the VDD monitor, reference control,
// voltage regulator and EMI0.
#pragma once

#include "EmiPage.h"
#include "FamilyClass.h"
#include "ReferenceControlPage.h"
#include "ResetSourcesPage.h"
#include "SupplyFormPage.h"

namespace kelmar {

using pages::CEmiPage;
using pages::CReferenceControlPage;
using pages::CResetSourcesPage;
using pages::CSupplyFormPage;

FAMILY_CLASS(CPrefetchPropPage, CSupplyFormPage);

FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage);

FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage);

FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage);

FAMILY_CLASS(CVoltageRegPropPage, CSupplyFormPage);

FAMILY_CLASS(CEmi0PropPage, CEmiPage);

// The "Voltage Reference" sheet on a reference copy with the caller's port I/O copy; OK stores
// the reference.
INT_PTR RunReferenceControl(Periph* reference, Periph* portIO);

} // namespace kelmar
