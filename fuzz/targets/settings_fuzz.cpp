// The settings file: any bytes as its text. Whatever it holds, reading and writing it back is
// stable, and a value the program writes into it reads back as written.
#include "fuzz_targets.h"
#include "platform/settings/ini_document.h"

#include <cstdlib>

namespace q40::fuzz {

namespace {

void require(bool promise)
{
    if (!promise)
        std::abort();
}

} // namespace

// Input: a value the program stores, a NUL, then the file's text.
int FuzzSettings(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = input.indexOf('\0');
    const QString value = split < 0 ? QString() : QString::fromUtf8(input.left(split));
    const QByteArray text = split < 0 ? input : input.mid(split + 1);

    using settings::IniDocument;
    IniDocument doc = IniDocument::parse(text);
    doc.value(QStringLiteral("FORMDEF"), QStringLiteral("USE_LANG"));
    const QByteArray once = doc.serialize();
    require(IniDocument::parse(once).serialize() == once);

    doc.setValue(QStringLiteral("FORMDEF"), QStringLiteral("LAST_VALUE"), value);
    const IniDocument reread = IniDocument::parse(doc.serialize());
    require(reread.value(QStringLiteral("FORMDEF"), QStringLiteral("LAST_VALUE")) == value);
    require(IniDocument::unescape(IniDocument::escape(value)) == value);
    return 0;
}

void WriteSettingsSeeds(const QString& folder)
{
    // QByteArrayLiteral takes the literal's whole length, NUL bytes inside it included.
    WriteSeed(folder, QStringLiteral("plain"),
              QByteArrayLiteral("C:\\Q40\\a b \t\n\0[FORMDEF]\nUSE_LANG=0\nIP_ADDR = 10.0.0.1 \n; note\n[LINK]\nPORT=5000\n"));
    WriteSeed(folder, QStringLiteral("escapes"),
              QByteArrayLiteral("\\s\\n\0[FORMDEF]\r\nNAME=\\sa\\\\b\\t\r\n[Formdef]\r\nname=x\r\n"));
}

} // namespace q40::fuzz
