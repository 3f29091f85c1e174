#include "convert/table_recreation.h"
#include "platform/db/database.h"

namespace q40::convert {

namespace {

QString nameOf(int table) { return QString::number(table); }
QString oldNameOf(int table) { return nameOf(table) + QStringLiteral("_old"); }

// The template's table with its fields, types, defaults and rows, made in the file.
void makeTableFromTemplate(const ConversionContext& context, const QString& name)
{
    auto templateDb = db::Database::open(context.templatePath, true);
    if (!templateDb->tableExists(name))
        throw ConversionFailure(QStringLiteral("The template has no table %1").arg(name));
    templateDb.reset();
    // The copy writes into the file, so the template is opened for writing only here; it is
    // read, never changed.
    auto source = db::Database::open(context.templatePath);
    source->execute(QStringLiteral("SELECT * INTO [%1] IN ? FROM [%1]").arg(name), {context.filePath});
}

// Whether the file has the table by exactly that name (numeric names have no letter case).
bool hasTable(db::Database& file, const QString& name)
{
    return file.tableNames().contains(name);
}

// Values per port for a range of 724 or 8061.
struct PortRangeChange {
    int first;
    int last;
    int value;
};

void setByPort(db::Recordset& rs, const QString& field, const std::vector<PortRangeChange>& changes)
{
    for (const PortRangeChange& change : changes) {
        for (int port = change.first; port <= change.last; ++port) {
            rs.findFirst(db::Criteria::eq(QStringLiteral("Port_no"), port));
            if (rs.noMatch())
                continue;
            rs.edit();
            rs.setField(field, change.value);
            rs.update();
        }
    }
}

// Index of 727 from the old card positions to the new: 1-5 to 9-13, 7-11 to 25-29, 12 to 5.
QVariant newCardIndex(const QVariant& index)
{
    if (index.isNull())
        return index;
    const int i = index.toInt();
    if (i >= 1 && i <= 5)
        return i + 8;
    if (i >= 7 && i <= 11)
        return i + 18;
    if (i == 12)
        return 5;
    return i;
}

} // namespace

void CopyTableFromInitDb(const ConversionContext& context, int table, int firstField, int lastField)
{
    const QString name = nameOf(table);
    const QString oldName = oldNameOf(table);
    bool existed = false;
    {
        auto file = db::Database::open(context.filePath);
        if (hasTable(*file, name)) {
            file->renameTable(name, oldName);
            existed = true;
        }
    }
    makeTableFromTemplate(context, name);
    if (!existed)
        return;

    auto file = db::Database::open(context.filePath);
    db::Transaction transaction(*file);
    // The old rows take the place of the template's: a table keyed by port or entry would
    // otherwise hold each key twice.
    file->execute(QStringLiteral("DELETE * FROM [%1]").arg(name));
    auto target = file->openRecordset(QStringLiteral("SELECT * FROM [%1]").arg(name));
    auto old = file->openRecordset(QStringLiteral("SELECT * FROM [%1]").arg(oldName));
    if (old->fieldCount() <= lastField || target->fieldCount() <= lastField)
        throw ConversionFailure(QStringLiteral("Table %1 has %2 fields, the template's %3; fields %4 to %5 were to be carried over")
                                    .arg(name)
                                    .arg(old->fieldCount())
                                    .arg(target->fieldCount())
                                    .arg(firstField)
                                    .arg(lastField));
    for (; !old->eof(); old->moveNext()) {
        target->addNew();
        for (int f = firstField; f <= lastField; ++f)
            target->setField(f, old->field(f));
        target->update();
    }
    old->close();
    target->close();
    file->execute(QStringLiteral("DROP TABLE [%1]").arg(oldName));
    transaction.commit();
}

void ReplaceTableFromInitDb(const ConversionContext& context, int table)
{
    const QString name = nameOf(table);
    {
        auto file = db::Database::open(context.filePath);
        if (hasTable(*file, name))
            file->execute(QStringLiteral("DROP TABLE [%1]").arg(name));
    }
    makeTableFromTemplate(context, name);
}

void ModifyTableContents(const ConversionContext& context, int table, int version)
{
    auto file = db::Database::open(context.filePath);
    auto rs = file->openRecordset(QStringLiteral("SELECT * FROM [%1]").arg(nameOf(table)));
    if (rs->eof())
        return;  // nothing to change
    db::Transaction transaction(*file);
    if (version == 245 && table == 724) {
        setByPort(*rs, QStringLiteral("Device"), {{608, 671, 202}, {672, 695, 203}, {696, 727, 204}});
    } else if (version == 246 && table == 724) {
        setByPort(*rs, QStringLiteral("Device"), {{552, 559, 79}});
    } else if (version == 246 && table == 8061) {
        setByPort(*rs, QStringLiteral("device_id"), {{552, 559, 79}});
    } else if (version == 410 && table == 727) {
        for (; !rs->eof(); rs->moveNext()) {
            rs->edit();
            rs->setField(QStringLiteral("Index"), newCardIndex(rs->field(QStringLiteral("Index"))));
            rs->update();
        }
    }
    rs->close();
    transaction.commit();
}

} // namespace q40::convert
