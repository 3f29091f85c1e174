#include "sheet/layout_exception_procs.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/request_list.h"
#include "shell/targets.h"
#include "sheet/exception_grids.h"
#include "sheet/exception_lists.h"
#include "sheet/layout_exceptions.h"
#include <QDebug>
#include <exception>

namespace q40 {

namespace {

constexpr int kTextAllEntries = 8612;

void addAllEntry(ComboModel& list, int selectionKey)
{
    if (selectionKey < 0 || IsInRequestList(selectionKey))
        list.addItem(LoadTitleString(kTextAllEntries));
}

// The rule of one MMC. MMC 847 has none: its lists are only emptied.
void applyRule(SheetSurface& sheet, int mmc, int tenant)
{
    ComboModel& group = sheet.cboGroup();
    switch (mmc) {
    case 105:
    case 722: AddStationEntries(sheet, mmc, tenant); break;
    case 108: AddTextEntries(group, 8700, 8704); LayOutHeaderRow(sheet.grdForm(), mmc); break;
    case 117:
    case 118: AddStatusPortEntries(sheet, mmc, tenant); break;
    case 210:
    case 500:
    case 501:
    case 506:
    case 510:
    case 514: LayOutItemRows(sheet.grdForm(), mmc); break;
    case 300: LayOutItemColumns(sheet.grdForm()); break;
    case 304:
    case 314:
        AddNumberEntries(group, 1, 300, PartialFilter::ByNumberLessOne);
        addAllEntry(group, 300);
        break;
    case 409: AddTextEntries(group, 8705, 8710); LayOutHeaderRow(sheet.grdForm(), mmc); break;
    case 426: AddNumberEntries(group, 1, gCountryId == 1 ? 2 : 8); break;
    case 433: AddNumberEntries(group, 301, 500); addAllEntry(group, -1); break;
    case 507: AddItemTextEntries(group, 507, {0, 1, 2, 3, 4, 5, 6}); break;
    case 512: AddNumberEntries(group, 1, 6); break;
    // The group count follows the option limit of the file.
    case 606: AddNumberEntries(group, 0, gOptLimit25 == 50 ? 95 : 50); break;
    case 614: AddItemTextEntries(group, 614, {0, 1}); break;
    case 701: AddTextEntries(group, 8711, 8715); break;
    case 709:
    case 7091:
    case 7092: AddTextEntries(group, 8716, 8718); break;
    case 712: AddNumberEntries(group, 1, 32, PartialFilter::ByNumberLessOne); break;
    case 716: AddTextEntries(group, 8719, 8722); break;
    case 723: AddKeySetEntries(sheet); break;
    case 724: AddNumberPlanGroupEntries(sheet); break;
    case 732: AddNumberEntries(group, 1, 12); break;
    case 802:
        for (int n = 100; n <= 700; n += 100)
            group.addItem(QString::number(n));
        break;
    case 803: AddNumberEntries(group, 1, 2); break;
    case 806:
        AddNumberEntries(group, 1, 2);
        Init_CardConfig();
        LayOutCardPortGrid(sheet.grdToll());
        break;
    case 807: AddTextEntries(group, 8723, 8724); LayOutMmc807SecondGrid(sheet.grdToll()); break;
    case 810: AddTextEntries(group, 8725, 8727); break;
    case 816:
    case 889: AddTextEntries(group, 8728, 8729); break;
    case 823:
        LayOutItemRows(sheet.grdForm(), mmc);
        AddNumberEntries(group, 1, 30, PartialFilter::ByNumberLessOne);
        addAllEntry(group, -1);
        break;
    case 829: AddItemTextEntries(group, 829, {119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130}, true); break;
    case 832: AddTextEntries(group, 8730, 8731); break;
    case 833: AddNumberEntries(group, 0, 62); break;
    case 835:
        group.addItem(LoadTitleString(8732));
        group.addItem(LoadTitleString(8732) + QLatin1Char('6'));
        break;
    case 836: AddTextEntries(group, 8733, 8734); break;
    case 845: AddWirelessPageEntries(group); break;
    case 848: AddTextEntries(group, 8741, 8741); break;
    case 849: AddTextEntries(group, 8743, 8744); break;
    // List type 3 is not offered.
    case 853: AddItemTextEntries(group, 853, {0, 1, 2, 4, 5, 6, 7, 8}); break;
    case 997: AddTextEntries(group, 8745, 8746); break;
    default: break;
    }
}

} // namespace

void DrawLayoutException(SheetSurface& sheet, int mmc, int tenant)
{
    sheet.cboGroup().clear();
    sheet.cboSort().clear();
    try {
        applyRule(sheet, mmc, tenant);
    } catch (const std::exception& e) {
        // The fill runs as usual on what was laid out.
        qWarning("Layout exception of MMC %d ended early: %s", mmc, e.what());
        return;
    }
    // Text, not index: the selector's click (a fill) must not run during the layout.
    sheet.cboGroup().setText(sheet.cboGroup().list(0));
}

void InstallLayoutExceptions()
{
    SetLayoutExceptionProc([](SheetSurface& sheet, int mmc, int tenant, int) { DrawLayoutException(sheet, mmc, tenant); });
}

} // namespace q40
