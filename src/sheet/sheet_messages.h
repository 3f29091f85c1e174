#pragma once
#include "platform/dialogs/dialog_service.h"
#include <QString>

// The messages of the sheet code: language texts by number, through the dialog service.
namespace q40 {

namespace SheetText {
constexpr int SaveQuestion = 2010;        // "Save the changes?" (title 2011)
constexpr int SaveQuestionTitle = 2011;
constexpr int EmptySheet = 2247;          // the sheet has no entries (the line Find shows at its end)
constexpr int EmptySheetTitle = 2358;
constexpr int NothingToChoose = 2359;     // the partial-setting window of MMC %1 would list nothing
constexpr int NoLayout = 2340;            // the sheet cannot be laid out (title 2341)
constexpr int NoLayoutTitle = 2341;
constexpr int NotFilled = 2350;           // the group of MMC %1 is not in this build (title 2351)
constexpr int NotFilledTitle = 2351;
constexpr int SaveFailed = 2352;          // nothing was written (title 2353)
constexpr int SaveFailedTitle = 2353;
constexpr int NotSent = 2354;             // saved, but the MMC list has no item to send (%1 the MMC; title 2355)
constexpr int NotSentTitle = 2355;
constexpr int SendFailed = 30260;         // saved, not sent (%1 the MMC, %2 why; title 2355)
constexpr int SendRefused = 30261;        // the reasons of SendFailed
constexpr int SendUnanswered = 30262;
constexpr int SendLinkLost = 30263;
constexpr int SendNotPacked = 30264;
constexpr int SendStopped = 30265;
constexpr int SendStillOwed = 30266;      // under SendFailed while the send stays owed
constexpr int UnsentQuestion = 30267;     // a sheet saved but not sent is closing (%1 the MMC; title 2355)
constexpr int UnsentYesNo = 30268;        // what Yes and No do then
constexpr int UnsentCancel = 30269;       // what Cancel does, where it is offered
constexpr int ReadOnlyChanges = 30270;    // edits of MMC %1 that a file opened read-only cannot take
constexpr int DamagedFile = 30050;        // a read met a damaged file (%1 the file, %2 what failed)
constexpr int DamagedFileTitle = 30051;
constexpr int FillFailed = 2356;          // a fill stopped part way (%1 the MMC; title 2357)
constexpr int FillFailedTitle = 2357;
constexpr int BusyLine2 = 6020;
constexpr int BusySaving = 6022;
constexpr int BusyLayingOut = 6024;
constexpr int BusyRequesting = 6029;
} // namespace SheetText

dialogs::MsgResult ShowTextMessage(int promptId, int titleId, dialogs::MsgIcon icon,
                                   dialogs::MsgButtons buttons = dialogs::MsgButtons::OK);
dialogs::MsgResult ShowMessage(const QString& prompt, int titleId, dialogs::MsgIcon icon,
                               dialogs::MsgButtons buttons = dialogs::MsgButtons::OK);

// The busy box for the length of a scope.
class BusyBoxScope {
public:
    BusyBoxScope(const QString& line1, const QString& line2);
    BusyBoxScope(int line1, int line2);
    ~BusyBoxScope() { hide(); }
    void hide();
    BusyBoxScope(const BusyBoxScope&) = delete;
    BusyBoxScope& operator=(const BusyBoxScope&) = delete;

private:
    bool shown_ = true;
};

} // namespace q40
