#include "print/print_registry.h"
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

bool inRange(int mmc, int first, int last)
{
    return mmc >= first && mmc <= last;
}

} // namespace

PrintGroup PrintGroupOf(int mmc)
{
    if (inRange(mmc, 100, 109))
        return PrintGroup::Mmc100;
    if (inRange(mmc, 110, 199))
        return PrintGroup::Mmc110;
    if (inRange(mmc, 200, 299))
        return PrintGroup::Mmc200;
    if (inRange(mmc, 300, 399) || mmc == 433)
        return PrintGroup::Mmc300;
    if (inRange(mmc, 400, 499) || mmc == 4251)
        return PrintGroup::Mmc400;
    if (inRange(mmc, 500, 599))
        return PrintGroup::Mmc500;
    if (inRange(mmc, 600, 699))
        return PrintGroup::Mmc600;
    if (inRange(mmc, 700, 719) || mmc == 7091 || mmc == 7092)
        return PrintGroup::Mmc700;
    if (inRange(mmc, 720, 739))
        return PrintGroup::Mmc720;
    if (inRange(mmc, 740, 799))
        return PrintGroup::Mmc740;
    if (inRange(mmc, 800, 829) || mmc == 8051)
        return PrintGroup::Mmc800;
    if (inRange(mmc, 830, 849))
        return PrintGroup::Mmc830;
    return PrintGroup::Mmc850;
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
