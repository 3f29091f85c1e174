#include "exception_fixture.h"
#include "core/capacity.h"
#include "core/conversions.h"
#include "core/globals.h"
#include "core/key_texts.h"

namespace q40::test {

class KeyTextTest : public ExceptionTest {
protected:
    void SetUp() override
    {
        ExceptionTest::SetUp();
        addStation(20, 1, "201", "3100");
        addStation(21, 1, QVariant(), "3101");
        addStation(22, 1, "47", "2047");
        addStation(291, 69, QVariant());   // a port of the plan without a number
        addStation(435, 200, "501", "");
        addStation(472 + 2, 200, "601", QVariant());
        clearReference(QStringLiteral("item_info"), 7223);
        addItemInfo(7223, 403, QStringLiteral("Day Mode"));
        addItemInfo(7223, 421, QStringLiteral("Night Service"));
        addItemInfo(7223, 422, QStringLiteral("Later Feature"), QVariant(), QStringLiteral("0050099999"));
    }
};

struct ShownCase {
    int code;
    int value;
    int tenant;
    QString shown;
};

// What a stored parameter shows, by key function.
TEST_F(KeyTextTest, StoredParametersShowByFunction)
{
    const ShownCase cases[] = {
        {27, 10, 0, "*"},
        {27, 3, 0, "3"},
        {36, 10, 1, "*"},
        {17, 20, 1, "3100"},
        {17, 20, 0, "201"},
        {17, 21, 0, ""},          // no tenant-1 number (Null)
        {17, 99, 0, ""},          // no such port
        {200, 22, 1, "2047"},
        {73, 20, 1, "201"},       // always the tenant-1 number
        {85, 22, 1, "47"},
        {55, 0x47FF, 0, "47"},    // a packed digit string
        {55, 22, 1, "2047"},      // a port
        {55, 0x0123, 0, "0123"},  // packed digits that start with 0: port 291 has no number
        {55, 0x0FFF, 0, "0"},     // port 4095 is not in the plan
        {55, 0x0015, 0, "0015"},  // port 21 has a number in tenant 2 only
        {55, 0x0015, 1, "3101"},
        {55, 0x0014, 0, "201"},   // port 20 has one: read as the port
        {55, 2000, 0, "ALL"},
        {86, 3, 1, "501"},        // group 3 of the first kind: port 435
        {203, 2, 0, "601"},
        {140, 0x123F, 0, "123"},
        {141, 0x1A, 0, "01*"},
        {141, 0x125, 0, "125"},
        {141, -1, 0, ""},
        {11, 3, 0, "Day Mode"},
        {16, 1, 0, "Night Service"},
        {16, 2, 0, ""},           // no applicable row
        {158, -1, 0, ""},
        {158, 12, 0, "12"},
        {255, 7, 0, "7"},
    };
    ASSERT_EQ(gGroupPortBase1, 432);
    for (const ShownCase& c : cases)
        EXPECT_EQ(GetExtenderKey(uint8_t(c.code), int16_t(c.value), c.tenant), c.shown)
            << "code " << c.code << " value " << c.value << " tenant " << c.tenant;
}

struct StoredCase {
    int code;
    QString text;
    int tenant;
    int stored;
};

// What a typed text stores, by key function.
TEST_F(KeyTextTest, TypedTextsStoreByFunction)
{
    const StoredCase cases[] = {
        {27, "*", 0, 10},
        {27, "4", 0, 4},
        {17, "3100", 1, 20},
        {17, "3100", 0, -1},
        {17, "0201", 0, -1},      // whole texts: "0201" is not "201"
        {55, "47", 0, 22},
        {55, "48", 0, PackDigitWord("48")},
        {55, "0123", 0, 0x0123},
        {55, "0014", 0, 0x0014},  // kept as packed, though it reads back as station 201
        {55, "ALL", 0, 2000},
        {55, "12*", 0, -1},       // neither a station number nor digits
        {86, "501", 0, 3},
        {203, "601", 1, 2},
        {140, "123", 0, 0x123F},
        {141, "01*", 0, 0x1A},
        {141, "125", 0, 0x125},
        {11, "Day Mode", 0, 3},
        {16, "Night Service", 0, 1},
        {16, "Unknown", 0, -1},
        {158, "1 2", 0, 12},
        {158, "70000", 0, -1},    // beyond 16 bits: not set, never a valid 0
        {255, "12", 0, -1},
    };
    for (const StoredCase& c : cases)
        EXPECT_EQ(GetExtenderValue(uint8_t(c.code), c.text, c.tenant), c.stored)
            << "code " << c.code << " text " << c.text.toStdString() << " tenant " << c.tenant;
}

TEST_F(KeyTextTest, BlankTextsStoreNotSet)
{
    for (const int code : {11, 17, 27, 55, 73, 86, 140, 141, 158, 255})
        for (const QString& text : {QString(), QStringLiteral("   ")})
            EXPECT_EQ(GetExtenderValue(uint8_t(code), text, 0), -1) << "code " << code;
}

// Saving a sheet that nobody changed stores every parameter as it was, on both tenants' sheets
// (the tenant-1 numbers of 73, 74, 85, 86, 202 and 203 are looked up where they were shown).
TEST_F(KeyTextTest, ShownTextsStoreBackUnchanged)
{
    const std::pair<int, int> stored[] = {
        {17, 20},
        {73, 20},
        {74, 22},
        {85, 435},
        {86, 3},
        {202, 3},
        {203, 2},
        {27, 10},
        {27, 5},
        {55, 0x48FF},
        {55, 22},
        {55, 0x0FFF},
        {55, 0x01FF},
        {55, 0x0123},
        {55, 0x0000},
        {55, 0x1000},
        {55, 0x0015},
        {55, 2000},
        {140, 0x12FF},
        {141, 0x1A},
        {141, 0x125},
        {11, 3},
        {16, 1},
        {158, 12},
        {158, -1},
    };
    for (const int tenant : {0, 1}) {
        for (const auto& [code, value] : stored) {
            const QString shown = GetExtenderKey(uint8_t(code), int16_t(value), tenant);
            EXPECT_EQ(GetExtenderValue(uint8_t(code), shown, tenant), value)
                << "code " << code << " value " << value << " tenant " << tenant << " shown " << shown.toStdString();
        }
    }
}

TEST_F(KeyTextTest, WithoutConfigurationNothingIsShownOrFound)
{
    gDbConfig.reset();
    EXPECT_EQ(GetExtenderKey(17, 20, 0), QString());
    EXPECT_EQ(GetExtenderValue(17, QStringLiteral("201"), 0), -1);
}

} // namespace q40::test
