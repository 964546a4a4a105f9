#include "ImportFixup.h"

#include "AbrelDocs.h"

namespace abrel {

void CImportFixup::Apply() { FixPinTable(kPortIO, kSPI); }

} // namespace abrel
