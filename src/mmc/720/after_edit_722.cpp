// The editing rules of the key sheets (MMC 722 and 723). Column 1: the typed letters find a
// key function by name (a list offers the candidates); a function that takes no value may stand
// on one key only. Column 2: the value is checked by the kind its function takes, and no two keys
// may carry the same function with the same value.
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/conversions.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/open_database.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/720/after_edit_720.h"
#include "mmcapi/mmc_registry.h"
#include "platform/db/database.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/vb/runtime.h"
#include "rules/config_access.h"
#include "rules/edit_state.h"
#include "rules/line_type.h"
#include "rules/mmc_rules.h"
#include "rules/pick_list.h"
#include "rules/validator_protocol.h"
#include "rules/validators.h"
#include <algorithm>
#include <initializer_list>

namespace q40 {

using namespace rules;

namespace {

constexpr int kFunctionCol = 1;
constexpr int kValueCol = 2;

constexpr int kTextNoValue = 2023;
constexpr int kTextInputError = 2024;
constexpr int kTextRangeFrom = 2025;
constexpr int kTextRangeTo = 2026;
constexpr int kTextRangeEnd = 2027;
constexpr int kTextRangeTitle = 2028;
constexpr int kTextTooShort = 2033;
constexpr int kTextTooShortEnd = 2034;
constexpr int kTextDuplicate = 2038;
constexpr int kTextCutStart = 2392;
constexpr int kTextCutMiddle = 2393;
constexpr int kTextCutQuestion = 2394;
constexpr int kTextProgramTitle = 112;

bool oneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The functions that take a value: they may stand on several keys, with different values.
bool takesValue(int function)
{
    return oneOf(function, {0, 8, 10, 11, 16, 17, 22, 23, 27, 36, 39, 43, 52, 55, 73, 74, 85, 86, 87, 92, 94, 97, 99, 121, 128,
                            140, 141, 142, 158, 200, 201, 202, 203});
}

void critical(int prompt, int title)
{
    dialogs::dialogs().messageBox(LoadTitleString(prompt), LoadTitleString(title), dialogs::MsgIcon::Critical);
}

void refuseWithOldText(GridModel& grid, int row, int col)
{
    grid.setTextMatrix(row, col, gOldCellText);
    gEditAccepted = false;
}

// ---- key functions

struct KeyFunction {
    int id = 0;
    QString text;      // in the language column searched
    bool applicable = false;
};

std::unique_ptr<db::Recordset> openKeyFunctions()
{
    return ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM item_info WHERE (mmc_no = 7223 and id < 320)"));
}

std::vector<KeyFunction> readKeyFunctions(const QString& column)
{
    std::vector<KeyFunction> rows;
    auto rs = openKeyFunctions();
    for (; !rs->eof(); rs->moveNext()) {
        const QVariant text = rs->field(column);
        rows.push_back({rs->field(F_item_info::Id).toInt(), text.isNull() ? QString() : text.toString(), IsRowApplicable(*rs)});
    }
    return rows;
}

bool lettersOnly(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); });
}

// "?" stands for any one character.
bool beginsWith(const QString& text, const QString& pattern)
{
    if (text.length() < pattern.length())
        return false;
    for (int i = 0; i < pattern.length(); ++i) {
        if (pattern[i] != u'?' && text[i].toLower() != pattern[i].toLower())
            return false;
    }
    return true;
}

// The rows a search text finds: equal texts, else texts that begin with it, else every row
// with a text; the last two in text order.
std::vector<KeyFunction> search(const std::vector<KeyFunction>& rows, const QString& s)
{
    std::vector<KeyFunction> found;
    for (const KeyFunction& f : rows) {
        if (f.text.compare(s, Qt::CaseInsensitive) == 0)
            found.push_back(f);
    }
    if (!found.empty())
        return found;
    const auto byText = [](const KeyFunction& a, const KeyFunction& b) { return a.text.compare(b.text, Qt::CaseInsensitive) < 0; };
    for (const KeyFunction& f : rows) {
        if (!f.text.isEmpty() && beginsWith(f.text, s))
            found.push_back(f);
    }
    if (found.empty()) {
        for (const KeyFunction& f : rows) {
            if (!f.text.isEmpty())
                found.push_back(f);
        }
    }
    std::stable_sort(found.begin(), found.end(), byText);
    return found;
}

// The function named by the typed text: an exact name at once, else the user's choice from the
// candidates. Empty when nothing was chosen. The search runs at most twice in each language
// column (the typed letters, then every function), so it ends whatever the reference data hold.
QString chooseFunction(SheetSurface& sheet, const QString& typed)
{
    const QString english = QStringLiteral("english");
    const QString language = ValueListColumn();
    QString s = lettersOnly(typed) ? typed : QStringLiteral("?");
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<KeyFunction> found = search(readKeyFunctions(language), s);
        if (found.empty() && language != english)
            found = search(readKeyFunctions(english), s);
        PickList list;
        gPickedText.clear();
        for (const KeyFunction& f : found) {
            if (!f.applicable)
                continue;
            const QString name = vb::Trim(f.text);
            if (name.compare(vb::Trim(s), Qt::CaseInsensitive) == 0) {
                gPickedText = name;
                return name;
            }
            list.addItem(name);
        }
        if (!list.isEmpty()) {
            list.offer(sheet);
            return gPickedText;
        }
        if (s == QStringLiteral("?"))
            break;
        s = QStringLiteral("?");
    }
    return QString();
}

int functionOfText(const QString& text)
{
    auto functions = openKeyFunctions();
    return GetItemValue(*functions, vb::Trim(text), false);
}

void checkFunction(MmcAfterEdit& e)
{
    GridModel& grid = e.grid;
    const QString picked = chooseFunction(e.sheet, e.text);
    if (picked.isEmpty()) {
        refuseWithOldText(grid, e.row, kFunctionCol);
        return;
    }
    const int function = functionOfText(picked);
    if (!takesValue(function)) {
        for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
            if (r != e.row && vb::Trim(grid.textMatrix(r, kFunctionCol)).compare(picked, Qt::CaseInsensitive) == 0) {
                critical(kTextDuplicate, kTextInputError);
                refuseWithOldText(grid, e.row, kFunctionCol);
                return;
            }
        }
    }
    grid.setTextMatrix(e.row, kFunctionCol, picked);
    if (gOldCellText != picked)
        grid.setTextMatrix(e.row, kValueCol, QString());   // another function does not keep the value
}

// ---- values

enum class ListEnd { Matched,
                     Offered,
                     Empty };

// Offers the candidates; a candidate that `matches` is taken at once.
ListEnd offerCandidates(MmcAfterEdit& e, const QStringList& candidates, const std::function<bool(const QString&)>& matches)
{
    PickList list;
    for (const QString& c : candidates) {
        if (c.isEmpty())
            continue;
        if (matches(c)) {
            e.grid.setTextMatrix(e.row, kValueCol, c);
            return ListEnd::Matched;
        }
        list.addItem(c);
    }
    if (list.isEmpty()) {
        critical(kTextNoValue, kTextInputError);
        refuseWithOldText(e.grid, e.row, kValueCol);
        return ListEnd::Empty;
    }
    e.grid.select(e.row, kValueCol);
    list.offer(e.sheet);
    return ListEnd::Offered;
}

QStringList valueTexts(int firstId, int lastId)
{
    QStringList texts;
    auto rs = ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 7223 and id >= ? and id <= ?"),
                                                {firstId, lastId});
    for (; !rs->eof(); rs->moveNext()) {
        if (IsRowApplicable(*rs))
            texts << GetFieldText(*rs);
    }
    return texts;
}

// The numbers of the tenant's station groups of the given types, in group order.
QStringList groupNumbers(std::initializer_list<int> types, int tenant)
{
    QStringList numbers;
    if (!ConfigDatabase().tableExists(QStringLiteral("601")))
        return numbers;
    auto rs = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM 601 WHERE tenant_no = ? ORDER BY grp_no"), {tenant});
    for (; !rs->eof(); rs->moveNext()) {
        if (oneOf(rs->field(QStringLiteral("type")).toInt(), types))
            numbers << GetNumberOfPort(gGroupPortBase1 + rs->field(F601::grp_no).toInt(), tenant);
    }
    return numbers;
}

// The voice-mail number: the first active record of table 825, its port's number or its
// packed digits, with the digits that follow; at most four characters.
QString voiceMailNumber(int tenant)
{
    if (!ConfigDatabase().tableExists(QStringLiteral("825")))
        return QString();
    auto rs = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM 825 WHERE vm_sts = 1"));
    if (rs->eof())
        return QString();
    const QVariant place = rs->field(F825::row3_port);
    if (place.isNull())
        return QString();
    QString number = ToUnsigned16(place.toInt()) > 4096 ? UnpackDigitWord(place.toInt()) : GetNumberOfPort(place.toInt(), tenant);
    const QVariant suffix = rs->field(F825::row4_text);
    if (!number.isEmpty() && !suffix.isNull() && !vb::Trim(suffix.toString()).isEmpty())
        number += vb::Trim(suffix.toString());
    return vb::Trim(number.left(4));
}

// "*" or one digit.
bool checkOneDigit(MmcAfterEdit& e)
{
    const QString t = vb::Trim(e.text);
    if (t == QStringLiteral("*") || (t >= QStringLiteral("0") && t <= QStringLiteral("9")))
        return true;
    dialogs::dialogs().messageBox(LoadTitleString(kTextRangeFrom) + QStringLiteral("*, 0 ") + LoadTitleString(kTextRangeTo) + QStringLiteral(" 9") + LoadTitleString(kTextRangeEnd),
                                  LoadTitleString(kTextRangeTitle), dialogs::MsgIcon::Critical);
    refuseWithOldText(e.grid, e.row, kValueCol);
    return false;
}

// 0-49 or gOptLimit25-999; a text that is no number is refused with the same message.
void checkSplitRange(MmcAfterEdit& e)
{
    bool number = !e.text.isEmpty();
    for (const QChar c : e.text)
        number = number && c.isDigit();
    const long long v = number && e.text.length() <= 4 ? e.text.toLongLong() : -1;
    if (v >= 0 && v <= 999 && (v <= 49 || v >= gOptLimit25))
        return;
    dialogs::dialogs().messageBox(LoadTitleString(kTextRangeFrom) + QStringLiteral(" 0 ") + LoadTitleString(kTextRangeTo) + QStringLiteral(" 49 , ") + QString::number(gOptLimit25) + QLatin1Char(' ') + LoadTitleString(kTextRangeTo) + QStringLiteral(" 999") + LoadTitleString(kTextRangeEnd),
                                  LoadTitleString(kTextRangeTitle), dialogs::MsgIcon::Critical);
    refuseWithOldText(e.grid, e.row, kValueCol);
}

// Three characters: 000 to 49 followed by a digit or "*".
void checkThreeCharCode(MmcAfterEdit& e)
{
    QString t = e.text;
    if (t.length() < 3) {
        dialogs::dialogs().messageBox(LoadTitleString(kTextTooShort) + QStringLiteral(" (3) ") + LoadTitleString(kTextTooShortEnd),
                                      LoadTitleString(kTextInputError), dialogs::MsgIcon::Critical);
        refuseWithOldText(e.grid, e.row, kValueCol);
        return;
    }
    if (t.length() > 3) {
        const auto answer = dialogs::dialogs().messageBox(
            LoadTitleString(kTextCutStart) + QStringLiteral(" (3) ") + LoadTitleString(kTextCutMiddle) + QStringLiteral("\r\n") + LoadTitleString(kTextCutQuestion),
            LoadTitleString(kTextProgramTitle), dialogs::MsgIcon::Question, dialogs::MsgButtons::YesNo);
        if (answer != dialogs::MsgResult::Yes) {
            refuseWithOldText(e.grid, e.row, kValueCol);
            return;
        }
        t = t.left(3);
        e.grid.setTextMatrix(e.row, kValueCol, t);
    }
    if (vb::Val(t.left(2)) > 49) {
        dialogs::dialogs().messageBox(LoadTitleString(kTextRangeFrom) + QStringLiteral(" (000) ") + LoadTitleString(kTextRangeTo) + QStringLiteral(" (49*)") + LoadTitleString(kTextRangeEnd),
                                      LoadTitleString(kTextRangeTitle), dialogs::MsgIcon::Critical);
        refuseWithOldText(e.grid, e.row, kValueCol);
    }
}

// No two keys with the same function and value.
void checkDuplicateKey(MmcAfterEdit& e, int function)
{
    GridModel& grid = e.grid;
    const QString name = vb::Trim(grid.textMatrix(e.row, kFunctionCol));
    const QString value = vb::Trim(grid.textMatrix(e.row, kValueCol));
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        const QString otherValue = vb::Trim(grid.textMatrix(r, kValueCol));
        if (r == e.row || otherValue.isEmpty())
            continue;
        if (vb::Trim(grid.textMatrix(r, kFunctionCol)) == name && otherValue == value) {
            critical(kTextDuplicate, kTextInputError);
            if (function == 11 || function == 16) {
                grid.setTextMatrix(e.row, kFunctionCol, QString());
                grid.setTextMatrix(e.row, kValueCol, QString());
            } else {
                grid.setTextMatrix(e.row, kValueCol, gOldCellText);
            }
            gEditAccepted = false;
            return;
        }
    }
}

int lineTypeOf(int function)
{
    switch (function) {
    case 17: return 7231;
    // The group keys take a station group; 600 is the operator stations' row of the group sheets.
    case 22:
    case 86:
    case 202: return 7234;
    case 85:
    case 142:
    case 200: return 200;
    case 87:
    case 92: return 7232;
    case 97: return 207;
    case 99: return 110;
    case 121: return 7233;
    case 201: return 400;
    case 203: return 420;
    default: return 0;
    }
}

struct Range {
    int function;
    int min;
    int max;
};
constexpr Range kRanges[] = {{0, 0, 999}, {8, 1, 4}, {158, 1, 4}, {23, 1, 99}, {43, 0, 20}, {52, 0, 9}, {94, 1, 6}, {128, 0, 49}};

void checkValue(MmcAfterEdit& e)
{
    GridModel& grid = e.grid;
    const int function = functionOfText(grid.textMatrix(e.row, kFunctionCol));
    const auto equalsTyped = [&e](const QString& c) { return c == e.text; };

    if (function == 10) {
        CheckNumberRange(&e.sheet, e.row, kValueCol, 1, int(vb::Val(grid.textMatrix(grid.rows() - 1, 0))), e.text);
    } else if (const auto range = std::find_if(std::begin(kRanges), std::end(kRanges), [function](const Range& r) { return r.function == function; });
               range != std::end(kRanges)) {
        CheckNumberRange(&e.sheet, e.row, kValueCol, range->min, range->max, e.text);
    } else if (const int lineType = lineTypeOf(function)) {
        CheckNumberByLineType(&e.sheet, lineType, e.tenant, e.text);
    } else if (function == 11 || function == 16) {
        const QStringList texts = function == 11 ? valueTexts(400, 406) : valueTexts(420, 422);
        if (offerCandidates(e, texts, [&e](const QString& c) { return !e.text.isEmpty() && c.left(1) == e.text; }) != ListEnd::Offered)
            return;
    } else if (function == 55 || function == 73 || function == 74) {
        QStringList candidates = function == 55 ? groupNumbers({1, 4}, e.entryTenant) : groupNumbers({2}, e.entryTenant);
        if (function == 55)
            candidates << voiceMailNumber(e.entryTenant);
        if (offerCandidates(e, candidates, equalsTyped) != ListEnd::Offered)
            return;
    } else if (function == 140) {
        QStringList stations;
        GetStationNumberList(stations, e.entryTenant);
        if (offerCandidates(e, stations, equalsTyped) != ListEnd::Offered)
            return;
    } else if (function == 27 || function == 36) {
        if (!checkOneDigit(e))
            return;
    } else if (function == 39) {
        checkSplitRange(e);
    } else if (function == 141) {
        checkThreeCharCode(e);
    } else {
        grid.setTextMatrix(e.row, kValueCol, QString());   // the function takes no value
    }
    checkDuplicateKey(e, function);
}

void checkKey(MmcAfterEdit& e)
{
    if (e.col == kFunctionCol)
        checkFunction(e);
    else if (e.col == kValueCol)
        checkValue(e);
}

// The key functions whose keys take an extension (column 2) in the key sheets.
bool takesKeyExtension(int code)
{
    static constexpr int kTaking[] = {0, 8, 10, 11, 16, 17, 22, 23, 27, 36, 39, 43, 52, 55, 73, 74, 85,
                                      86, 87, 92, 94, 97, 99, 121, 128, 140, 141, 142, 158, 200, 201, 202, 203};
    return std::find(std::begin(kTaking), std::end(kTaking), code) != std::end(kTaking);
}

// The value cell is typed only for a key whose function takes one.
void editableValue(MmcEditability& call)
{
    if (call.col != kValueCol)
        return;
    auto functions = ReferenceDb().openRecordset(
        QStringLiteral("SELECT * FROM item_info WHERE (mmc_no = 7223 and id < 320)"));
    const int code = GetItemValue(*functions, vb::Trim(call.grid.textMatrix(call.row, kFunctionCol)), false);
    call.grid.setEditable(int(takesKeyExtension(code) ? EditMode::KeyboardMouse : EditMode::None));
}

// A key emptied of its function loses its value.
void emptiedKey(MmcCellEdit& call)
{
    if (call.col == kFunctionCol)
        call.grid.setTextMatrix(call.row, kValueCol, QString());
}

// The value of a key takes what its function (the cell to the left) needs.
bool valueKeys(const MmcKey& key)
{
    constexpr int kOneDigitOrStarA = 27;
    constexpr int kOneDigitOrStarB = 36;
    constexpr int kUpToThreeDigits = 141;
    auto defaults = OpenDefaultList(key.mmc);
    const int function = GetItemValue(*defaults, vb::Trim(key.grid.textMatrix(key.row, key.col - 1)), false);
    const bool digit = key.key >= '0' && key.key <= '9';
    switch (function) {
    case kOneDigitOrStarA:
    case kOneDigitOrStarB:
        return key.bytes == 0 && (digit || key.key == '*');
    case kUpToThreeDigits:
        return key.bytes < 3 && (digit || (key.bytes == 2 && key.key == '*'));
    default:
        return true;
    }
}

} // namespace

MmcEditRules RulesOf722And723()
{
    return {
        .afterEdit = checkKey,
        .emptied = emptiedKey,
        .editability = editableValue,
        .keys = valueKeys,
    };
}

} // namespace q40
