#include "mmc/860/print_850.h"
#include "mmc/common/mmc_registry.h"
#include "print/print_context.h"

namespace q40::print850 {

using namespace print830;

Print SipPhonePortPrint()
{
    return Layout{Block{.rowPrefix = Join({Lit(QStringLiteral("(")), Right(V(1), 4), Lit(QStringLiteral(") "))}),
                        .cols = Cols::All,
                        .item = Fill(Join({Fill(TCol(), 14), Lit(QStringLiteral(": ")), VCol()}), 40),
                        .perLine = 2,
                        .continuation = QString(7, QLatin1Char(' '))}};
}

} // namespace q40::print850

namespace q40 {

void PrintDataOfMmc_850(print::PrintContext& p, int mmc)
{
    p.startLayout();
    const MmcProcs* procs = FindMmc(mmc);
    const auto* print = procs ? std::any_cast<print850::Print>(&procs->printLayout) : nullptr;
    if (!print)
        return;
    if (const auto* layout = std::get_if<print830::Layout>(print))
        print830::PrintLayout830(p, mmc, *layout);
    else
        std::get<print850::Procedure> (*print)(p, mmc);
}

} // namespace q40
