"""Writes a small .xls workbook for the import tests.

Usage: make_workbook.py OUT.xls SPEC.json, where SPEC is a list of sheets, each
{"name": ..., "rows": [[cell, ...], ...]} from A1. A cell is null (left empty), a number, a text,
true/false, or an object: {"formula": "1+2"}, {"date": "2026-12-16"}, {"error": "#DIV/0!"},
{"lone_surrogate": "a"} (the text "a", then U+D800 standing alone, then "x": no writer of
workbooks writes one, so its place is marked by two private-use characters that the file's bytes
then have changed).
"""
import datetime
import json
import sys

import xlwt

# Two private-use characters, as the workbook's shared strings hold them (UTF-16, little-endian),
# and what takes their place: half a surrogate pair, then "x".
MARK = "\ue0ff\ue0fe"
MARK_BYTES = MARK.encode("utf-16-le")
LONE_BYTES = b"\x00\xd8x\x00"


def main(out, spec_path):
    with open(spec_path, encoding="utf-8") as f:
        sheets = json.load(f)
    book = xlwt.Workbook(encoding="utf-8")
    date_style = xlwt.easyxf(num_format_str="YYYY-MM-DD")
    for sheet in sheets:
        ws = book.add_sheet(sheet["name"])
        for r, row in enumerate(sheet["rows"]):
            for c, cell in enumerate(row):
                if cell is None:
                    continue
                if isinstance(cell, dict):
                    if "formula" in cell:
                        ws.write(r, c, xlwt.Formula(cell["formula"]))
                    elif "date" in cell:
                        ws.write(r, c, datetime.date.fromisoformat(cell["date"]), date_style)
                    elif "error" in cell:
                        ws.row(r).set_cell_error(c, cell["error"])
                    elif "lone_surrogate" in cell:
                        ws.write(r, c, cell["lone_surrogate"] + MARK)
                    continue
                ws.write(r, c, cell)
    book.save(out)
    with open(out, "rb") as f:
        data = f.read()
    if MARK_BYTES in data:
        with open(out, "wb") as f:
            f.write(data.replace(MARK_BYTES, LONE_BYTES))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
