#pragma once
#include "platform/spreadsheet/spreadsheet_reader.h"

// A workbook read with the busy box up, for as long as this lives: its first line says what is
// read; while the workbook is opened the bar runs without an end and the line under the animation
// counts the seconds, then bar and line count the rows of the range. The box's Cancel ends the
// read at once, as `stop` does when it turns true (the window's Close).
namespace q40::import {

class WorkbookReadWait {
public:
    WorkbookReadWait(int firstLineText, std::function<bool()> stop);
    ~WorkbookReadWait();
    WorkbookReadWait(const WorkbookReadWait&) = delete;
    WorkbookReadWait& operator=(const WorkbookReadWait&) = delete;

    const spreadsheet::ReadWatch& watch() const { return watch_; }

private:
    spreadsheet::ReadWatch watch_;
};

} // namespace q40::import
