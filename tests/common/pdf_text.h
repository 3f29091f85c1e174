#pragma once
#include <QString>

namespace q40::test {

// The text of a PDF file as pdftotext lays it out (-layout); empty when it could not be read.
QString PdfText(const QString& path);

} // namespace q40::test
