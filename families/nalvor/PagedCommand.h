// A Nalvor view command whose record gets its SFR page switches from the command on OK.
#pragma once

#include "PeripheralCommand.h"

namespace nalvor {

// The sheet `title` with `Page` on a copy of record `id`; `setup` hands the page its further
// copies. On OK `paging` rewrites the record's page switches, then the record is stored.
template <class Page, class Setup>
void RunPagedCommand(CDeviceView& view, const char* title, int id, void (*paging)(Periph&), Setup setup) {
    CPeripheralCommand command(view, title);
    Page page;
    page.periph = command.Copy(id);
    setup(command, page);
    command.AddPage(&page);
    command.BeforeStore([&] { paging(*page.periph); });
    command.Run({id});
}

} // namespace nalvor
