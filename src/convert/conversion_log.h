#pragma once
#include "core/text_report_file.h"
#include <QString>

namespace q40::db { class Database; }

// The conversion log, conversion.log in the user's data folder: made anew by every conversion,
// opened by the driver and written by the steps and the port mapping. It begins with a header
// block (89 dashes, four label lines naming the file's system, country and version and the time
// of the conversion, 89 dashes, an empty line); each step then adds its block.
namespace q40::convert {

class ConversionLog {
public:
    // conversion.log in the user's data folder.
    static QString defaultPath();

    // Deletes the file at `path`, creates it and writes the header from the first record of
    // `file_info` in `configFile`. False when the log cannot be created; a file_info that cannot
    // be read leaves the header at its first dash line, as the header is written line by line.
    bool open(const QString& path, db::Database& configFile);
    // Appends the text as it stands; the caller supplies the CR LF pairs.
    bool write(const QString& text);
    bool ok() const { return file_.ok(); }
    const QString& path() const { return file_.path(); }
    bool close() { return file_.close(); }

    static constexpr int kDashCount = 89;
    static constexpr int kLabelWidth = 16;

private:
    TextReportFile file_;
};

} // namespace q40::convert
