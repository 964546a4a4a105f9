// The Erwold CAN0 and LIN0 pages (the parts with CAN and LIN).
#pragma once

#include "Can0Page.h"
#include "FamilyClass.h"
#include "Lin0Page.h"

namespace erwold {

FAMILY_CLASS(CCAN0PropPage, pages::CCan0Page);
FAMILY_CLASS(CLIN0PropPage, pages::CLin0Page);

} // namespace erwold
