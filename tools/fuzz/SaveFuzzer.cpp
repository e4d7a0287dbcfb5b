/*
 * Runs the bytes through a save's whole life: read by SaveGame, adopted by the hub, played on by
 * Hunt and Shop, saved and read again. The final comparison is between the live record and the one
 * read back, so play that leaves a state the format cannot hold shows up there. Only
 * UnreadableRecord means a refusal; other exceptions leave the target as failures.
 */
#include "fuzz/Targets.h"

#include "engine/core/Log.h"
#include "state/items/ItemDatabase.h"
#include "state/record/Document.h"
#include "state/save/SaveGame.h"
#include "support/StateFakes.h"

namespace fuzz
{
namespace
{
using namespace state;

void AskForEveryStatistic(const StatsManager& hub)
{
    hub.GetDamage();
    hub.GetPvpDamage();
    hub.GetArmor();
    hub.GetArmorPen();
    hub.GetAttackSpeed();
    hub.GetMaxHealth();
    hub.GetMoveSpeed();
    hub.GetCritChance();
    hub.GetCritDamageBonus();
    hub.GetExpBonusForStats();
    hub.GetCoinBonusForStats();
    hub.GetBuildingStoneDropChance();
}

// Several setters get back the value just read, so they run on whatever the record held, however
// odd.
void Hunt(StatsManager& hub)
{
    hub.ResetMapBonuses();
    hub.IncreaseMapBonuses();
    hub.SetMaxDamageDealt(hub.GetDamage().value);
    hub.UseEnhancement(EnhancementType::damage, -1);
    hub.SetCoin(hub.GetCoin());
    hub.AddExp(1e6, false);
    hub.SetTotalEnemiesSlayed(1);
    hub.DecreaseSkillCooldownOnEnemySlain();
    hub.AddPiggyBankGem(2);
    hub.CollectPiggyBankTenPercent();
    hub.SetCoinBoostTime(hub.GetCoinBoostTime());
    hub.SetBatExp(1);
    hub.CollectBatRune();
    hub.SetArenaAdCanWatchTime(hub.GetArenaAdCanWatchTime());
    for (const Stone stone : allStones)
        hub.AddPotionStone(stone, 1);
    for (const MapTier tier : allMapTiers)
        hub.CompleteMap(tier, mapsPerTier - 1);
    for (const DailyQuest quest : allDailyQuests)
        hub.IncreaseDailyQuestCount(quest, 1);
    for (const CampaignQuest quest : allCampaignQuests)
    {
        hub.IncreaseQuestCount(quest, 1);
        hub.CompleteCampaignQuest(quest, hub.GetLevel());
    }
}

void Shop(StatsManager& hub)
{
    const ItemDatabase catalogue(hub);
    for (const ItemType type : allItemTypes)
    {
        if (const std::optional<Item> first = hub.GetInventoryItemList(type).front().item)
            hub.DragItem(*first, 0, 1);
        const Item bought = catalogue.CopyItem(catalogue.GetItems(type).back());
        hub.IncreaseUniqueItemID();
        hub.EquipItem(bought, INVENTORYSTACKSIZE - 1, hub.GetEquippedItem(type));
    }
    for (int book = 0; book < bookCount; ++book)
        hub.ReadaPage(book);
    hub.SetTotalBankCoin(hub.GetTotalBookIncomePerSecond());
    for (const PetId pet : allPets)
    {
        // Grants the price at the pet's present level just before the upgrade, which then does not
        // depend on the record already holding enough stones.
        hub.AddPotionStone(Stone::Egg, getPetUpgradePrice(hub.GetPet(pet).petPrice, hub.GetPet(pet).petLevel));
        hub.UpgradePet(pet);
    }
    for (const SoulId soul : allSouls)
        hub.UpgradeSoul(soul);
    for (const PotionId potion : allPotions)
        hub.AddPotionTimer(potion, 1800);
}

// Each call builds its own game, folder and saver, so the second try sees nothing of the first.
bool ExerciseFile(const AESManager& cipher, std::string_view file)
{
    test::HubFixture game;
    test::MemoryFolder folder;
    test::FakeServer server;
    engine::Loop loop;
    SaveGame saver(loop, game.hub, folder, cipher, server, server);
    folder.Write(saver.GetSavePath(), file);

    std::optional<Stats> stored;
    try
    {
        stored = saver.GetSaveLocally();
    }
    catch (const UnreadableRecord&)
    {
        return false;
    }

    // The outcome of the adoption decides whether saving is allowed. The callback must run before
    // AssignStats returns, since CanSave is asked next.
    game.hub.AssignStats(std::move(stored.value()), [&saver](bool isAdopted) { saver.SetCanSave(isAdopted); });
    Require(saver.CanSave(), "A record that was read must be adopted.");
    AskForEveryStatistic(game.hub);
    Hunt(game.hub);
    Shop(game.hub);
    saver.SaveLocally();
    Require(ToDocument(saver.GetSaveLocally().value()) == ToDocument(game.stats), "A save must read back the same.");
    return true;
}
}

bool ExerciseSave(std::string_view bytes)
{
    const engine::LogCapture silence;
    const AESManager cipher("tomewalker-key16", "tomewalker-iv-16");
    const bool asFile = ExerciseFile(cipher, bytes);
    // Encrypting first lets the bytes get past decryption and reach the record's reader. The two
    // tries are separate statements, so bytes accepted as a file are still tried as text.
    const bool asText = !bytes.empty() && ExerciseFile(cipher, cipher.EncryptStringToBytes_Aes(bytes));
    return asFile || asText;
}
}
