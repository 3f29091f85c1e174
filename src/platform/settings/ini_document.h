#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace q40::settings {

// An INI-style text: "[SECTION]" headers and "name=value" lines, UTF-8. Section and value names
// match without regard to case, as the program's settings always have. Lines the document does
// not change (comments, blank lines, other values) are written back as they were read.
//
// Values keep every character: a backslash, a control character and a blank at either end are
// written as an escape (\\, \n, \r, \t, \0, \s for a space), and blanks around the "=" and at the
// end of a line are not part of the value, so a file edited by hand reads as expected.
class IniDocument {
public:
    static IniDocument parse(const QByteArray& utf8);
    QByteArray serialize() const;

    // nullopt when the section or the value is missing.
    std::optional<QString> value(const QString& section, const QString& name) const;
    // Replaces the first value of that name in the section, or adds it (and the section) at the end.
    void setValue(const QString& section, const QString& name, const QString& value);
    // False when there was nothing to remove.
    bool removeValue(const QString& section, const QString& name);

    static QString escape(const QString& value);
    static QString unescape(const QString& raw);

private:
    struct Line {
        QString raw;   // the line as read or as last written
        QString name;  // empty for comments, blank lines and lines without "="
        QString value;
    };
    struct Section {
        QString name;  // empty for the lines before the first header
        QString header;
        QList<Line> lines;
    };

    Section* findSection(const QString& name);
    const Section* findSection(const QString& name) const;
    static qsizetype findLine(const Section& section, const QString& name);

    QList<Section> m_sections{Section{}};
};

} // namespace q40::settings
