// The Jorvek SPI0 and SPI1 pages on the serial engines, both on the one SPI record, whose
// registers interleave the two interfaces.
#pragma once

#include "FamilyClass.h"
#include "SerialEngines.h"

namespace jorvek {

FAMILY_CLASS(CSPI0PropPage, pages::CSpiPage);

FAMILY_CLASS(CSPI1PropPage, pages::CSpiPage);

} // namespace jorvek
