// The grid control is part of this program: it registers itself under the identifier that
// start-up looks for.
#include "Host.h"

namespace {
struct GridRegistration {
    GridRegistration() { AfxRegisterComponent("MSHierarchicalFlexGridLib.MSHFlexGrid.6"); }
} registration;
} // namespace
