#pragma once

// The paper a preview document is laid out on, and the fixed-pitch font its lines are set in.
// Everything is in points (1/72 inch), so that the page count is known without a printer.
namespace q40::print {

// Liberation Mono, which has the metrics of Courier New: every character advances 1229/2048
// of the font size, and a line takes ascent 1705 plus descent 615 of 2048 (no extra gap).
inline constexpr const char* kPrintFontFamily = "Liberation Mono";
inline constexpr double kPrintFontPoints = 9.75;
inline constexpr double kAdvancePerEm = 1229.0 / 2048.0;
inline constexpr double kAscentPerEm = 1705.0 / 2048.0;
inline constexpr double kLineHeightPerEm = (1705.0 + 615.0) / 2048.0;

inline constexpr double kPointsPerMillimetre = 72.0 / 25.4;

struct PageSetup {
    // The paper as it comes out of the tray (portrait); `landscape` turns it.
    double paperWidth = 210.0 * kPointsPerMillimetre;    // A4
    double paperHeight = 297.0 * kPointsPerMillimetre;
    bool landscape = false;
    // 10 mm all round: wide enough for any printer, narrow enough that the widest layout
    // lines (92 characters) fit across an A4 page.
    double marginLeft = 10.0 * kPointsPerMillimetre;
    double marginTop = 10.0 * kPointsPerMillimetre;
    double marginRight = 10.0 * kPointsPerMillimetre;
    double marginBottom = 10.0 * kPointsPerMillimetre;

    double pageWidth() const { return landscape ? paperHeight : paperWidth; }
    double pageHeight() const { return landscape ? paperWidth : paperHeight; }
    bool operator==(const PageSetup&) const = default;
};

// Where things go on a page of a given set-up. The header takes the first line of the area
// inside the margins and the footer the last, each with one blank line towards the body.
struct PageGeometry {
    double charWidth = 0;
    double lineHeight = 0;
    double ascent = 0;
    int charsPerLine = 1;
    int linesPerPage = 1;
    double left = 0;        // x of the first character
    double headerTop = 0;   // y of the top of the header line
    double bodyTop = 0;     // y of the top of the first body line
    double footerTop = 0;   // y of the top of the footer line

    static PageGeometry of(const PageSetup& setup);
};

} // namespace q40::print
