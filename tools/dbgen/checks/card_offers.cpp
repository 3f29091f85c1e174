#include "core/card_lookup.h"
#include "dbgen/checks/check_support.h"
#include "dbgen/checks/checks.h"
#include <map>

namespace q40::dbgen {

namespace {
constexpr int kNeverOffered = 0;   // card_define.position of a card the card sheet does not offer
} // namespace

// The card sheet (MMC 806) offers every applicable card_define row of a slot class other than
// 0. The port sheets of a country leave out the ports of some card types
// (IsCardLeftOutInCountry), so such a card offered there would take station numbers that no
// sheet shows. And a card code keeps an applicable row everywhere, so that a file that already
// holds it still shows its name where it is not offered.
void checkCardOffers(const DataSet& data, Problems& problems)
{
    const std::vector<RowRef> cards = data.reference.rowsOf(QStringLiteral("card_define"));
    std::vector<Applicability> all;
    std::map<int, std::vector<Applicability>> rowsOfCode;
    for (const RowRef& card : cards) {
        all.push_back(card.applicability());
        rowsOfCode[card.number(QStringLiteral("card_id"), -1)].push_back(card.applicability());
    }
    const std::vector<int> versions = versionBreakpoints(all);

    FindingsByConfiguration findings;
    for (const RowRef& card : cards) {
        if (card.number(QStringLiteral("position"), kNeverOffered) == kNeverOffered)
            continue;
        const int id = card.number(QStringLiteral("card_id"), -1);
        const Applicability applies = card.applicability();
        forEachConfiguration(versions, [&](const Configuration& c) {
            if (applies.appliesAt(c.countryId, c.systemIndex, c.version) && IsCardLeftOutInCountry(id, c.countryId))
                findings.add(card.origin().text(),
                             QStringLiteral("card %1 is offered where the port sheets leave its ports out").arg(id), c);
        });
    }
    for (const auto& entry : rowsOfCode) {
        // Named copies: clang 14 cannot capture a structured binding in a lambda.
        const int id = entry.first;
        const std::vector<Applicability>& rows = entry.second;
        forEachConfiguration(versions, [&](const Configuration& c) {
            for (const Applicability& row : rows)
                if (row.appliesAt(c.countryId, c.systemIndex, c.version))
                    return;
            findings.add(QStringLiteral("card_define"), QStringLiteral("card %1 has no row that applies").arg(id), c);
        });
    }
    findings.reportTo(problems);
}

} // namespace q40::dbgen
