#pragma once
#include "common/readable_values.h"
#include "common/sheet_harness.h"

namespace q40::test {

// The stations of the tests: ports 10, 11 and 12 are stations 201, 202 and 203 in tenant 1;
// port 10 is also station 301 in tenant 2.
inline constexpr int kPortA = 10;
inline constexpr int kPortB = 11;
inline constexpr int kPortC = 12;
inline constexpr int kPhone = 1;   // a device kind every station sheet lists

// A new file whose number plan gives those three digital phones their numbers.
class Mmc200Fixture : public SheetHarness {
protected:
    void useStations(const SheetFile& file = {})
    {
        useFile(file);
        addStation(kPortA, kPhone, QStringLiteral("201"), QStringLiteral("301"));
        addStation(kPortB, kPhone, QStringLiteral("202"));
        addStation(kPortC, kPhone, QStringLiteral("203"));
    }
    // The whole table emptied, so that a test starts from the records it puts.
    static void emptyTable(int mmc) { execute(QStringLiteral("DELETE FROM %1").arg(mmc)); }
    static QVariant storedOfPort(int mmc, int field, int port)
    {
        return stored(QString::number(mmc), field, QStringLiteral("port_no = ?"), {port});
    }
    static QVariant storedOfTenant(int mmc, int field, int tenant, const QString& key = QStringLiteral("tenant_no"))
    {
        return stored(QString::number(mmc), field, key + QStringLiteral(" = ?"), {tenant});
    }
};

} // namespace q40::test
