#include "print/print_registry.h"
#include "mmc/mmc_groups.h"
#include <map>

namespace q40 {

namespace {

std::map<PrintGroup, PrintLayout>& layouts()
{
    static std::map<PrintGroup, PrintLayout> table;
    return table;
}

void ensureBuiltIns()
{
    static bool done = false;
    if (!done) {
        // Set first: the registrations come back through RegisterPrintLayout.
        done = true;
        RegisterBuiltInPrintLayouts();
    }
}

} // namespace

PrintGroup PrintGroupOf(int mmc)
{
    return GroupOfMmc(mmc).print;
}

void RegisterPrintLayout(PrintGroup group, PrintLayout layout)
{
    ensureBuiltIns();
    layouts()[group] = layout;
}

PrintLayout FindPrintLayout(PrintGroup group)
{
    ensureBuiltIns();
    const auto& table = layouts();
    const auto it = table.find(group);
    return it == table.end() ? nullptr : it->second;
}

} // namespace q40
