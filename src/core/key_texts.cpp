#include "core/key_texts.h"
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/conversions.h"
#include "core/globals.h"
#include "data/field_positions.h"
#include "core/port_or_digits.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/vb/runtime.h"
#include <QDebug>
#include <algorithm>
#include <exception>
#include <initializer_list>
#include <optional>

namespace q40 {

namespace {

constexpr int kNotSet = -1;

// How a function's parameter is shown and stored.
enum class KeyRule {
    Plain,            // the number itself; -1 shows as the empty text
    ItemText,         // an item_info text of the key functions (codes 11 and 16)
    Station,          // a port, by its station number in the sheet's tenant
    StationOrDigits,  // a port or a packed digit string (55; core/port_or_digits.h)
    StarTen,          // "*" stands for 10
    TenantOneStation, // a port, by its tenant-1 number
    GroupOne,         // a group of the first kind: a port above gGroupPortBase1
    GroupTwo,         // a group of the second kind: a port above gGroupPortBase2
    Digits,           // a packed digit string (140)
    ThreeCharCode,    // two hexadecimal-coded digits and a last digit (141)
    NotStored,        // 255: stores -1 whatever is typed
};

struct CodeRule {
    std::initializer_list<int> codes;
    KeyRule rule;
};

const CodeRule kRules[] = {
    {{11, 16}, KeyRule::ItemText},
    {{17, 22, 87, 92, 97, 99, 121, 142, 200, 201}, KeyRule::Station},
    {{55}, KeyRule::StationOrDigits},
    {{27, 36}, KeyRule::StarTen},
    {{73, 74, 85}, KeyRule::TenantOneStation},
    {{86, 202}, KeyRule::GroupOne},
    {{203}, KeyRule::GroupTwo},
    {{140}, KeyRule::Digits},
    {{141}, KeyRule::ThreeCharCode},
    {{255}, KeyRule::NotStored},
};

KeyRule ruleOf(int code)
{
    for (const CodeRule& row : kRules) {
        if (std::find(row.codes.begin(), row.codes.end(), code) != row.codes.end())
            return row.rule;
    }
    return KeyRule::Plain;
}

int itemBaseOf(int code)
{
    return code == 11 ? 400 : 420;
}

QString numberColumn(int tenant)
{
    return tenant == 1 ? QStringLiteral("tenant2_no") : QStringLiteral("tenant1_no");
}

std::unique_ptr<db::Recordset> openStations()
{
    if (!gDbConfig)
        throw db::DbError(db::DbErrorCode::Closed, QStringLiteral("no configuration is open"));
    return gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 724 "));
}

std::unique_ptr<db::Recordset> openKeyItems()
{
    if (!gDbSheetInfo)
        throw db::DbError(db::DbErrorCode::Closed, QStringLiteral("the reference database is not open"));
    return gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM item_info WHERE (mmc_no = 7223 and id >= 400)"));
}

// The station number of a port in a tenant's column; empty when the port has no row. A Null
// number is an error (the caller shows nothing).
QString numberOfPort(int port, int tenant)
{
    auto rs = openStations();
    rs->findFirst(db::Criteria::eq(QStringLiteral("port_no"), port));
    if (rs->noMatch())
        return {};
    const QVariant number = rs->field(numberColumn(tenant));
    if (number.isNull())
        throw db::DbError(db::DbErrorCode::Generic, QStringLiteral("port %1 has no number").arg(port));
    return number.toString();
}

// The first port whose number in the tenant's column is the text, compared as a whole.
std::optional<int> portOfNumber(const QString& text, int tenant)
{
    auto rs = openStations();
    const QString column = numberColumn(tenant);
    for (; !rs->eof(); rs->moveNext()) {
        const QVariant number = rs->field(column);
        if (!number.isNull() && number.toString() == text)
            return rs->field(F724::port_no).toInt();
    }
    return std::nullopt;
}

std::int16_t portOrNotSet(const QString& text, int tenant, int base = 0)
{
    const std::optional<int> port = portOfNumber(text, tenant);
    return port ? vb::CInt(*port - base) : std::int16_t(kNotSet);
}

QString itemText(int code, int value)
{
    auto rs = openKeyItems();
    const auto criteria = db::Criteria::eq(QStringLiteral("id"), value + itemBaseOf(code));
    for (rs->findFirst(criteria); !rs->noMatch(); rs->findNext(criteria)) {
        if (IsRowApplicable(*rs))
            return vb::Trim(GetFieldText(*rs));
    }
    return {};
}

std::int16_t itemValue(int code, const QString& text)
{
    auto rs = openKeyItems();
    const int id = GetItemValue(*rs, text, false);
    // Not found is "not set", not a code below the list.
    if (id == kNotSetByte)
        return kNotSet;
    return vb::CInt(id - itemBaseOf(code));
}

QString threeCharCodeText(int value)
{
    const QString high = vb::Hex(value / 16);
    const QString head = vb::Val(high) < 10 ? QStringLiteral("0") + high : high;
    const int last = value % 16;
    return head + (last >= 10 ? QStringLiteral("*") : QString::number(last));
}

std::int16_t threeCharCodeValue(const QString& text)
{
    const auto digit = [&text](int index) {
        const QChar c = index < text.size() ? text.at(index) : QChar();
        return c.isDigit() ? c.digitValue() : 0;
    };
    const int last = text.mid(2, 1) == QLatin1String("*") ? 10 : int(vb::Val(text.mid(2, 1)));
    return vb::CInt(digit(0) * 256 + digit(1) * 16 + last);
}

QString keyText(KeyRule rule, int code, int value, int tenant)
{
    switch (rule) {
    case KeyRule::ItemText: return itemText(code, value);
    case KeyRule::Station: return numberOfPort(value, tenant);
    case KeyRule::StationOrDigits: return PortOrDigitsText(value, tenant);
    case KeyRule::StarTen: return value == 10 ? QStringLiteral("*") : QString::number(value);
    case KeyRule::TenantOneStation: return numberOfPort(value, 0);
    case KeyRule::GroupOne: return numberOfPort(gGroupPortBase1 + value, 0);
    case KeyRule::GroupTwo: return numberOfPort(gGroupPortBase2 + value, 0);
    case KeyRule::Digits: return UnpackDigitWord(value);
    case KeyRule::ThreeCharCode: return value == kNotSet ? QString() : threeCharCodeText(value);
    case KeyRule::NotStored:
    case KeyRule::Plain: return value == kNotSet ? QString() : QString::number(value);
    }
    return {};
}

std::int16_t keyValue(KeyRule rule, int code, const QString& text, int tenant)
{
    switch (rule) {
    case KeyRule::ItemText: return itemValue(code, text);
    case KeyRule::Station: return portOrNotSet(text, tenant);
    // The key's list offers this text, so digits that read back as a station are kept as
    // packed; a text that is neither a station number nor digits stores "not set".
    case KeyRule::StationOrDigits: return vb::CInt(PortOrDigitsWordOf(text, tenant).word);
    case KeyRule::StarTen: return text == QLatin1String("*") ? 10 : vb::CInt(vb::Val(text));
    // These show the tenant-1 number, so they are looked up there: what is shown stores back
    // as the same port on either tenant's sheet.
    case KeyRule::TenantOneStation: return portOrNotSet(text, 0);
    case KeyRule::GroupOne: return portOrNotSet(text, 0, gGroupPortBase1);
    case KeyRule::GroupTwo: return portOrNotSet(text, 0, gGroupPortBase2);
    case KeyRule::Digits: return PackDigitWord(text);
    case KeyRule::ThreeCharCode: return threeCharCodeValue(text);
    case KeyRule::NotStored: return kNotSet;
    case KeyRule::Plain: return vb::CInt(vb::Val(text));
    }
    return kNotSet;
}

} // namespace

QString GetExtenderKey(std::uint8_t code, std::int16_t value, int tenant)
{
    try {
        return keyText(ruleOf(code), code, value, tenant);
    } catch (const std::exception& e) {
        qWarning("Key parameter %d of function %d cannot be shown: %s", value, code, e.what());
        return {};
    }
}

std::int16_t GetExtenderValue(std::uint8_t code, const QString& text, int tenant)
{
    if (vb::Trim(text).isEmpty())
        return kNotSet;
    try {
        return keyValue(ruleOf(code), code, text, tenant);
    } catch (const std::exception& e) {
        qWarning("Key text of function %d cannot be stored: %s", code, e.what());
        return kNotSet;
    }
}

} // namespace q40
