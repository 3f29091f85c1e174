#pragma once
#include <QFile>
#include <QString>
#include <vector>

// A text file written for people to read (the conversion log; the MMC 990 export and the sheets
// printed to a file follow the same rules): 8-bit text in the code page of the current language,
// CR LF line ends, no byte-order mark. Such files open with a header block: a line of dashes,
// numbered label lines "1, System name     [value]" and a second line of dashes.
namespace q40 {

class TextReportFile {
public:
    TextReportFile() = default;
    ~TextReportFile() { close(); }
    TextReportFile(const TextReportFile&) = delete;
    TextReportFile& operator=(const TextReportFile&) = delete;

    // Deletes a file of that name and creates it anew. False when it cannot be created.
    bool create(const QString& path);
    bool isOpen() const { return file_.isOpen(); }
    const QString& path() const { return path_; }

    // Appends the text unchanged. Once a write has failed every later write fails too, so a
    // caller may test ok() at the end; each call also says how it went.
    bool write(const QString& text);
    bool writeLine(const QString& text = {});  // the text and CR LF
    bool writeDashes(int count);               // `count` "-" and CR LF
    bool ok() const { return ok_; }
    QString errorString() const { return file_.errorString(); }

    // Flushes and closes; false when the last of the text could not be written.
    bool close();

private:
    QFile file_;
    QString path_;
    bool ok_ = false;
};

// One label line of a header block: the prefix ("1, "), the label padded with blanks to `width`
// characters, then "[", the value and "]". A label longer than `width` is written whole and
// directly followed by "[".
QString HeaderLabelLine(const QString& prefix, const QString& label, const QString& value, int width);

// One label line of a header block: its label text and its value.
struct HeaderLabel {
    QString label;
    QString value;
};

// The whole header block: `dashes` "-", the label lines numbered "1, ", "2, " ... with the
// labels padded to `labelWidth`, `dashes` "-" again, then an empty line.
bool WriteHeaderBlock(TextReportFile& file, int dashes, int labelWidth, const std::vector<HeaderLabel>& lines);

} // namespace q40
