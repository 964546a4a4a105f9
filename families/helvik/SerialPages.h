// The Helvik SMBus and SPI0 pages on the serial engines.
#pragma once

#include "FamilyClass.h"
#include "SerialEngines.h"

namespace helvik {

FAMILY_CLASS(CSMBusPropPage, pages::CSmbusPage);

FAMILY_CLASS(CSpi0PropPage, pages::CSpiPage);

} // namespace helvik
