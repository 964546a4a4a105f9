#pragma once

#include "Resources.h"

// The main program's resources, registered on first use.
CResourceModule& AppResources();
