/*
 * Sorts program files into kinds by file name and header text, and gives each kind its caption and
 * target byte. The label index ties them together: KindLabelOf yields it, KindCaption and
 * TargetOfLabel take it.
 */
#include "fileupload/program_kinds.h"
#include <QStringList>

namespace q40::fileupload {

namespace {

const QString kStartup = QStringLiteral("STARTUP");

} // namespace

const char* KindCaption(int label)
{
    static const char* captions[KindLabelCount] = {"GUV", "LAN", "GUZ", "PRI", "STARTUP"};
    return label >= 0 && label < KindLabelCount ? captions[label] : "";
}

int KindLabelOf(const QString& fileName, const QString& headerProgramName)
{
    if (fileName.trimmed().toUpper().startsWith(kStartup))
        return LabelStartup;
    // Case counts here, unlike in the file name test: a header name ending in "guv" gives -1.
    const QString ending = headerProgramName.trimmed().right(3);
    if (ending == QLatin1String("GUV"))
        return LabelGuv;
    if (ending == QLatin1String("GUW") || ending == QLatin1String("GUZ"))
        return LabelGuz;
    if (ending == QLatin1String("PRI") || ending == QLatin1String("HQ7") || ending == QLatin1String("JQ7"))
        return LabelPri;
    return -1;
}

std::uint8_t TargetOfLabel(int label)
{
    // The other labels equal their target bytes, so LabelPri goes to 3. Keep -1 out, as the cast
    // would turn it into 255.
    return label == LabelStartup ? 0 : std::uint8_t(label);
}

bool HasKnownPrefix(const QString& fileName)
{
    static const QStringList prefixes{QStringLiteral("GUV"), QStringLiteral("GUW"), QStringLiteral("PRI"),
                                      QStringLiteral("HQ7"), QStringLiteral("GUZ")};
    const QString name = fileName.trimmed().toUpper();
    return name.startsWith(kStartup) || prefixes.contains(name.left(3));
}

} // namespace q40::fileupload
