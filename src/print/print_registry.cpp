/*
 * Keeps one table from MMC group to layout function, filled by registration and searched when a
 * document is built.
 */
#include "print/print_registry.h"
#include <map>

namespace q40 {

namespace {

std::map<PrintGroup, PrintLayout>& layouts()
{
    // Built on first use, so a registration made from another file's static initializer finds the
    // table ready.
    static std::map<PrintGroup, PrintLayout> table;
    return table;
}

} // namespace

PrintGroup PrintGroupOf(int mmc)
{
    return GroupOfMmc(mmc).print;
}

void RegisterPrintLayout(PrintGroup group, PrintLayout layout)
{
    layouts()[group] = layout;
}

PrintLayout FindPrintLayout(PrintGroup group)
{
    const auto& table = layouts();
    const auto it = table.find(group);
    return it == table.end() ? nullptr : it->second;
}

} // namespace q40
