#pragma once
#include "mmc/common/keyed_record.h"
#include "mmcapi/mmc_description.h"
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

// The cell conversions and record steps the class-of-service, code and routing sheets share
// (keyed edits: keyed_record.h).
// Every write runs inside the save dispatcher's transaction: a value its field cannot hold
// throws, and the whole save, deletes included, is rolled back.
namespace q40::mmc700 {

constexpr int kByteNotSet = 255;
constexpr int kNoPort = -1;

// A cell is blank when it holds nothing but blanks.
bool IsBlank(const QString& cell);
// The numeric value a cell text starts with ("12a" 12, "" 0); a fraction goes to the nearest
// integer, a half to the even one.
qint64 CellValue(const QString& cell);

// Null and 255 are "not set" in a byte field, Null and -1 in a 16-bit one.
bool IsByteSet(const QVariant& stored);
bool IsShortSet(const QVariant& stored);

// A byte code shown through the value list at code + base; Null and 255 show the base text.
QString CodeText(MmcContext& context, const QVariant& stored, int base);
// The code of a trimmed option text less the base; a text the list does not hold gives 255
// less the base.
int CodeOfCell(MmcContext& context, const QString& cell, int base);
// The default text of the MMC's item_default row `textId`.
QString DefaultText(MmcContext& context, int textId);

// A stored byte as its cell shows it ("" when not set), and one shown from 1.
QString ByteText(const QVariant& stored);
QString PlusOneText(const QVariant& stored);
// A stored text trimmed; Null shows an empty cell.
QString TextOf(const QVariant& stored);

// A port shown as the station number of the tenant ("" for Null and -1), and back: a blank
// cell and a number no port of the tenant has give -1.
QString PortText(const QVariant& stored, int tenant);
int PortOfCell(const QString& cell, int tenant);

// Deletes the MMC table's records, or those whose `field` holds `value` when a field is named.
void DeleteRecords(MmcContext& context, const QString& field = {}, const QVariant& value = {});
// Adds one record to the MMC's table, written by `write`.
void AddRecord(MmcContext& context, const std::function<void(db::Recordset&)>& write);

} // namespace q40::mmc700
