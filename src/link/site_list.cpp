/*
 * Runs the site list dialog without widgets: it reads the sites of one kind from comm_info into a
 * grid, lets them be added, edited, deleted and searched, and stores the chosen one as the link's
 * target. Three places hold a site on its way: the grid rows, the remembered labels that Delete
 * uses, and the applied labels that OK copies to gIpAddr, gSiteName and the registry. load() sets
 * up the columns and must run before the list is shown. Add and Delete write to the database at
 * once and reload the grid, while cell edits stay in the grid until Update rewrites the table.
 * Changes of state reach the view through stateChanged.
 */
#include "link/site_list.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/db/text_compare.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/grid/edit_selection.h"
#include "platform/grid/grid_events.h"

#include <QStringList>
#include <algorithm>

namespace q40::link {

namespace {

using dialogs::MsgButtons;
using dialogs::MsgIcon;
using dialogs::MsgResult;

namespace text {
// These numbers go to LoadTitleString through t(). Some messages are joined from several of them
// with values in between, so changing one number may alter only part of a sentence.
constexpr int Notice = 112;
constexpr int FindTitle = 175;
constexpr int ColumnNumber = 8344;
constexpr int ColumnName = 199;
constexpr int ColumnAddress = 210;
constexpr int NameAndAddressNeeded = 2000;
constexpr int Added = 2001;
constexpr int NameExists = 2002;
constexpr int NameExistsTitle = 2003;
constexpr int AddAnyway = 2004;
constexpr int GridPartOutOfRange = 2006;
constexpr int StoreChanges = 2010;
constexpr int StoreChangesTitle = 2011;
constexpr int InputTitle = 2024;
constexpr int PartOutOfRange = 2025;
constexpr int PartOutOfRangeTo = 2026;
constexpr int PartOutOfRangeEnd = 2027;
constexpr int AddressTitle = 2028;
constexpr int BadForm = 2033;
constexpr int BadFormEnd = 2034;
constexpr int InListAlready = 2038;
constexpr int DeleteName = 2243;
constexpr int DeleteAddress = 2244;
constexpr int DeleteQuestion = 2245;
constexpr int DeleteTitle = 2246;
constexpr int NoFurtherEntry = 2247;
constexpr int NoFurtherEntryTitle = 2250;
constexpr int SearchOn = 2251;
constexpr int FindPrompt = 2364;
constexpr int NeedsDigits = 2396;
constexpr int ListFailure = 2399;
} // namespace text

const QString kProgramTitle = QStringLiteral("Dalvora Q40");
// Written to the third field of new rows and used as the filter when the list is read, deleted
// from or replaced, so that rows of another kind in comm_info stay untouched.
constexpr int kLanKind = 1;
constexpr int kCtrlF = 6;
constexpr int kBackspace = 8;
constexpr int kEnter = 13;
// The two data columns must stay adjacent and to the right of the number column: the cursor is
// clamped between kColName and kColAddress, and editing is refused in columns below kColName.
constexpr int kColNumber = 0;
constexpr int kColName = 1;
constexpr int kColAddress = 2;
constexpr int kAddressGroups = 4;

const QString kCrLf = QStringLiteral("\r\n");

QString t(int number)
{
    return LoadTitleString(number);
}

bool allDigits(const QString& s)
{
    // An empty string is refused here because the loop below would accept it; this is how
    // "10..1.5" fails on its empty second part.
    if (s.isEmpty())
        return false;
    // Compares with ASCII digits only; QChar::isDigit would also accept the digits of other
    // scripts.
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Fixes the application and the section, so that the values cmdOkClick stores and those
// cmdDeleteClick blanks are the same entries.
void saveCommSetting(const char* name, const QString& value)
{
    SaveRegistryValue(QString(kSettingsApp), QString(kSectionCommSetup), QString::fromLatin1(name), value);
}

} // namespace

NewAddress CheckNewSiteAddress(const QString& typed)
{
    const QStringList parts = typed.split(QLatin1Char('.'));
    QStringList values;
    // Four parts between dots choose the dotted form. Any other number of parts falls through to
    // the twelve-character form, so "10.0.5" ends as BadForm because of its length.
    if (parts.size() == kAddressGroups) {
        for (const QString& part : parts) {
            if (!allDigits(part) || part.toInt() > 255)
                return {NewAddressError::PartOutOfRange, {}};
            values.append(QString::number(part.toInt()));
        }
        return {NewAddressError::None, values.join(QLatin1Char('.'))};
    }
    if (typed.size() != 12)
        return {NewAddressError::BadForm, {}};
    // Reached only with exactly twelve characters. "1234.5678.90" has that length but three parts,
    // so its dots give NeedsDigits here.
    if (!allDigits(typed))
        return {NewAddressError::NeedsDigits, {}};
    for (int g = 0; g < kAddressGroups; ++g) {
        const int value = typed.mid(3 * g, 3).toInt();
        if (value > 255)
            return {NewAddressError::PartOutOfRange, {}};
        values.append(QString::number(value));
    }
    return {NewAddressError::None, values.join(QLatin1Char('.'))};
}

std::optional<QString> NormaliseGridAddress(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() > kAddressGroups)
        return std::nullopt;
    int values[kAddressGroups] = {0, 0, 0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        // The part after the last dot is the fourth place; those before fill the first places.
        const int place = i == parts.size() - 1 ? kAddressGroups - 1 : i;
        if (part.isEmpty())
            continue;
        // The limit of three characters keeps toInt far from overflow, and also refuses a padded
        // part such as "0001".
        if (!allDigits(part) || part.size() > 3 || part.toInt() > 255)
            return std::nullopt;
        values[place] = part.toInt();
    }
    QStringList out;
    for (int v : values)
        out.append(QString::number(v));
    return out.join(QLatin1Char('.'));
}

// Only ties the grid's events to this object; no data is read until load(). The handlers for keys
// and edits answer through their reference arguments, with a key set to 0 or cancel set to true.
SiteListForm::SiteListForm(QObject* parent) : QObject(parent)
{
    GridEvents& e = grid_.events();
    e.keyDown = [this](int& keyCode, int shift) { onKeyDown(keyCode, shift); };
    e.beforeEdit = [this](int row, int col, bool& cancel) { onBeforeEdit(row, col, cancel); };
    e.keyPressEdit = [this](int row, int col, int& key) { onKeyPressEdit(row, col, key); };
    e.afterEdit = [this](int row, int col) { onAfterEdit(row, col); };
    e.click = [this] { onClick(); };
}

int SiteListForm::txtTelMaxLength() const
{
    // Fifteen is four groups of three digits plus three dots; twelve is the same groups without
    // dots. The limit therefore rises as soon as the first dot is in the box.
    return newAddress_.text().contains(QLatin1Char('.')) ? 15 : 12;
}

void SiteListForm::load()
{
    siteChanged_ = false;
    grid_.setCols(3);
    // Only the heading row exists at this point; DispLinkListIntoGrid adds the site rows but
    // relies on the columns and titles set here.
    grid_.setRows(1);
    grid_.setFixedRows(1);
    grid_.setFixedCols(1);
    grid_.setEditable(int(EditMode::KeyboardMouse));
    grid_.setRowHeightMin(300);
    // Widths are in twips. The window adds up the same three numbers for its minimum grid width,
    // so change them in both places.
    grid_.setColWidth(kColNumber, 500);
    grid_.setColWidth(kColName, 3950);
    grid_.setColWidth(kColAddress, 2000);
    grid_.setTextMatrix(0, kColNumber, t(text::ColumnNumber));
    grid_.setTextMatrix(0, kColName, t(text::ColumnName));
    grid_.setTextMatrix(0, kColAddress, t(text::ColumnAddress));
    for (int c = 0; c < 3; ++c)
        grid_.setColAlignment(c, int(Alignment::CenterCenter));
    setButtons(false);
    DispLinkListIntoGrid();
}

void SiteListForm::DispLinkListIntoGrid()
{
    struct Site {
        QString name;
        QString address;
    };
    // The rows are collected before the grid is touched. If reading fails part way, the message is
    // shown and the grid is then filled with the sites read so far.
    std::vector<Site> sites;
    try {
        auto rs = gDbLink->openRecordset(QStringLiteral("SELECT * FROM comm_info WHERE kind = ?"), {kLanKind});
        for (; !rs->eof(); rs->moveNext())
            sites.push_back({rs->field(0).toString(), rs->field(1).toString()});
    } catch (const db::DbError&) {
        showDbFailure();
    }

    grid_.setRows(1 + int(sites.size()));
    for (int i = 0; i < int(sites.size()); ++i) {
        grid_.setTextMatrix(i + 1, kColNumber, QString::number(i + 1));
        grid_.setTextMatrix(i + 1, kColName, sites[size_t(i)].name);
        grid_.setTextMatrix(i + 1, kColAddress, sites[size_t(i)].address);
    }

    appliedName_.setCaption(QString());
    appliedAddress_.setCaption(QString());
    // The applied site is found again from gIpAddr alone, by exact comparison. If several sites
    // share that address, the first one read gives the name; if none has it, both labels stay
    // blank.
    if (!gIpAddr.isEmpty()) {
        for (const Site& s : sites) {
            if (s.address == gIpAddr) {
                appliedName_.setCaption(s.name.trimmed());
                appliedAddress_.setCaption(gIpAddr);
                break;
            }
        }
    }

    if (!sites.empty()) {
        // Left alignment is set for the whole column, so the heading cell has to be centred again
        // afterwards. Doing so moves the grid's cursor, which the selections below set anew.
        for (int c : {kColName, kColAddress}) {
            grid_.setColAlignment(c, int(Alignment::LeftCenter));
            grid_.setRow(0);
            grid_.setCol(c);
            grid_.setCellAlignment(int(Alignment::CenterCenter));
        }
        // The sort works on the selected range, here the name column without the heading. It needs
        // at least one site row, hence the test for an empty list. Rows carry their numbers with
        // them when sorted, so the numbers are written again afterwards.
        grid_.select(1, kColName, grid_.rows() - 1, kColName);
        grid_.setSort(int(SortOrder::GenericAscending));
        for (int r = 1; r < grid_.rows(); ++r)
            grid_.setTextMatrix(r, kColNumber, QString::number(r));
    }
    // Parks the cursor on the heading. Until a site row is chosen, row() is below 1 and both Apply
    // and Return do nothing.
    grid_.select(0, 0);
    findEnabled_ = int(sites.size()) >= kFindFromSites;
    emit stateChanged();
}

void SiteListForm::setButtons(bool on)
{
    // Apply, Delete and Update are switched together, as all three wait for a site row to be
    // chosen. Find is not included: it depends on the number of sites, being off with 10 and on
    // with 11.
    applyEnabled_ = deleteEnabled_ = updateEnabled_ = on;
    emit stateChanged();
}

// There are no widgets here, so the wish is recorded and signalled, and the view moves the real
// focus when it handles stateChanged.
void SiteListForm::setFocus(Control control)
{
    focus_ = control;
    emit stateChanged();
}

// Copies the row's texts instead of its number, so Delete can name the site and look it up in the
// database without relying on the row's position.
void SiteListForm::remember(int row)
{
    rememberedName_.setCaption(grid_.textMatrix(row, kColName));
    rememberedAddress_.setCaption(grid_.textMatrix(row, kColAddress));
}

void SiteListForm::showDbFailure()
{
    dialogs::dialogs().messageBox(t(text::ListFailure), t(text::Notice), MsgIcon::Critical);
}

void SiteListForm::cmdAddClick()
{
    const QString name = newName_.text().trimmed();
    const QString typed = newAddress_.text().trimmed();
    if (name.isEmpty() || typed.isEmpty()) {
        dialogs::dialogs().messageBox(t(text::NameAndAddressNeeded), t(text::Notice), MsgIcon::Information);
        return;
    }
    const NewAddress address = CheckNewSiteAddress(typed);
    if (address.error != NewAddressError::None) {
        switch (address.error) {
        case NewAddressError::PartOutOfRange:
            dialogs::dialogs().messageBox(t(text::PartOutOfRange) + QStringLiteral(" 0 ") + t(text::PartOutOfRangeTo)
                                              + QStringLiteral(" 255 ") + t(text::PartOutOfRangeEnd),
                                          t(text::AddressTitle), MsgIcon::Critical);
            break;
        case NewAddressError::NeedsDigits:
            dialogs::dialogs().messageBox(t(text::NeedsDigits), t(text::InputTitle), MsgIcon::Critical);
            break;
        default:
            dialogs::dialogs().messageBox(t(text::BadForm) + QStringLiteral(" (12) ") + t(text::BadFormEnd),
                                          t(text::InputTitle), MsgIcon::Critical);
            break;
        }
        // Only the address is cleared; the name stays in its box, so the user need not type it
        // again.
        newAddress_.setText(QString());
        setFocus(Control::AddressBox);
        return;
    }

    try {
        // The new name is compared with the column called address, among the sites of this kind. A
        // match does not forbid the addition, it only brings a question; answering No clears the
        // name and keeps the typed address.
        auto same = gDbLink->openRecordset(QStringLiteral("SELECT * FROM comm_info WHERE kind = ? AND address = ?"),
                                           {kLanKind, name});
        if (!same->eof()) {
            const MsgResult answer = dialogs::dialogs().messageBox(t(text::NameExists) + kCrLf + t(text::AddAnyway),
                                                                   t(text::NameExistsTitle), MsgIcon::Question, MsgButtons::YesNo);
            if (answer != MsgResult::Yes) {
                newName_.setText(QString());
                setFocus(Control::NameBox);
                return;
            }
        }
        // This recordset is opened to append. The kind goes into field 2, without which the
        // filtered read in DispLinkListIntoGrid would not find the new row.
        auto rs = gDbLink->openRecordset(QStringLiteral("SELECT * FROM comm_info"));
        rs->addNew();
        rs->setField(0, name);
        rs->setField(1, address.canonical);
        rs->setField(2, kLanKind);
        rs->update();
    } catch (const db::DbError&) {
        showDbFailure();
        return;
    }

    // The reload must come before the question, because it resets the applied labels from gIpAddr
    // and would overwrite the new site set below.
    DispLinkListIntoGrid();
    if (dialogs::dialogs().messageBox(t(text::Added), t(text::Notice), MsgIcon::Question, MsgButtons::YesNo) == MsgResult::Yes) {
        appliedName_.setCaption(name);
        appliedAddress_.setCaption(address.canonical);
        // The site is in the table already; this flag concerns the link's target, which is stored
        // only by OK or by answering Yes on Close.
        siteChanged_ = true;
    }
    newName_.setText(QString());
    newAddress_.setText(QString());
    setButtons(false);
}

// Changes the labels alone. gIpAddr and the registry keep the former target until cmdOkClick runs.
void SiteListForm::cmdSelectClick()
{
    const int row = grid_.row();
    if (row < 1)
        return;
    appliedName_.setCaption(grid_.textMatrix(row, kColName));
    appliedAddress_.setCaption(grid_.textMatrix(row, kColAddress));
    siteChanged_ = true;
    emit stateChanged();
}

void SiteListForm::cmdOkClick()
{
    // LINKKIND is a setting of its own, not the kind of a comm_info row, so this value is
    // unrelated to kLanKind.
    saveCommSetting("LINKKIND", QStringLiteral("2"));
    // The labels are the only source here, not the grid's cursor. When they are blank, a blank
    // address and name are stored.
    gIpAddr = appliedAddress_.caption().trimmed();
    saveCommSetting("IP_Addr", gIpAddr);
    gSiteName = appliedName_.caption().trimmed();
    saveCommSetting("Site_Name", gSiteName);
    // Set before the signals go out, so that a slot reading finished() already sees true.
    finished_ = true;
    emit stateChanged();
    emit closeRequested();
}

void SiteListForm::cmdCloseClick()
{
    if (siteChanged_
        && dialogs::dialogs().messageBox(t(text::StoreChanges), t(text::StoreChangesTitle), MsgIcon::Question,
                                         MsgButtons::YesNo)
               == MsgResult::Yes) {
        // cmdOkClick emits closeRequested itself, so returning here avoids asking for the close
        // twice. Answering No drops only the choice of target; what Add, Delete and Update wrote
        // to the table remains.
        cmdOkClick();
        return;
    }
    finished_ = true;
    emit stateChanged();
    emit closeRequested();
}

void SiteListForm::cmdDeleteClick()
{
    const QString name = rememberedName_.caption().trimmed();
    const QString address = rememberedAddress_.caption().trimmed();
    const QString lfcr = QStringLiteral("\n\r");
    const QString prompt = t(text::DeleteName) + QStringLiteral(" : ") + rememberedName_.caption() + lfcr
                           + t(text::DeleteAddress) + QStringLiteral(" : ") + rememberedAddress_.caption() + lfcr + lfcr
                           + t(text::DeleteQuestion);
    if (dialogs::dialogs().messageBox(prompt, t(text::DeleteTitle), MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
        return;

    try {
        // The one site the question named: its name and its address.
        auto rs = gDbLink->openRecordset(QStringLiteral("SELECT * FROM comm_info WHERE kind = ?"), {kLanKind});
        // The remembered name is matched against the column called address and the remembered
        // address against port. Both must agree, so a site sharing only one of them is kept. If no
        // row matches, nothing is deleted and no message appears.
        const auto site = db::Criteria::eq(QStringLiteral("address"), name) && db::Criteria::eq(QStringLiteral("port"), address);
        rs->findFirst(site);
        if (!rs->noMatch())
            rs->deleteCurrent();
    } catch (const db::DbError&) {
        showDbFailure();
    }

    // Must run before the reload: it still needs the applied name, and with gIpAddr empty the
    // reload leaves both labels blank. Comparing the name too keeps the target when another site
    // with the same address is deleted. The registry is blanked at once, without waiting for OK.
    if (address == gIpAddr && name == appliedName_.caption().trimmed()) {
        gIpAddr.clear();
        gSiteName.clear();
        saveCommSetting("IP_Addr", QString());
        saveCommSetting("Site_Name", QString());
    }
    DispLinkListIntoGrid();
    setButtons(false);
}

void SiteListForm::cmdUpdateClick()
{
    try {
        db::Transaction transaction(*gDbLink);
        // The table's rows of this kind are replaced by the grid's rows, inside the transaction,
        // so the deletion takes effect only together with the complete new list.
        gDbLink->execute(QStringLiteral("DELETE * FROM comm_info WHERE kind = ?"), {kLanKind});
        auto rs = gDbLink->openRecordset(QStringLiteral("SELECT * FROM comm_info"));
        for (int r = 1; r < grid_.rows(); ++r) {
            rs->addNew();
            rs->setField(0, grid_.textMatrix(r, kColName).trimmed());
            rs->setField(1, grid_.textMatrix(r, kColAddress).trimmed());
            rs->setField(2, kLanKind);
            rs->update();
        }
        transaction.commit();
    } catch (const db::DbError&) {
        showDbFailure();
        // Leaves the applied labels and siteChanged_ as they were, since the edits were not
        // stored.
        return;
    }

    // The applied site follows an edit of its name or of its address, in grid order.
    const QString appliedName = appliedName_.caption().trimmed();
    const QString appliedAddress = appliedAddress_.caption().trimmed();
    int byName = -1;
    int byAddress = -1;
    for (int r = 1; r < grid_.rows(); ++r) {
        if (byName < 0 && db::compareText(grid_.textMatrix(r, kColName).trimmed(), appliedName) == 0)
            byName = r;
        if (byAddress < 0 && db::compareText(grid_.textMatrix(r, kColAddress).trimmed(), appliedAddress) == 0)
            byAddress = r;
    }
    if (byName > 0) {
        appliedAddress_.setCaption(grid_.textMatrix(byName, kColAddress).trimmed());
    } else if (byAddress > 0) {
        appliedName_.setCaption(grid_.textMatrix(byAddress, kColName).trimmed());
    } else {
        appliedName_.setCaption(QString());
        appliedAddress_.setCaption(QString());
    }
    // gIpAddr may now differ from the applied labels, so Close has to ask whether to store them.
    siteChanged_ = true;
    emit stateChanged();
}

void SiteListForm::cmdFindClick()
{
    // Both sides are turned to upper case, so case does not matter, and a part of the text is
    // enough: "68.1" finds 192.168.1.10. An empty entry ends the search without a message.
    const QString wanted = dialogs::dialogs().inputBox(t(text::FindPrompt), t(text::FindTitle)).toUpper();
    if (wanted.isEmpty())
        return;
    for (int r = 1; r < grid_.rows(); ++r) {
        const QString name = grid_.textMatrix(r, kColName);
        const QString address = grid_.textMatrix(r, kColAddress);
        if (!name.toUpper().contains(wanted) && !address.toUpper().contains(wanted))
            continue;
        // The selection stays on this match when the user stops. Each new search starts again from
        // the first site.
        grid_.select(r, kColName);
        grid_.showCell(r, kColName);
        if (dialogs::dialogs().messageBox(name + QStringLiteral(" : ") + address + kCrLf + t(text::SearchOn), kProgramTitle,
                                          MsgIcon::Question, MsgButtons::YesNo)
            != MsgResult::Yes)
            return;
    }
    dialogs::dialogs().messageBox(t(text::NoFurtherEntry), t(text::NoFurtherEntryTitle), MsgIcon::Information);
}

bool SiteListForm::formKeyPress(int keyAscii)
{
    if (keyAscii != kCtrlF)
        return false;
    cmdFindClick();
    return true;
}

bool SiteListForm::txtAddrKeyDown(int keyCode)
{
    // Tab is taken here as well, so the move goes to the address box whatever the window's tab
    // order is.
    if (keyCode != VbKey::Down && keyCode != VbKey::Return && keyCode != VbKey::Tab)
        return false;
    setFocus(Control::AddressBox);
    return true;
}

bool SiteListForm::txtTelKeyDown(int keyCode)
{
    if (keyCode == VbKey::Return) {
        cmdAddClick();
        return true;
    }
    if (keyCode == VbKey::Up) {
        setFocus(Control::NameBox);
        return true;
    }
    return false;
}

void SiteListForm::onKeyDown(int& keyCode, int)
{
    const int row = grid_.row();
    // Uses the row before the key moves the cursor; on the heading row the buttons keep their
    // state.
    if (row >= 1)
        setButtons(true);
    if (keyCode == VbKey::Return) {
        if (row >= 1)
            cmdSelectClick();
        keyCode = 0;
        return;
    }
    int dr = 0;
    int dc = 0;
    switch (keyCode) {
    case VbKey::Up: dr = -1; break;
    case VbKey::Down: dr = 1; break;
    case VbKey::Left: dc = -1; break;
    case VbKey::Right: dc = 1; break;
    default: return;
    }
    // The key is consumed even when the list is empty. The return that follows also protects
    // std::clamp, whose upper bound must not be below its lower one.
    keyCode = 0;
    if (siteRows() < 1)
        return;
    // One cell, no wrap: between the first and last site row and the two data columns.
    const int r = std::clamp(row + dr, 1, siteRows());
    const int c = std::clamp(grid_.col() + dc, kColName, kColAddress);
    grid_.userMoveCursor(r, c);
    // Keeps the site that Delete names in step with the cursor, as a mouse click does.
    remember(r);
}

void SiteListForm::onBeforeEdit(int row, int col, bool& cancel)
{
    if (row < 1 || col < kColName) {
        cancel = true;
        return;
    }
    // Kept for onAfterEdit, which puts this text back when it refuses the new one.
    textBeforeEdit_ = grid_.textMatrix(row, col);
}

void SiteListForm::onKeyPressEdit(int, int col, int& keyAscii)
{
    // These pass before the other tests; otherwise a name at its full length could not be
    // shortened or confirmed.
    if (keyAscii == kBackspace || keyAscii == kEnter)
        return;
    if (col == kColName) {
        // The selected part is left out of the count because the typed character replaces it, so
        // overtyping a selection still works in a name of 50 characters.
        if (EditTextWithoutSelection(grid_).size() >= kNameMaxLength)
            keyAscii = 0;
        return;
    }
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (!digit && keyAscii != '.')
        keyAscii = 0;
}

void SiteListForm::onAfterEdit(int row, int col)
{
    const QString edited = grid_.textMatrix(row, col).trimmed();
    const auto restore = [&] { grid_.setTextMatrix(row, col, textBeforeEdit_); };
    if (edited.isEmpty()) {
        restore();
        return;
    }
    // Only the edited column is compared, and case counts. The row itself is skipped, as it would
    // always match its own text.
    for (int r = 1; r < grid_.rows(); ++r) {
        if (r == row || grid_.textMatrix(r, col).trimmed() != edited)
            continue;
        dialogs::dialogs().messageBox(t(text::InListAlready) + kCrLf + t(text::ColumnNumber)
                                          + QString::number(grid_.textMatrix(r, kColNumber).trimmed().toInt())
                                          + QStringLiteral(" : ") + grid_.textMatrix(r, col).trimmed(),
                                      t(text::InputTitle), MsgIcon::Information);
        restore();
        return;
    }
    if (col == kColAddress) {
        const std::optional<QString> address = NormaliseGridAddress(edited);
        if (!address) {
            dialogs::dialogs().messageBox(t(text::GridPartOutOfRange), t(text::Notice), MsgIcon::Information);
            restore();
            return;
        }
        grid_.setTextMatrix(row, col, *address);
    }
}

void SiteListForm::onClick()
{
    const int row = grid_.row();
    if (row < 0)
        return;
    remember(row);
    // A click on the heading remembers the column titles, but it also switches Delete off, so they
    // are not offered for deletion.
    setButtons(row >= 1);
}

} // namespace q40::link
