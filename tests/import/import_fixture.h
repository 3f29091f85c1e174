#pragma once
#include "common/sheet_cases.h"
#include "core/globals.h"
#include "import/import_writer.h"
#include <deque>

namespace q40::test {

// The import writer on a new configuration file: rows as the preview holds them, the columns
// of the field rows (1-based as the user types them, 0 none), and the answers to the questions
// it asks, in order.
class ImportCase : public SheetCases {
protected:
    void SetUp() override
    {
        SheetCases::SetUp();
        useFile();
    }

    import::ImportResult importRows(int mmc, const std::vector<QStringList>& rows, const std::vector<int>& columns,
                                    int tenant = 0)
    {
        import::ImportInput input;
        input.mmc = mmc;
        input.rows = rows;
        input.tenant = tenant;
        for (size_t i = 0; i < columns.size(); ++i) {
            input.fieldColumn.push_back(columns[i] - 1);
            input.fieldNames << QStringLiteral("Field%1").arg(i + 1);
        }
        const import::AskFunction ask = [this](const QString& message, bool allowAll) {
            asked.push_back(message);
            askedWithAll.push_back(allowAll);
            if (answers.empty())
                throw import::ImportCancelled();
            const import::Answer a = answers.front();
            answers.pop_front();
            return a;
        };
        return import::Import_DataToDbOfMmc(*gDbConfig, input, ask);
    }

    // The stored texts of a field over a query's records, in its order (Null as "<null>").
    QStringList column(const QString& sql, int field, const QVariantList& values = {}) const
    {
        QStringList texts;
        auto rs = gDbConfig->openRecordset(sql, values);
        for (; !rs->eof(); rs->moveNext())
            texts << (rs->field(field).isNull() ? QStringLiteral("<null>") : rs->field(field).toString());
        return texts;
    }

    std::deque<import::Answer> answers;
    QStringList asked;
    std::vector<bool> askedWithAll;
};

} // namespace q40::test
