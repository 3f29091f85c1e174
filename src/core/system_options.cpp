#include "core/system_options.h"
#include "core/globals.h"
#include "data/field_positions.h"
#include "platform/db/db_error.h"

namespace q40 {

namespace {

// A field of table 860 is set when it is not Null, not 255 and not 0.
bool isSet(const QVariant& v) { return !v.isNull() && v.toInt() != 255 && v.toInt() != 0; }

} // namespace

void GetSystemOptions()
{
    try {
        if (!gDbConfig)
            return;
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 860"));
        if (rs->eof()) {
            gOptOn5 = false;
            gOptOn33 = gDbVersion >= 240;
            gOptOn34 = gDbVersion < 260;
            gOptOn39 = false;
            gOptLimit25 = 500;
            return;
        }
        gOptOn5 = isSet(rs->field(F860::option5));
        gOptOn33 = gDbVersion < 240 ? isSet(rs->field(F860::option33)) : true;
        gOptOn34 = gDbVersion > 259 ? isSet(rs->field(F860::option34)) : true;
        const QVariant option39 = rs->field(F860::option39);
        gOptOn39 = !option39.isNull() && option39.toInt() != 255 && option39.toInt() != 0 && option39.toInt() != 1;
        gOptLimit25 = isSet(rs->field(F860::option25)) ? 50 : 500;
    } catch (const db::DbError&) {
        // flags set before the error keep their new values
    }
}

} // namespace q40
