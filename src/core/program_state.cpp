#include "core/program_state.h"
#include "core/applicability.h"
#include "core/config_file_lock.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/main_window_port.h"
#include "core/settings.h"
#include "core/version_text.h"
#include <QFileInfo>
#include <exception>

namespace q40 {

namespace {

constexpr StateMark E = StateMark::Enabled;
constexpr StateMark D = StateMark::Disabled;
constexpr StateMark S = StateMark::Shown;
constexpr StateMark H = StateMark::Hidden;

// One row of the state table: the member and its mark in states 1 and 3, 2, and 4.
struct StateRow {
    StateTarget target;
    int index;
    StateMark closed;   // states 1 and 3
    StateMark fileOpen; // state 2
    StateMark onLine;   // state 4
};

constexpr StateRow kStateTable[] = {
    {StateTarget::MainMenu, 5, D, E, E},    // Report
    {StateTarget::FileMenu, 0, E, D, D},    // New
    {StateTarget::FileMenu, 1, E, D, D},    // Open
    {StateTarget::FileMenu, 2, D, E, D},    // Close
    {StateTarget::FileMenu, 5, D, E, D},    // Print
    {StateTarget::LinkMenu, 0, S, H, H},    // Mode : On-Line
    {StateTarget::LinkMenu, 1, H, H, S},    // Mode : Off-Line
    {StateTarget::LinkMenu, 2, D, D, E},    // Download from System
    {StateTarget::LinkMenu, 3, D, D, E},    // Upload to System
    {StateTarget::LinkMenu, 5, E, E, D},    // CommSetup
    {StateTarget::LinkMenu, 6, D, D, E},    // Compare Virtual Cabinet
    {StateTarget::OptionMenu, 0, D, E, D},  // File Import
    {StateTarget::OptionMenu, 1, E, D, E},  // File Upload
    {StateTarget::OptionMenu, 2, E, D, D},  // Database Conversion
    {StateTarget::OptionMenu, 3, E, D, D},  // Select Language
    {StateTarget::ToolButton, 1, E, D, D},  // File New
    {StateTarget::ToolButton, 2, E, D, D},  // File Open
    {StateTarget::ToolButton, 3, D, E, D},  // File Close
    {StateTarget::ToolButton, 5, D, E, E},  // Change (tree layout)
    {StateTarget::ToolButton, 7, E, D, D},  // on-line
    {StateTarget::ToolButton, 8, D, D, E},  // off-line
    {StateTarget::ToolButton, 10, D, D, E}, // upload
    {StateTarget::ToolButton, 11, D, D, E}, // download
    {StateTarget::ToolButton, 13, D, E, E}, // cards (MMC 806)
    {StateTarget::ToolButton, 15, E, D, E}, // program-file upload
    {StateTarget::ToolButton, 16, E, E, D}, // link setup
    {StateTarget::TreePane, 0, D, E, E},
};

// User mode 1 keeps new files, program files and the cards sheet away, whatever the state.
constexpr StateSetting kUserModeOverride[] = {
    {StateTarget::FileMenu, 0, D},
    {StateTarget::OptionMenu, 1, D},
    {StateTarget::ToolButton, 1, D},
    {StateTarget::ToolButton, 13, D},
    {StateTarget::ToolButton, 15, D},
    {StateTarget::MainMenu, 5, S},
};

constexpr int kTextNone = 6040;
constexpr int kTextNoFile = 6041;
constexpr int kTextOffLine = 6042;
constexpr int kTextOnLine = 6043;
constexpr int kTextSite = 6046;
constexpr int kCountryMmc = 812;

StateMark markFor(const StateRow& row, uint8_t state)
{
    switch (state) {
    case kStateFileOpen: return row.fileOpen;
    case kStateOnLine: return row.onLine;
    default: return row.closed;
    }
}

QString countryName()
{
    if (!gDbSheetInfo)
        return {};
    auto rs = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM item_select WHERE mmc_no = %1").arg(kCountryMmc));
    return GetItemText(*rs, gCountryId);
}

QString systemVersionText()
{
    if (gSystemVersion == 0)
        return QStringLiteral("M:") + LoadTitleString(kTextNone);
    return QStringLiteral("M:") + VersionText(gSystemVersion);
}

QString versionsText()
{
    return QStringLiteral("   (") + systemVersionText() + QStringLiteral("-P:") + VersionText(gDbVersion) + QStringLiteral(")");
}

QString fileNameOfConfiguration()
{
    const QFileInfo file(gFilePath);
    return !gFilePath.isEmpty() && file.exists() ? file.fileName() : QString();
}

// A file another program had open is only read here: the status bar says so beside its name.
QString readOnlyMark()
{
    return ConfigFileReadOnly() ? QStringLiteral(" ") + LoadTitleString(LockText::ReadOnlyMark) : QString();
}

} // namespace

ProgramStateLayout ProgramStateLayoutFor(uint8_t state)
{
    ProgramStateLayout layout;
    layout.state = state;
    if (state < kStateStarted || state > kStateOnLine)
        return layout;
    for (const StateRow& row : kStateTable)
        layout.settings.push_back({row.target, row.index, markFor(row, state)});
    if (state == kStateStarted || state == kStateClosed) {
        layout.checkedLanguage = gLangIndex;
        layout.clearTree = true;
    }
    if (gUserMode == 1)
        layout.settings.insert(layout.settings.end(), std::begin(kUserModeOverride), std::end(kUserModeOverride));
    return layout;
}

bool LayoutMarks(const ProgramStateLayout& layout, StateTarget target, int index, StateMark mark)
{
    // Enabled/Disabled and Shown/Hidden are two separate properties: find the last word on the
    // property the mark belongs to.
    const bool enabling = mark == StateMark::Enabled || mark == StateMark::Disabled;
    for (auto it = layout.settings.rbegin(); it != layout.settings.rend(); ++it) {
        if (it->target != target || it->index != index)
            continue;
        const bool itEnabling = it->mark == StateMark::Enabled || it->mark == StateMark::Disabled;
        if (itEnabling == enabling)
            return it->mark == mark;
    }
    return false;
}

std::array<QString, 4> StatusPanelTexts(uint8_t state)
{
    const QString product = QStringLiteral("Dalvora Q40");
    switch (state) {
    case kStateFileOpen:
        return {LoadTitleString(kTextOffLine), fileNameOfConfiguration() + readOnlyMark() + versionsText(), countryName(),
                product};
    case kStateOnLine:
        return {LoadTitleString(kTextOnLine),
                LoadTitleString(kTextSite) + QStringLiteral(" : ") + gSiteName + QStringLiteral("[") + gIpAddr
                    + QStringLiteral("]") + versionsText(),
                countryName(), product};
    default: {
        // The first panel is the link's state, which is off-line without a file as with one.
        const QString none = LoadTitleString(kTextNone);
        return {LoadTitleString(kTextOffLine), LoadTitleString(kTextNoFile), none, none};
    }
    }
}

namespace {
void (*gCloseAllSheets)() = nullptr;
} // namespace

void SetSheetsClosing(void (*closeAllSheets)())
{
    gCloseAllSheets = closeAllSheets;
}

void SetProgramState(uint8_t state)
{
    if (state < kStateStarted || state > kStateOnLine)
        return;
    try {
        if (gOpenSheetCount > 0 && gCloseAllSheets)
            gCloseAllSheets();

        const ProgramStateLayout layout = ProgramStateLayoutFor(state);
        MainWindowPort* window = CurrentMainWindow();
        if (window)
            window->applyProgramState(layout);
        gOnLine = state == kStateOnLine;
        if (state != kStateOnLine)
            gSelectedMmc.clear();
        if (state == kStateClosed && gDbConfig) {
            gDbConfig->close();
            gDbConfig.reset();
        }
        if (state == kStateClosed)
            ReleaseConfigFile();  // another program may now change the file

        const auto panels = StatusPanelTexts(state);
        if (window) {
            for (int i = 0; i < 4; ++i)
                window->setStatusPanel(i + 1, panels[static_cast<size_t>(i)]);
        }
    } catch (const std::exception&) {
        // The state is left as far as it was set; nothing is reported.
    }
}

} // namespace q40
