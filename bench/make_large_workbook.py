"""Writes a large .xls workbook for the workbook reading measure.

Usage: make_large_workbook.py OUT.xls SHEETS ROWS COLUMNS

Every sheet holds ROWS rows of COLUMNS cells from A1: even columns station numbers, odd columns
names from a list of ten thousand, as a station list would. Rows are flushed as they are written,
so that the writer holds little more than the file itself.
"""
import sys

import xlwt

FLUSH_EVERY = 1000


def main(out, sheets, rows, columns):
    book = xlwt.Workbook(encoding="utf-8")
    names = ["Station %d" % n for n in range(10000)]
    for s in range(sheets):
        ws = book.add_sheet("Sheet%d" % (s + 1))
        for r in range(rows):
            row = ws.row(r)
            for c in range(columns):
                if c % 2 == 0:
                    row.set_cell_number(c, 2000 + r + c)
                else:
                    row.set_cell_text(c, names[(r * columns + c) % len(names)])
            if r % FLUSH_EVERY == FLUSH_EVERY - 1:
                ws.flush_row_data()
        ws.flush_row_data()
    book.save(out)


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]))
