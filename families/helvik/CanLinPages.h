// The Helvik CAN0 and LIN0 pages.
#pragma once

#include "Can0Page.h"
#include "FamilyClass.h"
#include "Lin0Page.h"

namespace helvik {

FAMILY_CLASS(CCAN0PropPage, pages::CCan0Page);
FAMILY_CLASS(CLIN0PropPage, pages::CLin0Page);

} // namespace helvik
