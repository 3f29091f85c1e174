/*
 * Builds the paths of the help pages from the current language and an MMC number, without checking
 * that the pages exist.
 */
#include "shell/help_pages.h"
#include "core/globals.h"
#include "platform/paths.h"

namespace q40 {

namespace {
constexpr int kKorean = 1;

QString setFolder() { return paths::helpDir() + QLatin1Char('/') + HelpSetName(); }
} // namespace

QString HelpSetName()
{
    return gLangIndex == kKorean ? QStringLiteral("Help_kor") : QStringLiteral("Help_eng");
}

QString HelpContentsPage() { return setFolder() + QStringLiteral("/index.html"); }

QString HelpPageForMmc(int mmcNo)
{
    // The sign is dropped, so -724 leads to mmc700.html#mmc724 just as 724 does.
    const QString number = QString::number(qAbs(mmcNo));
    return setFolder() + QStringLiteral("/mmc") + number.left(1) + QStringLiteral("00.html#mmc") + number;
}

} // namespace q40
