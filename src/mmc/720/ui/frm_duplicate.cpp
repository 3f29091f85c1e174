/*
 * Shows the numbers that collide with a new one and asks whether to overwrite them or to give up
 * the change. The constructor builds the whole window from the numbers passed in and keeps no
 * reference to them. Each button records its choice and then ends the dialog, and the caller reads
 * the choice once the modal call is over. InstallDuplicateWindow hands this sequence to the rule
 * code as a function, so it has to run before a rule needs the window.
 */
#include "mmc/720/ui/frm_duplicate.h"
#include "core/lang.h"
#include "platform/dialogs/dialog_service.h"
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace q40 {

namespace {

constexpr int kTwips = 15;   // per pixel
constexpr int kTextCaption = 230;
constexpr int kTextInfoTop = 231;
constexpr int kTextInfoBottom = 232;
constexpr int kTextOverWrite = 233;
constexpr int kTextCancel = 144;
constexpr int kTextPort = 8382;
constexpr int kTextDevice = 9001;

// The item has no owner until setItem gives it to the table. With ItemIsEnabled as its only flag,
// it can be neither selected nor edited.
QTableWidgetItem* centred(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

frmDuplicate::frmDuplicate(const DuplicateNumbers& numbers, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDuplicate"));
    setWindowTitle(LoadTitleString(kTextCaption));
    // 4125 / 15 by 3210 / 15 gives 275 by 214 pixels.
    setFixedSize(4125 / kTwips, 3210 / kTwips);

    auto* top = new QLabel(LoadTitleString(kTextInfoTop), this);
    top->setObjectName(QStringLiteral("lblInfo1"));
    top->setWordWrap(true);
    auto* bottom = new QLabel(LoadTitleString(kTextInfoBottom), this);
    bottom->setObjectName(QStringLiteral("lblInfo0"));
    bottom->setWordWrap(true);
    auto* save = new QPushButton(LoadTitleString(kTextOverWrite), this);
    save->setObjectName(QStringLiteral("cmdSave"));
    auto* cancelButton = new QPushButton(LoadTitleString(kTextCancel), this);
    cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    connect(save, &QPushButton::clicked, this, &frmDuplicate::overWrite);
    connect(cancelButton, &QPushButton::clicked, this, &frmDuplicate::cancel);

    auto* grid = new QTableWidget(int(numbers.entries.size()), 3, this);
    grid->setObjectName(QStringLiteral("grdData"));
    // The third heading comes from the caller, while the first two are fixed texts.
    grid->setHorizontalHeaderLabels({LoadTitleString(kTextPort), LoadTitleString(kTextDevice), numbers.numberTitle});
    grid->verticalHeader()->hide();
    // Integer division drops the remainder: 1000 / 15 gives 66 pixels and 1800 / 15 gives 120.
    grid->setColumnWidth(0, 1000 / kTwips);
    grid->setColumnWidth(1, 1800 / kTwips);
    grid->setColumnWidth(2, 1000 / kTwips);
    for (int i = 0; i < int(numbers.entries.size()); ++i) {
        const DuplicateEntry& entry = numbers.entries[std::size_t(i)];
        grid->setItem(i, 0, centred(QString::number(entry.port)));
        grid->setItem(i, 1, centred(entry.name));
        grid->setItem(i, 2, centred(entry.number));
    }

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(top, 0, 0);
    layout->addWidget(bottom, 1, 0);
    layout->addWidget(save, 0, 1);
    layout->addWidget(cancelButton, 1, 1);
    layout->addWidget(grid, 2, 0, 1, 2);
}

void frmDuplicate::overWrite()
{
    // Set before accept(), so the choice is already in place when the modal call returns.
    choice_ = DuplicateChoice::OverWrite;
    accept();
}

// The close box reaches QDialog's reject() without passing here; the initial value of choice_
// makes it count as Cancel all the same.
void frmDuplicate::cancel()
{
    choice_ = DuplicateChoice::Cancel;
    reject();
}

void InstallDuplicateWindow()
{
    SetDuplicateWindow([](const DuplicateNumbers& numbers) {
        // The form lives on the stack, so its choice must be read before the function returns and
        // destroys it.
        frmDuplicate form(numbers);
        dialogs::dialogs().showModal(QStringLiteral("frmDuplicate"), &form);
        return form.choice();
    });
}

} // namespace q40
