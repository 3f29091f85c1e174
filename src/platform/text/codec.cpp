/*
 * Converts between QString and the bytes of the code page that the current language selects, with
 * UTF-32LE as iconv's other side, and finds characters that have no place in shown text. toAnsi
 * and fromAnsi share one pattern: the converter runs until it meets something it cannot convert,
 * the caller writes a replacement, steps over the input, resets the converter and runs on. The
 * language index and the cached converters are shared by the whole process without a lock, so
 * setLanguage must come before the conversions it is meant for, and calls must not overlap.
 */
#include "platform/text/codec.h"

#include <QList>
#include <QtEndian>
#include <cerrno>
#include <iconv.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace q40::codec {

namespace {

constexpr int kKoreanLanguage = 1;
constexpr int kRussianLanguage = 13;

// An index other than these two, including the initial 0, selects WINDOWS-1252.
const char* codePageOf(int langIndex)
{
    switch (langIndex) {
    case kKoreanLanguage:
        return "CP949";
    case kRussianLanguage:
        return "WINDOWS-1251";
    default:
        return "WINDOWS-1252";
    }
}

int g_langIndex = 0;

// One conversion descriptor, opened once and reset before each use.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from))
    {
        if (m_cd == iconv_t(-1))
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    enum class Step { Done,
                      Invalid,
                      Incomplete };

    // Converts as much as it can; stops at an invalid or incomplete sequence, leaving `in` there.
    Step run(const char*& in, size_t& inLeft, std::string& out)
    {
        char buffer[1024];
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            const size_t rc = iconv(m_cd, const_cast<char**>(&in), &inLeft, &outPtr, &outLeft);
            // The output is kept before the result is looked at, because iconv may have converted
            // part of the input before it stopped.
            out.append(buffer, size_t(outPtr - buffer));
            if (rc != size_t(-1))
                continue;
            // Only the buffer is full: iconv has moved `in` past what it converted, so the next
            // round goes on from there.
            if (errno == E2BIG)
                continue;
            // EINVAL means that the input ends inside a character, such as a lone CP949 lead byte
            // at the end.
            return errno == EINVAL ? Step::Incomplete : Step::Invalid;
        }
        return Step::Done;
    }

    void reset() { iconv(m_cd, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t m_cd;
};

// Naming the byte order keeps iconv from writing a byte order mark, so each character is exactly
// four bytes.
struct CodePage {
    Converter encoder;
    Converter decoder;
    bool singleByte;
    explicit CodePage(const char* name)
        : encoder(name, "UTF-32LE"), decoder("UTF-32LE", name), singleByte(std::string(name) != "CP949")
    {
    }
};

CodePage& current()
{
    // Keyed by the name's literal: a text is converted for every received field.
    static std::map<const char*, std::unique_ptr<CodePage>> pages;
    const char* name = codePageOf(g_langIndex);
    auto& page = pages[name];
    // If opening a converter throws, the entry stays empty and the next call tries again.
    if (!page)
        page = std::make_unique<CodePage>(name);
    page->encoder.reset();
    page->decoder.reset();
    return *page;
}

// A byte that a single-byte code page leaves undefined decodes to the code point of the same
// number (as the old platform's conversion does), so such bytes from the telephone system survive
// a round trip through a text.
bool decodesToItself(CodePage& page, char32_t codePoint)
{
    if (!page.singleByte || codePoint < 0x80 || codePoint > 0xFF)
        return false;
    const char byte = char(codePoint);
    const char* in = &byte;
    size_t inLeft = 1;
    std::string out;
    // In WINDOWS-1252 the byte 0x81 is undefined, so U+0081 gives true; 0xE9 decodes to a letter,
    // so U+00E9 gives false.
    const bool undefined = page.decoder.run(in, inLeft, out) != Converter::Step::Done;
    page.decoder.reset();
    return undefined;
}

// Every code page of the program keeps the ASCII characters as they are, so a text of them alone
// needs no conversion (most texts from the telephone system are).
bool isAscii(const QByteArray& bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool isAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

void setLanguage(int langIndex) { g_langIndex = langIndex; }

QByteArray toAnsi(const QString& text)
{
    if (isAscii(text))
        return text.toLatin1();
    CodePage& page = current();
    const QList<uint> codePoints = text.toUcs4();
    std::string wide(size_t(codePoints.size()) * 4, '\0');
    for (qsizetype i = 0; i < codePoints.size(); ++i)
        qToLittleEndian<quint32>(codePoints[i], wide.data() + i * 4);

    std::string out;
    const char* in = wide.data();
    size_t inLeft = wide.size();
    // On a stop, `in` points at the refused character. With WINDOWS-1252, an A followed by the
    // Hangul syllable U+D55C yields 'A', stops, gets '?' and ends as "A?".
    while (page.encoder.run(in, inLeft, out) != Converter::Step::Done) {
        // No code for this character: '?' in its place, then go on after it.
        const char32_t codePoint = qFromLittleEndian<quint32>(in);
        out += decodesToItself(page, codePoint) ? char(codePoint) : '?';
        in += 4;
        inLeft -= 4;
        page.encoder.reset();
    }
    return QByteArray(out.data(), qsizetype(out.size()));
}

QString fromAnsi(const QByteArray& bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    CodePage& page = current();
    std::string wide;
    const char* in = bytes.constData();
    size_t inLeft = size_t(bytes.size());
    while (page.decoder.run(in, inLeft, wide) != Converter::Step::Done) {
        const auto byte = static_cast<unsigned char>(*in);
        // A single-byte page keeps the byte's number, so 0x81 in WINDOWS-1252 becomes U+0081,
        // which toAnsi turns back into 0x81. In CP949 the byte may be half of a character, so it
        // becomes '?'.
        const char32_t replacement = page.singleByte ? char32_t(byte) : U'?';
        wide.append(4, '\0');
        qToLittleEndian<quint32>(replacement, wide.data() + wide.size() - 4);
        ++in;
        --inLeft;
        page.decoder.reset();
    }
    std::u32string codePoints(wide.size() / 4, U'\0');
    for (size_t i = 0; i < codePoints.size(); ++i)
        codePoints[i] = qFromLittleEndian<quint32>(wide.data() + i * 4);
    return QString::fromUcs4(codePoints.data(), qsizetype(codePoints.size()));
}

// Counts bytes, not characters: a Hangul syllable takes two in CP949 but one, as '?', in the other
// code pages.
int ansiLength(const QString& text) { return int(toAnsi(text).size()); }

// Applies the same two tests as toAnsi, so the result holds the characters that toAnsi would
// replace by '?', each once, in order of first appearance.
QString unencodable(const QString& text)
{
    CodePage& page = current();
    QList<uint> missing;
    for (const uint codePoint : text.toUcs4()) {
        if (codePoint < 0x80 || missing.contains(codePoint))
            continue;
        char wide[4];
        qToLittleEndian<quint32>(codePoint, wide);
        const char* in = wide;
        size_t inLeft = sizeof wide;
        std::string out;
        const bool encoded = page.encoder.run(in, inLeft, out) == Converter::Step::Done;
        page.encoder.reset();
        if (!encoded && !decodesToItself(page, char32_t(codePoint)))
            missing.append(codePoint);
    }
    std::u32string codePoints(missing.begin(), missing.end());
    return QString::fromUcs4(codePoints.data(), qsizetype(codePoints.size()));
}

bool isControlCharacter(char32_t c)
{
    return QChar::category(c) == QChar::Other_Control;
}

bool hasNoPlaceInText(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate: return true;
    default: return false;
    }
}

void forEachCharacter(const QString& text, const std::function<void(char32_t)>& visit)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        // U+1F600 is stored as 0xD83D 0xDE00 and visited once; an unpaired half is visited as its
        // own value.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            visit(QChar::surrogateToUcs4(unit, text.at(i + 1)));
            ++i;
        } else {
            visit(unit.unicode());
        }
    }
}

QString blankedOutText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    forEachCharacter(text, [&shown](char32_t c) {
        // One space stands for one character, so a format character stored as a surrogate pair
        // shortens the text by one unit.
        if (hasNoPlaceInText(c))
            shown.append(QLatin1Char(' '));
        else
            shown.append(QString::fromUcs4(&c, 1));
    });
    return shown;
}

} // namespace q40::codec
