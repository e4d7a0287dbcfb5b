/*
 * Gathers counts from hub events and frame time into one running record, which one timer saves
 * through the cipher and another uploads. An upload works from a copy in `inFlight`, and only a
 * success takes that copy off the record, so whatever is counted meanwhile, or was in a failed
 * upload, stays for the next.
 */
#include "shell/analytics/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "net/API.h"
#include "state/hub/StatsManager.h"
#include "state/save/AESManager.h"

namespace shell
{
AnalyticsManager::AnalyticsManager(engine::Loop& loop, state::StatsManager& stats, const net::API& api,
                                   state::DataFolder& folder, const state::AESManager& cipher,
                                   const state::ServerChoice& server)
    : stats(stats), api(api), folder(folder), cipher(cipher), server(server), owner(loop)
{
    // Comes before the listeners, since loading assigns the whole record and would wipe out
    // anything already counted.
    CheckSave();
    ListenToHub();
    owner.On(engine::Phase::Update, [this](float frameTime) { Update(frameTime); });
    owner.Every(localSaveSeconds, [this] { SaveLocally(); });
}

void AnalyticsManager::CountTimeWhile(Counter counter, std::function<bool()> isOn)
{
    // `isOn` is asked once per update, and its answer then decides for the whole frame's time.
    owner.On(engine::Phase::Update,
             [this, counter, isOn = std::move(isOn)](float frameTime)
             {
                 if (isOn())
                     Aggregate(counter, frameTime);
             });
}

void AnalyticsManager::SaveLocally()
{
    writer.Replace(
        GetSavePath(), [this] { return analyticStats.ToJson(); }, cipher, "The analytics could not be saved");
}

std::string AnalyticsManager::GetSavePathString(state::MyServerType serverType)
{
    using enum state::MyServerType;
    switch (serverType)
    {
    case serverdevelopment: return "analyticsdevpath3.json";
    case server1production: return "analyticsprodpath3.json";
    case server2production: return "analyticsprodpathsv2.json";
    case server3production: return "analyticsprodpathsv3.json";
    case serverlocal: break;
    }
    return "analyticslocalpath3.json";
}

void AnalyticsManager::CheckSave()
{
    if (const auto stored = GetSaveLocally())
        analyticStats = *stored;
    else
        SaveLocally();
    Aggregate(Counter::sessionsCount);
}

std::optional<AnalyticStats> AnalyticsManager::GetSaveLocally() const
{
    try
    {
        // No stored bytes means an empty result without a warning. An exception while reading,
        // decrypting or parsing is logged and ends the same way, so `CheckSave` goes on from
        // zeros.
        if (const auto bytes = folder.Read(GetSavePath()))
            return AnalyticStats::FromJson(cipher.DecryptStringFromBytes_Aes(*bytes));
    }
    catch (const std::exception& failure)
    {
        engine::LogWarning("{} cannot be read and starts afresh: {}", GetSavePath(), failure.what());
    }
    return std::nullopt;
}

void AnalyticsManager::ListenToHub()
{
    const auto sum = [this](engine::Event<double>& event, Counter counter)
    { owner.Listen(event, [this, counter](double amount) { Aggregate(counter, amount); }); };
    sum(stats.onCoinsEarned, Counter::totalCoinsEarned);
    sum(stats.onCoinsSpent, Counter::totalCoinsSpent);
    sum(stats.onGemsEarned, Counter::totalGemsEarned);
    sum(stats.onGemsSpent, Counter::totalGemsSpent);
    // The type is an offset from `swordsMerged`, so the merge counters must keep the order of
    // `ItemType`: a type of value 2 counts as `shieldsMerged`.
    owner.Listen(stats.onMergeCounted, [this](state::ItemType type) { Aggregate(Nth(Counter::swordsMerged, type)); });
}

void AnalyticsManager::Update(float frameTime)
{
    writer.LogFailures();
    timer += frameTime;
    if (timer >= sendTimer)
    {
        // Restarts even if an earlier upload is still under way, so the next attempt comes a full
        // `sendTimer` later.
        timer = 0;
        SendDataAndReset();
    }
    Aggregate(Counter::averageSessionLengthInSeconds, frameTime);
    Aggregate(Counter::totalPlayTimeInSeconds, frameTime);
}

void AnalyticsManager::SendDataAndReset()
{
    // A second upload would carry the counts of the first once more.
    if (inFlight)
        return;
    inFlight = analyticStats;
    owner.Start(api.UpdateAnalyticsData(stats.GetUID(), inFlight->ToJson(),
                                        [this](int status, const std::string&) { OnUpdatedCallback(status); }));
}

void AnalyticsManager::OnUpdatedCallback(int responseCode)
{
    // With 10 sent and 2 more counted during the wait, a success leaves 2 and a failure leaves 12.
    if (net::IsSuccess(responseCode))
    {
        analyticStats.Subtract(*inFlight);
        // Saved at once, as a restart from the older file would bring back counts that the server
        // already has.
        SaveLocally();
    }
    // Cleared after a failure too, or the check in `SendDataAndReset` would hold back every later
    // upload.
    inFlight.reset();
}
}
