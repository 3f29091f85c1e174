/*
 * Asks for the country and passcode of a new configuration file and creates it at gFilePath, which
 * the caller must have set. cmdOk_Click checks the passcode, fills the file header and creates the
 * file; off-line it then makes the new file the one in hand, on-line it goes on to choose the
 * items of the transfer. gOnLine also decides where the header's values come from: off-line
 * takeOffLineValues sets the globals first, on-line they are used as they stand. The recordset
 * m_countries turns country codes into names and back, and may be empty.
 */
#include "shell/ui/frm_new_pw.h"
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/mmc_list.h"
#include "core/port_lookup.h"
#include "core/program_state.h"
#include "core/ui/form_captions.h"
#include "core/ui/tree_view.h"
#include "platform/db/db_error.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/vb/runtime.h"
#include "shell/config_file.h"
#include "shell/new_file.h"
#include "core/system_options.h"
#include "transfer/ui/frm_select_item.h"
#include "shell/ui/passcode_controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace q40 {

using dialogs::MsgButtons;
using dialogs::MsgIcon;
using dialogs::MsgResult;

namespace {

constexpr int kCaption = 350;
// The highest code fillCountries tries, itself included.
constexpr int kLastCountryCode = 46;
constexpr int kPreselectedCountry = 1;

QString text(int id) { return LoadTitleString(id); }

// The hourglass for the length of a scope.
class BusyPointer {
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { restore(); }
    // Qt stacks override cursors, so each one set must be taken off exactly once. m_on sees to
    // that: after an early call here the destructor does nothing.
    void restore()
    {
        if (m_on)
            QGuiApplication::restoreOverrideCursor();
        m_on = false;
    }

private:
    bool m_on = true;
};

QLabel* makeLabel(int index, int textId, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblLabels%1").arg(index));
    label->setProperty("tag", QString::number(textId));
    return label;
}

} // namespace

frmNewPW::frmNewPW(QWidget* parent) : QDialog(parent)
{
    MakeFixedDialog(this, "frmNewPW", text(kCaption));

    m_cboCountry = new QComboBox(this);
    m_cboCountry->setObjectName(QStringLiteral("cboCountry"));
    m_cboCountry->setEditable(false);
    m_cboSystem = new QComboBox(this);
    m_cboSystem->setObjectName(QStringLiteral("cboSystem"));
    // The single entry cannot be changed, but its text is what cmdOk_Click writes as the header's
    // system name.
    m_cboSystem->addItem(header::kSystemName);
    m_cboSystem->setEnabled(false);
    m_txtPassword = MakePasscodeBox("txtPassword", this);
    m_txtConfirm = MakePasscodeBox("txtConfirm", this);
    m_cmdOk = MakeCaptionButton("cmdOk", 355, this);
    m_cmdCancel = MakeCaptionButton("cmdCancel", 356, this);

    auto* fields = new QGridLayout;
    fields->addWidget(makeLabel(0, 351, this), 0, 0);
    fields->addWidget(m_cboCountry, 0, 1);
    fields->addWidget(makeLabel(1, 352, this), 1, 0);
    fields->addWidget(m_cboSystem, 1, 1);
    fields->addWidget(makeLabel(2, 353, this), 2, 0);
    fields->addWidget(m_txtPassword, 2, 1);
    fields->addWidget(makeLabel(3, 354, this), 3, 0);
    fields->addWidget(m_txtConfirm, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdOk);
    buttons->addWidget(m_cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    SetFormCaptions(this);
    KeepTitleInView(this, layout);

    connect(m_cboCountry, &QComboBox::currentIndexChanged, this, &frmNewPW::cboCountry_Click);
    connect(m_txtPassword, &QLineEdit::returnPressed, m_txtConfirm, [this] { m_txtConfirm->setFocus(); });
    connect(m_txtConfirm, &QLineEdit::returnPressed, this, &frmNewPW::cmdOk_Click);
    connect(m_cmdOk, &QPushButton::clicked, this, &frmNewPW::cmdOk_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmNewPW::cmdCancel_Click);

    // Comes after the connections, because choosing the first country must reach cboCountry_Click
    // and so set gCountryId.
    fillCountries();
}

frmNewPW::~frmNewPW() = default;

// Without the sheet database, or when the query fails, the list stays empty and the window still
// opens.
void frmNewPW::fillCountries()
{
    try {
        if (gDbSheetInfo)
            m_countries = gDbSheetInfo->openRecordset(
                QStringLiteral("SELECT * FROM item_select WHERE mmc_no = 812 ORDER BY text_id"));
    } catch (const db::DbError&) {
        m_countries.reset();
    }
    m_cboCountry->clear();
    if (!m_countries)
        return;
    if (gOnLine) {
        // A download takes the system's country.
        m_cboCountry->addItem(GetItemText(*m_countries, gCountryId));
        m_cboCountry->setCurrentIndex(0);
        m_cboCountry->setEnabled(false);
        return;
    }
    // The first name put into an empty box becomes the current one, which would run
    // cboCountry_Click in the middle of filling.
    QSignalBlocker quiet(m_cboCountry);
    for (int code = 0; code <= kLastCountryCode; ++code) {
        const QString name = GetItemText(*m_countries, code);
        if (!name.isEmpty())
            addCountrySorted(name);
    }
    // From -1, choosing the preselected country counts as a change and sends the signal, even when
    // it sorts to place 0. If its name is not found, findText gives -1, nothing is sent and
    // gCountryId keeps its value.
    m_cboCountry->setCurrentIndex(-1);
    const int preselected = m_cboCountry->findText(GetItemText(*m_countries, kPreselectedCountry));
    quiet.unblock();
    m_cboCountry->setCurrentIndex(preselected);
}

// Goes past names that sort before or equal to the new one, ignoring case. With Austria and
// Denmark listed, Belgium stops at 1 and goes between them.
void frmNewPW::addCountrySorted(const QString& name)
{
    int at = 0;
    while (at < m_cboCountry->count() && m_cboCountry->itemText(at).compare(name, Qt::CaseInsensitive) <= 0)
        ++at;
    m_cboCountry->insertItem(at, name);
}

void frmNewPW::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_txtPassword->setFocus();
}

// Escape and the title bar's close box arrive here, so they ask the same question as Cancel.
void frmNewPW::reject()
{
    cmdCancel_Click();
}

void frmNewPW::cboCountry_Click()
{
    if (!m_countries)
        return;
    // Looked up by name, since the sorted position in the box says nothing about the code.
    gCountryId = static_cast<std::uint8_t>(GetItemValue(*m_countries, vb::Trim(m_cboCountry->currentText()), false));
}

// With clearBoth the passcode itself was unfit and both boxes start again; otherwise just the
// confirmation is retyped.
void frmNewPW::refusePasscode(int promptId, dialogs::MsgIcon icon, bool clearBoth)
{
    dialogs::dialogs().messageBox(text(promptId), text(2024), icon, MsgButtons::OK);
    if (clearBoth) {
        m_txtPassword->clear();
        m_txtConfirm->clear();
        m_txtPassword->setFocus();
    } else {
        m_txtConfirm->clear();
        m_txtConfirm->setFocus();
    }
}

bool frmNewPW::acceptPasscode()
{
    switch (CheckNewPasscode(m_txtPassword->text(), m_txtConfirm->text())) {
    case NewPasscodeProblem::None:
        return true;
    case NewPasscodeProblem::WrongLength:
        refusePasscode(2202, MsgIcon::Information, true);
        return false;
    case NewPasscodeProblem::OuterBlanks:
        // Stored as typed or not at all: a trimmed passcode would not be the one the user knows.
        refusePasscode(2205, MsgIcon::Information, true);
        return false;
    case NewPasscodeProblem::Mismatch:
        refusePasscode(2204, MsgIcon::Critical, false);
        return false;
    }
    // A value outside the enumeration counts as refused.
    return false;
}

void frmNewPW::takeOffLineValues()
{
    gDbVersion = kProgramVersion;
    gSystemIndex = 1;
    // Without a country list there is no code to look up, and 255 is stored.
    gCountryId = static_cast<std::uint8_t>(
        m_countries ? GetItemValue(*m_countries, vb::Trim(m_cboCountry->currentText()), false) : 255);
    gRingPlan[0] = 0;
    gRingPlan[1] = 0;
    gOptOn5 = false;
    gOptOn33 = true;  // the database version is above 2.39
    // A new file starts with the default mode, not with the mode of the file checked last.
    gWirelessMode = static_cast<std::uint8_t>(kNewFileMode);
    InitSystemCapacity();
}

void frmNewPW::cmdOk_Click()
{
    BusyPointer busy;
    if (!acceptPasscode())
        return;
    // The window does not come back for a second try: the ways out below all end in done, also
    // when the file could not be made.
    hide();
    if (!gOnLine)
        takeOffLineValues();

    header::FileHeader fileHeader;
    fileHeader.dbVersion = gDbVersion;
    fileHeader.countryId = gCountryId;
    fileHeader.country = vb::Trim(m_cboCountry->currentText());
    fileHeader.systemId = header::kModelSystemId;
    fileHeader.systemName = vb::Trim(m_cboSystem->currentText());
    // Not trimmed, unlike the two names: acceptPasscode has already refused outer blanks.
    fileHeader.passcode = m_txtPassword->text();
    fileHeader.mode = gWirelessMode;
    QString why;
    // Success must leave gDbConfig open on the new file, because the off-line path below
    // dereferences it.
    const bool created = CreateConfigurationFile(gFilePath, fileHeader, &why);
    // Taken off before the failure message or the item window, which wait for the user.
    busy.restore();
    if (!created) {
        done(QDialog::Rejected);
        if (gOnLine) {
            // The download has no file to go into: back to the working copy.
            OpenWorkingCopy();
            gTransferMode = 0;
        }
        dialogs::dialogs().messageBox(why.isEmpty() ? text(2206) : text(2206) + QStringLiteral("\r\n") + why, text(2158),
                                      MsgIcon::Critical, MsgButtons::OK);
        return;
    }

    // The item window runs inside this handler, so ShowNewFileDialog does not return until it is
    // closed. The option flags, MMC list and tree are not refreshed on this path.
    if (gOnLine) {
        done(QDialog::Accepted);
        ShowSelectItemDialog();
        return;
    }
    // The new file is the configuration in hand now: its own tenant map, option flags and system
    // version (none until a system has reported one), as opening it again gives them.
    try {
        gSystemVersion = header::SystemVersionOfFile(*gDbConfig);
    } catch (const db::DbError&) {
        gSystemVersion = 0;
    }
    GetPortTenant();
    GetSystemOptions();
    try {
        // Loaded before RefreshTree, so that the tree is not built from the previous file's list.
        LoadMmcList(kMmcListTree, gMmcList);
    } catch (const db::DbError&) {
        // the tree shows what could be listed
    }
    RefreshTree();
    SetProgramState(2);
    done(QDialog::Accepted);
}

// Closes with done, not reject, which is overridden to call this method and would ask again
// without end. Any answer but Yes leaves the window and its entries as they were.
void frmNewPW::cmdCancel_Click()
{
    if (dialogs::dialogs().messageBox(text(2200), text(2201), MsgIcon::Question, MsgButtons::YesNo) == MsgResult::Yes)
        done(QDialog::Rejected);
}

void ShowNewFileDialog()
{
    frmNewPW form;
    dialogs::dialogs().showModal(QStringLiteral("frmNewPW"), &form);
}

} // namespace q40
