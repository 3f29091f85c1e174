// The generic layers keep no MMC knowledge: what a sheet, its window, its print, its import or its
// send does differently for one MMC is a member of that MMC's description, in its group's folder.
// The build keeps a generic file from including a group's header; this test reads what the build
// cannot see: a number of an MMC written into the sources of every folder of src/ but src/mmc/
// (their ui/ folders included). A file may name the numbers declared for it below, each
// exception with its reason; a declared number the file no longer names fails too, so the list
// stays true.
#include "common/test_paths.h"
#include "mmc_number_reading.h"
#include "tree_mmcs.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace q40::test {
namespace {

struct DeclaredException {
    const char* file;        // under src/
    std::vector<int> mmcs;   // the numbers it may name
    const char* reason;      // why they are not one MMC's own knowledge
};

// The reasons several files share.
constexpr const char* kStationPlan =
    "table 724, the station plan (each port's device and station numbers), and 8061, each port's "
    "device on its card: shared tables every group, the link and the conversion read";
constexpr const char* kCardMap = "tables 806 and 8061 (the cards in their slots, the devices of their ports) and "
                                 "857 (the virtual cards): shared tables the sheets, the compare and the number "
                                 "plan read";
constexpr const char* kValuesNotMmcs = "device, card, key or code values that read like MMC numbers";
constexpr const char* kConversion = "the conversion names the tables it changes by version: a fact of the old "
                                    "files, not of a sheet";
constexpr const char* kWireItems = "the items of the wire (ids the system asks and sends by), not MMC sheets";

// clang-format off
const DeclaredException kExceptions[] = {
    // The description's own layer: the group table is keyed by the first MMC of each range.
    {"mmcapi/group_of_mmc.h", {100, 110, 300, 400, 500, 600, 740, 760, 820, 830, 840, 850, 860},
     "the dispatch rows and print groups are named and numbered after the first MMC of their ranges"},
    {"mmcapi/group_of_mmc.cpp", {850}, "a number outside every range prints with the print group of 850 up"},

    // Shared tables, read below the sheets or by several groups.
    {"core/port_device.cpp", {724, 8061}, kStationPlan},
    {"core/port_lookup.cpp", {217, 724, 803},
     "the station plan (724), the ports' tenants (803) and the paired stations (217): shared lookups every "
     "group's sheet and rules ask"},
    {"core/key_texts.cpp", {121, 201, 202, 203, 724}, "key codes, not MMC numbers; the station plan (724) gives "
                                                      "the station of a key"},
    {"core/card_lookup.cpp", {806}, kCardMap},
    {"core/capacity.cpp", {763, 822, 824, 844},
     "the port landmarks of the system's layout by version, named after the MMCs whose ports they bound: read by "
     "several groups, the line types and the virtual ports"},
    {"core/capacity.h", {763, 822, 824, 844}, "the port landmarks, as in capacity.cpp"},
    {"core/code_tables.cpp", {199, 201, 202}, kValuesNotMmcs},
    {"core/virtual_cabinet.cpp", {199, 201, 202}, "card codes and the device codes they give, not MMC numbers"},
    {"core/system_options.cpp", {860},
     "the system options (860) every sheet, the link and the transfers depend on, read when a file opens or the "
     "system comes on-line"},
    {"core/program_state.cpp", {812}, "the country names of the status bar are the value list of the country "
                                      "item in the reference data, read below the sheets"},
    {"core/mmc_list.cpp", {802}, "the permission table (802) hides MMCs from the tree"},
    {"core/ui/tree_view.cpp", {100}, "the tree's groups are the hundreds of the MMC numbers, 100 to 999"},
    {"rules/line_type.cpp", {201, 202, 203, 204, 206, 207, 208, 209, 601, 724, 824},
     "device codes of the line types (not MMC numbers), read with the station plan (724), the groups' members "
     "(601) and the feature ports (824) every group's rules ask"},
    {"sheet/card_config.cpp", {806, 8061}, kCardMap},
    {"sheet/exception_lists.cpp", {724}, kStationPlan},
    {"sheet/partial_setting_lists.cpp", {724}, kStationPlan},
    {"sheet/port_rows.cpp", {724}, kStationPlan},
    {"print/reports/report_context.cpp", {724}, kStationPlan},

    // Facts of the wire.
    {"link/builtin_layouts.cpp", {304, 324, 601, 603, 604, 724, 805, 823, 830, 835, 836, 837, 839, 840, 841, 845,
                                  847, 850, 859, 860, 862, 990, 997, 8051},
     "the record layouts of the items whose layout the system does not send: a fact of the wire, read by the link "
     "for every item alike"},
    {"link/record_layout.cpp", {219, 420, 726, 727}, "the fields of an item record that the wire carries apart"},
    {"link/online.cpp", {111, 118, 206}, kWireItems},
    {"link/item_store.cpp", {724, 8061}, kStationPlan},
    {"transfer/transfer_lists.cpp", {105, 111, 117, 118, 121, 206, 410, 425, 427, 606, 705, 722, 723},
     "the items each transfer sends or fetches and the companions they carry: facts of the wire (410: the "
     "version of an upload's base items)"},
    {"transfer/table_compare_form.cpp",
     {105, 112, 321, 501, 507, 512, 514, 601, 603, 604, 605, 610, 701, 707, 708, 709, 710, 711, 712, 713, 714, 715,
      718, 722, 723, 729, 732, 733, 734, 759, 763, 764, 803, 837, 853, 863, 889},
     "the key fields the compare of two files matches each table's records by: a fact of the data, walked for "
     "every table alike"},
    {"transfer/cabinet_compare_form.cpp", {806, 857, 8061}, kCardMap},

    // The program's own windows and files.
    {"shell/config_file.cpp", {201}, "opening a file reads the passcode (201) every sheet depends on"},
    {"shell/file_header.cpp", {727}, "the system version of a file is in table 727, read before any sheet"},
    {"shell/number_plan.cpp", {724}, kStationPlan},
    {"shell/ui/frm_pw.cpp", {802}, "the passcode window asks the permission table (802) whether a tenant may open "
                                   "any MMC"},
    {"shell/ui/mdi_konfo_commands.cpp", {806}, "the toolbar's card button opens the card map, MMC 806"},

    // The conversion of older files.
    {"convert/conversion_steps.cpp",
     {100, 101, 110, 199, 224, 225, 300, 324, 325, 326, 400, 409, 410, 411, 423, 425, 430, 436, 438, 601, 607, 717,
      724, 727, 763, 764, 805, 820, 828, 830, 835, 839, 841, 842, 859, 860, 863, 867, 889, 8061},
     "the tables each conversion step changes, by version (100, 101 and 409-411 are the steps' versions)"},
    {"convert/table_recreation.cpp", {202, 203, 204, 608, 724, 727, 8061},
     "the tables the conversion rewrites by version, with the ports and device codes it gives"},
    {"convert/version_layout.cpp", {410, 820}, kConversion},
    {"convert/virtual_cabinet.cpp",
     {102, 105, 118, 205, 209, 211, 212, 214, 217, 222, 224, 303, 306, 308, 309, 315, 316, 325, 406, 408, 426, 428,
      514, 600, 601, 603, 604, 605, 607, 615, 616, 705, 709, 712, 714, 718, 724, 732, 733, 743, 759, 763, 825, 848, 862,
      8061},
     "the port-keyed tables the conversion renumbers into the virtual cabinet: a fact of the old files"},
    {"convert/port_mapping.cpp", {208, 320, 608, 703, 728, 743, 822, 844},
     "the old ports' ranges and the tables that give their kinds (822, 844): a fact of the old files"},

    // The import from a workbook.
    {"import/import_run.cpp", {724}, "the import finds the station of a number in the station plan (724), for the "
                                     "writers of every group"},
};
// clang-format on

// Every source of the generic layers, as its path under src/.
std::vector<QString> genericSources(const QString& src)
{
    std::vector<QString> files;
    for (const QString& folder : QDir(src).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (folder == QLatin1String("mmc"))
            continue;
        QDirIterator it(src + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files.push_back(it.next().mid(src.size()));
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(GenericLayers, NameNoMmcOutsideTheDeclaredExceptions)
{
    const std::set<int> mmcs = MmcsOfTheTreeAndTheirOwn();
    ASSERT_GT(mmcs.size(), 200u);
    const QString src = sourceDir() + QStringLiteral("/src/");
    const std::vector<QString> files = genericSources(src);
    std::map<QString, std::set<int>> named;
    for (const QString& relative : files) {
        const auto declared = std::find_if(std::begin(kExceptions), std::end(kExceptions),
                                           [&](const DeclaredException& e) { return relative == QLatin1String(e.file); });
        QFile file(src + relative);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
        for (const MmcNumberUse& use : MmcNumbersIn(QString::fromUtf8(file.readAll()), mmcs)) {
            named[relative].insert(use.mmc);
            const bool allowed = declared != std::end(kExceptions)
                                 && std::find(declared->mmcs.begin(), declared->mmcs.end(), use.mmc) != declared->mmcs.end();
            if (!allowed)
                ADD_FAILURE() << "src/" << relative.toStdString() << " line " << use.line << ": " << use.mmc << " ("
                              << use.how << "): an MMC's own knowledge belongs in its description (docs/MMC_GROUPS.md)";
        }
    }
    EXPECT_TRUE(std::find(files.begin(), files.end(), QStringLiteral("sheet/ui/frm_child.cpp")) != files.end());
    EXPECT_TRUE(std::find(files.begin(), files.end(), QStringLiteral("convert/convert_database.cpp")) != files.end());
    EXPECT_TRUE(std::none_of(files.begin(), files.end(), [](const QString& f) { return f.startsWith(QStringLiteral("mmc/")); }));

    std::set<QString> seen;
    for (const DeclaredException& e : kExceptions) {
        const QString file = QString::fromUtf8(e.file);
        EXPECT_TRUE(seen.insert(file).second) << e.file << " is declared twice";
        if (!QFileInfo::exists(src + file)) {
            ADD_FAILURE() << "src/" << e.file << " is declared but no longer exists";
            continue;
        }
        for (const int mmc : e.mmcs)
            EXPECT_TRUE(named[file].contains(mmc))
                << "src/" << e.file << " is declared to name " << mmc << " but no longer does: take it off the list";
    }
}

// The reading of the code that the test above relies on, on small fixtures: each a line of code
// and how many times it names an MMC.
TEST(GenericLayers, AnMmcNumberIsToldFromOtherNumbers)
{
    const std::set<int> mmcs = {300, 410, 512, 606, 714, 724, 806, 807, 8061};
    struct Case {
        const char* code;
        size_t hits;
    } cases[] = {
        // Compared, in a constant table, in a statement that names an MMC.
        {"if (current == 806) {", 1},
        {"switch (n) { case 806: return 1; }", 1},
        {"constexpr std::array kKeyMmcs = {606, 806};", 2},
        {"const std::array<Row, 2> kRows = {{{606}, {806}}};", 2},
        {"return mmc_no >= 806 && x;", 1},
        // In SQL text, as a table's name or one of its fields.
        {"auto rs = open(\"SELECT * FROM 806\");", 1},
        {"run(QStringLiteral(\"UPDATE 724 SET %1 = ? WHERE port_no = ?\"), {code, port});", 1},
        {"db.openRecordset(QStringLiteral(\"SELECT * FROM 8061 ORDER BY port_no\"));", 1},
        {"readTypes(file, QStringLiteral(\"806\"), QStringLiteral(\"PORT_TYPE\"));", 1},
        {"return notNull(card->second, \"806.card_id\").toInt();", 1},
        // As a call's argument, a brace list passed to a call included.
        {"openSheetTexts(807);", 1},
        {"if (run.deviceKinds(714).contains(station->device))", 1},
        {"keyed({606, 806}, range(2, 300));", 2},
        {"SetDeviceCodeOfPort(config(), 806, 9);", 1},
        // As a subscript, not as the size of an array declared.
        {"t[806] = {{2}, false, true};", 1},
        {"return layouts[806];", 1},
        {"char buffer[806];", 0},
        {"const std::uint8_t* row[606];", 0},
        // In a name.
        {"constexpr int kPos806Card = F806::card_id;", 2},
        {"const QVariant device = rs->field(F724::Device);", 1},
        {"entries.push_back(&ReportOfMmc_512);", 1},
        {"const Grid grid = Mmc807Grid();", 1},
        {"constexpr std::array<Row, 2> k806 = {B(0, 606, 300), W(300, 606, 806)};", 1},
        // Versions.
        {"if (gDbVersion >= 410) n = 300;", 0},
        {"constexpr int kVersion410 = 410;", 0},
        {"const PortLandmarks& l = old ? kLandmarksBefore410 : kLandmarksFrom410;", 0},
        // Language texts.
        {"constexpr int kTextCaption = 300;", 0},
        {"constexpr int kTextSettingsNotSaved = 8061;", 0},
        {"label->setText(LoadTitleString(806));", 0},
        {"cmdAdd_ = TaggedButton(606, entry);", 0},
        {"constexpr int kButtonTexts[] = {300, 606, 806};", 0},
        {"dialogs().messageBox(text(806), text(112), MsgIcon::Information, mmc);", 0},
        // Sizes, places, times, quantities and file modes.
        {"ani_->setGeometry(twips(300, 606, 4900, 900));", 0},
        {"constexpr QRect kFormGrid(90, 300, 3075, 3045);", 0},
        {"grid_.setColWidth(kColNumber, 606);", 0},
        {"constexpr ButtonDesign kButtons[] = {{Add, \"cmdAdd\", 806, 165, \"Add\"}};", 0},
        {"QTimer::singleShot(300, this, f);", 0},
        {"if (mmc < group || mmc >= group + 300) continue;", 0},
        {"return form ? form->prgMmc().max() : 300;", 0},
        {"const int fd = ::open(path, O_WRONLY | O_CREAT, 0606);", 0},
        // Comments and plain texts.
        {"// MMC 806 is drawn here\nint a = 1;", 0},
        {"hint->setText(QStringLiteral(\"Cards of 806 and 807\"));", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MmcNumbersIn(QString::fromUtf8(c.code), mmcs).size(), c.hits) << c.code;
}

} // namespace
} // namespace q40::test
