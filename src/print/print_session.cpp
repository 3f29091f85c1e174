/*
 * Turns a live sheet into a preview document in three steps: the sheet's state is captured, its
 * grid is copied, and the lines are built from these two copies. A rebuild does not go back to the
 * sheet window, so changes made to the copied grid in between are what the layout reads.
 */
#include "print/print_session.h"
#include "platform/clock.h"
#include "platform/vb/runtime.h"
#include "print/print_context.h"
#include "print/print_registry.h"
#include <QLocale>
#include <QtDebug>
#include <exception>

namespace q40 {

void PrintSession::load(SheetSurface& sheet, const QString& caption)
{
    // The captured number chooses the source grid on the next line, so the capture has to come
    // first.
    sheet_ = PrintSheet::from(sheet, caption);
    CopyPrintGrid(PrintSourceGrid(sheet, sheet_.mmc), grdPrint_);
    PrintForEachMMC(sheet_.mmc);
}

QString PrintSession::HeaderText(const PrintSheet& sheet)
{
    if (!sheet.tenantVisible)
        return sheet.caption;
    // Caption "Timers", label "Tenant: " and text " 1" give "Timers|| Tenant:1": the trimming also
    // removes the space between label and value.
    return sheet.caption + QStringLiteral("|| ") + vb::Trim(sheet.tenantLabel) + vb::Trim(sheet.tenantText);
}

QString PrintSession::FooterText(const QDate& date)
{
    return QLocale().toString(date, QStringLiteral("dd-MMM-yy")) + QStringLiteral("|| Page %d ");
}

void PrintSession::PrintForEachMMC(int mmc)
{
    document_.setHeader(HeaderText(sheet_));
    document_.setFooter(FooterText(CurrentDate()));
    document_.startDoc();
    // Cleared for each build, or a failure of the previous one would still be reported.
    layoutError_.clear();
    if (const PrintLayout layout = FindPrintLayout(PrintGroupOf(mmc))) {
        print::PrintContext context(grdPrint_, sheet_, document_);
        context.startLayout();
        try {
            layout(context, mmc);
        } catch (const std::exception& e) {
            // The preview shows what was built; the window stays usable.
            layoutError_ = QString::fromLocal8Bit(e.what());
            qWarning("Print layout of MMC %d stopped: %s", mmc, e.what());
        }
    }
    document_.endDoc();
}

} // namespace q40
