#include "mmc/860/print_850.h"
#include "print/print_context.h"
#include <map>
#include <variant>

namespace q40::print850 {

using namespace print830;

namespace {

using Registered = std::variant<Layout, Procedure>;

std::map<int, Registered>& registry()
{
    static std::map<int, Registered> registered;
    return registered;
}

} // namespace

void RegisterPrintLayoutFrom850(int mmc, Layout layout)
{
    registry()[mmc] = std::move(layout);
}

void RegisterPrintProcedureFrom850(int mmc, Procedure procedure)
{
    registry()[mmc] = std::move(procedure);
}

void ClearPrintLayoutsFrom850()
{
    registry().clear();
}

Layout SipPhonePortLayout()
{
    return Block{.rowPrefix = Join({Lit(QStringLiteral("(")), Right(V(1), 4), Lit(QStringLiteral(") "))}),
                 .cols = Cols::All,
                 .item = Fill(Join({Fill(TCol(), 14), Lit(QStringLiteral(": ")), VCol()}), 40),
                 .perLine = 2,
                 .continuation = QString(7, QLatin1Char(' '))};
}

} // namespace q40::print850

namespace q40 {

void PrintDataOfMmc_850(print::PrintContext& p, int mmc)
{
    p.startLayout();
    const auto& registered = print850::registry();
    const auto it = registered.find(mmc);
    if (it == registered.end())
        return;
    if (const auto* layout = std::get_if<print830::Layout>(&it->second))
        print830::PrintLayout830(p, mmc, *layout);
    else
        std::get<print850::Procedure>(it->second)(p, mmc);
}

} // namespace q40
