#pragma once
#include <QString>

// Where the help pages are: HTML pages beside the program, one set per help language
// (help/Help_eng, help/Help_kor), with a contents page and one page per hundred of MMC numbers.
namespace q40 {

// "Help_kor" when the language is Korean, "Help_eng" for every other language.
QString HelpSetName();
// <program>/help/<set>/index.html
QString HelpContentsPage();
// The page of an MMC's hundred (MMC 4251 is on the page of 400), with the MMC as its anchor:
// <program>/help/<set>/mmc400.html#mmc4251. Only the part before "#" is a file.
QString HelpPageForMmc(int mmcNo);

} // namespace q40
