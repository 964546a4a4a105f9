// The Erwold SMBus and SPI0 pages on the serial engines.
#pragma once

#include "FamilyClass.h"
#include "SerialEngines.h"

namespace erwold {

FAMILY_CLASS(CSMBusPropPage, pages::CSmbusPage);

FAMILY_CLASS(CSPI0PropPage, pages::CSpiPage);

} // namespace erwold
