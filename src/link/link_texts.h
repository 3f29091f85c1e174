#pragma once

// Language-text numbers of the link's messages and busy-box lines.
namespace q40::link::texts {

constexpr int PleaseWait = 6020;            // busy box, second line
constexpr int Connecting = 6027;
constexpr int FetchingBaseItems = 6029;
constexpr int OpeningOffLine = 6023;
constexpr int FetchingMmc = 6028;
constexpr int SendingItem = 6025;
constexpr int ReceivedSoFar = 30200;        // busy box, under the animation: bytes, seconds

constexpr int LinkFailed = 2157;            // connection or session start failed
constexpr int NoConnection = 9191;
constexpr int LinkTitle = 2228;
constexpr int LinkLost = 2270;              // the connection closed or failed while on-line
constexpr int LinkLostHint = 2271;
constexpr int LinkLostTitle = 2272;
constexpr int LinkLostChanges = 30201;      // %1 the MMCs whose changes the system never took
constexpr int LoggedOutBySystem = 2279;
constexpr int LoggedOutTitle = 2280;
constexpr int Notice1 = 2302;
constexpr int Notice1Title = 2303;
constexpr int Notice2 = 2314;
constexpr int Notice2Title = 2315;
constexpr int ReloginTitle = 2310;
constexpr int ReloginPrompt = 2311;         // followed by the address
constexpr int ReloginPromptAfter = 2312;
constexpr int ReloginQuestion = 2313;
constexpr int OversizedReply = 2273;        // a peer sent more than a reply may hold

constexpr int TypedValuePrompt = 2362;
constexpr int TypedValueTitle = 2363;
constexpr int NoValueTyped = 2306;
constexpr int NoValueTypedHint = 2324;
constexpr int InputTitle = 2024;
constexpr int MmcFetchFailed = 2309;
constexpr int MmcFetchFailedTitle = 2308;

} // namespace q40::link::texts
