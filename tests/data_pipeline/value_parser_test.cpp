/*
 * Runs parseValue() over a table of cell texts, each with a field definition and either the
 * expected value or a refusal. field() builds the definition from a type and a size and leaves the
 * rest at its defaults. An accepted text is compared by value, and a refused one must come with an
 * error message.
 */
#include "dbgen/value_parser.h"
#include <gtest/gtest.h>

using namespace q40::dbgen;
using q40::db::FieldDef;
using q40::db::FieldType;

namespace {

// The size matters to the Text cases here; the other types are tested with 0, which does not limit
// the Memo text of 1000 characters.
FieldDef field(FieldType type, int size = 0)
{
    FieldDef f;
    f.type = type;
    f.size = size;
    return f;
}

} // namespace

TEST(ValueParser, AcceptsWhatFitsAndRefusesWhatDoesNot)
{
    // The table below keeps a bare pointer into this array, so the array has to live as long as
    // the table is used.
    static const QByteArray longText(1000, 'x');
    // Number cases sit on both sides of a limit, such as 255 and 256 for Byte. An empty value
    // means Null where ok is true and is not looked at where ok is false. Dates are expected as
    // text, with midnight added when the cell gives no time.
    struct Case {
        FieldDef field;
        const char* text;
        bool ok;
        QVariant value;
    } cases[] = {
        {field(FieldType::Byte), "255", true, 255},
        {field(FieldType::Byte), "256", false, {}},
        {field(FieldType::Byte), "-1", false, {}},
        {field(FieldType::Byte), "1.5", false, {}},
        {field(FieldType::Integer), "-32768", true, -32768},
        {field(FieldType::Integer), "32768", false, {}},
        {field(FieldType::Long), "2147483647", true, 2147483647},
        {field(FieldType::Long), "2147483648", false, {}},
        {field(FieldType::Long), "12abc", false, {}},
        {field(FieldType::Integer), "", true, {}},  // empty numeric cell: Null
        {field(FieldType::Double), "2.5", true, 2.5},
        {field(FieldType::Double), "2,5", false, {}},
        {field(FieldType::Text, 4), "1234", true, "1234"},
        {field(FieldType::Text, 4), "12345", false, {}},
        {field(FieldType::Text, 4), "", true, QString("")},  // empty text stays the empty text
        {field(FieldType::Memo), longText.constData(), true, QString(1000, 'x')},
        {field(FieldType::YesNo), "yes", true, true},
        {field(FieldType::YesNo), "-1", true, true},
        {field(FieldType::YesNo), "0", true, false},
        {field(FieldType::YesNo), "maybe", false, {}},
        {field(FieldType::DateTime), "2007-08-10", true, "2007-08-10T00:00:00"},
        {field(FieldType::DateTime), "2007-08-10 12:30:00", true, "2007-08-10T12:30:00"},
        {field(FieldType::DateTime), "10.08.2007", false, {}},
    };
    for (const Case& c : cases) {
        const ParsedValue v = parseValue(c.text, c.field);
        EXPECT_EQ(v.ok, c.ok) << typeSpelling(c.field).toStdString() << " '" << c.text << "'";
        if (c.ok)
            EXPECT_EQ(v.value, c.value) << c.text;
        else
            EXPECT_FALSE(v.error.isEmpty());
    }
}
