/*
 * Gives an MMC description one printable object, whether its print is a declared layout or a
 * procedure. OwnPrint wraps either form in a shared, immutable object tagged PrintGroup::Mmc850.
 * PrintDataOfMmc_850 later looks an MMC's layout up under that same tag and lets it print itself.
 */
#include "mmc/860/print_850.h"
#include "mmcapi/mmc_registry.h"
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

namespace {

class Print850Layout final : public MmcPrintLayout {
public:
    explicit Print850Layout(print850::Print print) : print_(std::move(print)) {}
    PrintGroup frame() const override { return PrintGroup::Mmc850; }
    void print(print::PrintContext& p, int mmc) const override
    {
        // The variant has two alternatives, so once Layout is ruled out std::get finds a
        // Procedure; an empty std::function there would throw std::bad_function_call.
        if (const auto* layout = std::get_if<print830::Layout>(&print_))
            print830::PrintLayout830(p, mmc, *layout);
        else
            std::get<print850::Procedure>(print_)(p, mmc);
    }

private:
    print850::Print print_;
};

} // namespace

MmcPrintLayoutPtr OwnPrint(print850::Print print)
{
    return std::make_shared<const Print850Layout>(std::move(print));
}

void PrintDataOfMmc_850(print::PrintContext& p, int mmc)
{
    p.startLayout();
    if (const MmcPrintLayout* layout = OwnPrintLayout(mmc, PrintGroup::Mmc850))
        layout->print(p, mmc);
}

} // namespace q40
