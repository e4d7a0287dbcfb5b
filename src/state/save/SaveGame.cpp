/*
 * Saves the live record on two timers, and reads it back or moves its file aside. Both kinds of
 * save go through `StampedDocument`; the local one is then queued on the writer, the other handed
 * to the cloud port. Whatever touches the save file directly first waits for the writer to finish.
 */
#include "state/save/SaveGame.h"

#include "engine/core/Log.h"
#include "state/record/Document.h"
#include "state/record/Soundness.h"

#include <fmt/core.h>

namespace state
{
SaveGame::SaveGame(engine::Loop& loop, StatsManager& hub, DataFolder& folder, const AESManager& cipher,
                   const ServerChoice& server, CloudSave& cloud)
    : hub(hub), folder(folder), cipher(cipher), server(server), cloud(cloud), owner(loop)
{
    owner.On(engine::Phase::Update, [this](float frameTime) { Update(frameTime); });
}

void SaveGame::Update(float frameTime)
{
    // Comes before the test, so that failures are logged even while saving is off. The timers
    // stand still during that time.
    writer.LogFailures();
    if (!canSave)
    {
        return;
    }
    saveGameTimer += frameTime;
    // The timer starts at 280, so the first cloud save comes after some 20 seconds of saving being
    // on, and later ones after 300.
    if (saveGameTimer > cloudSaveSeconds)
    {
        SaveToCloud();
        saveGameTimer = 0;
    }
    saveGameLocallyTimer += frameTime;
    if (saveGameLocallyTimer > localSaveSeconds)
    {
        SaveLocally();
        saveGameLocallyTimer = 0;
    }
}

void SaveGame::SaveLocally()
{
    if (!canSave)
    {
        return;
    }
    // `Replace` calls the lambda before it returns, so the record is read on this thread and not
    // while the game changes it.
    writer.Replace(
        GetSavePath(), [this] { return StampedDocument(); }, cipher, "The game could not be saved");
}

void SaveGame::SaveToCloud()
{
    if (!canSave)
    {
        return;
    }
    // Guarded, so that a failure here cannot keep the local save of the same frame from running.
    engine::RunGuarded([this] { cloud.UpdateGameState(hub.GetUID(), StampedDocument(), &OnUpdatedCallback); });
}

std::string SaveGame::StampedDocument()
{
    if (canSaveOfflineFarm)
    {
        hub.SetOfflineFarmLastClosedTimeToNow();
    }
    hub.SetGameLastClosedTimeToNow();
    return ToDocument(hub.GetStats());
}

std::optional<Stats> SaveGame::GetSaveLocally()
{
    // Otherwise a save still in the queue would be missed and an older record read.
    writer.Finish();
    try
    {
        const std::optional<std::string> bytes = folder.Read(GetSavePath());
        if (!bytes)
        {
            return std::nullopt;
        }
        Stats stored = FromDocument(cipher.DecryptStringFromBytes_Aes(*bytes));
        // Checks a copy, since the parameter is taken by value, so the caller gets the record as
        // it was stored.
        RequireAdoptable(stored);
        return stored;
    }
    catch (const std::exception& failure)
    {
        // Gives the caller one type to catch, whether reading, decrypting, parsing or the check
        // failed. A missing file is no failure and has returned above.
        throw UnreadableRecord(fmt::format("{} cannot be read: {}", GetSavePath(), failure.what()));
    }
}

std::optional<std::string> SaveGame::SetAsideReplacedSave()
{
    writer.Finish();
    return folder.Exists(GetSavePath()) ? std::optional(SetAside("replaced")) : std::nullopt;
}

std::string SaveGame::SetAside(std::string_view reason)
{
    // A save still waiting would otherwise put a file back under the old name after the move.
    writer.Finish();
    for (int number = 1;; ++number)
    {
        // Takes the first free number: if "savelocalpath3.json.replaced-1" exists, the file
        // becomes "savelocalpath3.json.replaced-2".
        std::string name = fmt::format("{}.{}-{}", GetSavePath(), reason, number);
        if (!folder.Exists(name))
        {
            folder.Rename(GetSavePath(), name);
            folder.FlushFolder();
            return name;
        }
    }
}

std::string SaveGame::GetSavePathString(MyServerType serverType)
{
    switch (serverType)
    {
    case MyServerType::serverdevelopment: return "savedevpath3.json";
    case MyServerType::server1production: return "saveprodpath3.json";
    case MyServerType::server2production: return "saveprodpathsv2.json";
    case MyServerType::server3production: return "saveprodpathsv3.json";
    case MyServerType::serverlocal: break;
    }
    // Reached for the local server and for a value that matches no case.
    return "savelocalpath3.json";
}

void SaveGame::OnUpdatedCallback(int responseCode, const std::string& /*response*/)
{
    if (responseCode >= 200 && responseCode <= 299)
    {
        engine::LogInfo("GAME STATE SAVED");
    }
}
}
