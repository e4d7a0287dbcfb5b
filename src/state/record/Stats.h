/*
 * Holds a player's whole progress as plain values, lists and optional items, with accessors that
 * pick a member by item type or map tier. `SaveGame` has the hub stamp the closing times, then
 * turns the record into a document for the local file or the cloud. On the way back from the file,
 * the record is checked before it is returned. The initialisers make only a blank record: the
 * lists get no entries here, and `FillShortLists` completes lists from the defaults.
 */
#pragma once

#include "engine/time/DateTime.h"
#include "state/record/Item.h"
#include "state/record/Progression.h"
#include "state/record/Skill.h"

#include <optional>
#include <string>

namespace state
{
/// Everything that the game keeps about a player. It is the save format and the wire format too, so a member's name and
/// place are fixed, even of the few that nothing reads. `StatsManager` makes all changes to the live one.
struct Stats
{
    double itemMergeDamageBonus = 0; ///< Extra damage factor, earned merge by merge.
    bool isCaveButtonClicked = false;
    bool isFirstBatCollected = false;
    int batExp = 0;
    int batRunes = 0;
    bool isTierButtonClicked = false;
    // While `SaveGame::CanSaveOfflineFarm` is false, saves leave this stamp alone, because the
    // offline hunt has yet to measure the time away from it.
    engine::DateTime offlineFarmGameLastClosedTime;
    bool isEnteredArena = false;
    bool is2xArenaSpeedBought = false;
    bool is4xArenaSpeedBought = false;
    engine::DateTime arenaAdCanWatchTime;
    // Since it counts what is left, 0 means that no ad remains, not that none was watched.
    int arenaAdWatchedCount = 0; ///< The ads still *left* today, despite the name.
    bool isTutorialCompleted = false;
    bool isAutoFarmButtonClickedTutorial = false;
    // A remaining time and not an end time, so the stored value does not run down by itself while
    // the game is closed. The same holds for the coin boost.
    float preciousItemDropChanceBoostTime = 0; ///< Seconds left.
    float coinBoostTime = 0;                   ///< Seconds left.
    bool isFirstTimeTownCompleted = false;
    bool isTownButtonClickedTutorial = false;
    bool isGameRated = false;
    List<Soul> soulsList; ///< Owned souls, in the order gained.
    int totalEnemiesSlayed = 0;
    int totalEnemiesSlayedSentToServer = 0;
    int totalBossesSlayed = 0;
    int totalBossesSlayedSentToServer = 0;
    double maxDamageDealt = 0;
    double maxDamageDealtSentToServer = 0;
    bool isLevel10FreeGemsCollected = false;
    bool isLevel20FreeGemsCollected = false;
    bool isLevel30FreeGemsCollected = false;
    bool isLevel40FreeGemsCollected = false;
    bool isLevel50FreeGemsCollected = false;
    int characterTierLevel = 0;
    float buildingStoneDropChance = 0;
    float soulStoneDropChance = 0;
    float enhancementStoneDropChance = 0;
    List<StoneBuilding> buildingStoneUpgrades;
    // Stands apart from the flags for levels 10 to 50 and has to stay here, because the order of
    // the members is part of the format.
    bool isLevel5FreeGemsCollected = false;
    int analyticsVersion = 0;
    int statsVersion = 0; ///< The layout version: see Migration.h.
    bool isAutoFarmUsedOnce = false;
    List<std::string> usedCouponCodes;
    Text uid;
    bool inAppReviewOpened = false;
    bool subscribedToLeaderboardNotifications = false;
    bool subscribedToOtherNotifications = false;
    bool isFirstSessionForNotifications = false;
    bool isBackgroundSoundOpen = false;
    bool isEffectsSoundOpen = false;
    bool isAdsRemoved = false;
    double coin = 0;
    double gem = 0;
    // An entry's position is its meaning, so inserting or removing one in the middle would hand
    // the later counters to other stones.
    List<int> stonesList; ///< Counters by `Stone`.
    double bookBankTotal = 0;
    double booksTotalIncomePerSecond = 0; ///< Before the building bonus.
    List<Book> booksList;
    // Stamped before each document is made, for the file and for the cloud alike, so it also moves
    // while the game is running.
    engine::DateTime gameLastClosedTime; ///< The last save or adoption.
    double booksTotalOfflineIncome = 0;
    // Must not go back, or a new item would get a `uid` that is already taken: if the next one is
    // 7 and this is set to 5, 5 is handed out again.
    int uniqueItemIdCounter = 0; ///< The `uid` of the next new item.
    // `Inventory` picks one of these seven lists through a table in Stats.cpp. A new item type
    // needs a list here, an equipped slot below, and an entry at its index in both tables.
    List<InventorySlot> inventoryMeleeItemsList;
    List<InventorySlot> inventoryArmorItemsList;
    List<InventorySlot> inventoryShieldItemsList;
    List<InventorySlot> inventoryHelmetItemsList;
    List<InventorySlot> inventoryBootItemsList;
    List<InventorySlot> inventorySkinItemsList;
    List<InventorySlot> inventoryNecklaceItemsList;
    // Empty while nothing of that type is equipped, so a reader has to test the slot before using
    // the item.
    std::optional<Item> equippedMeleeItem;
    std::optional<Item> equippedArmorItem;
    std::optional<Item> equippedShieldItem;
    std::optional<Item> equippedHelmetItem;
    std::optional<Item> equippedBootItem;
    std::optional<Item> equippedSkinItem;
    std::optional<Item> equippedNecklaceItem;
    double currentExp = 0; ///< Gathered within the current level.
    int level = 0;
    int levelSentToServer = 0;
    int skillPoints = 0;
    // Active and passive skills are numbered separately: a position identifies a skill only
    // together with the list it belongs to.
    List<Skill> activeSkillsList;
    List<Skill> passiveSkillsList;
    List<Potion> potionsList;
    List<Pet> petsList;
    // One list for each map tier, picked by `OpenMaps`. The first carries no tier in its name, but
    // takes the first place in the table.
    List<bool> mapsOpenBools;
    List<bool> mapsOpenBoolsTier2;
    List<bool> mapsOpenBoolsTier3;
    int currentPiggyBankGem = 0;
    engine::DateTime piggyBankCanCollectTime;
    engine::DateTime soloBossAttackedTime;
    engine::DateTime soloBossNextAttackDateTime;
    List<Quest> campaignQuestsList;
    List<Quest> dailyQuestsList;
    engine::DateTime dailyQuestResetTimer; ///< When the daily quests were last reset.
    int currentLeaderboardPoints = 0;      ///< Daily points not yet uploaded.
    int enhancementDamageCount = 0;
    int enhancementArmorPenCount = 0;

    // The accessors return references into this record, so a write through one changes the record
    // itself, and the reference lasts no longer than the record. A copied `Stats` has members of
    // its own and must be asked again.
    List<InventorySlot>& Inventory(ItemType type);
    const List<InventorySlot>& Inventory(ItemType type) const;
    std::optional<Item>& Equipped(ItemType type);
    const std::optional<Item>& Equipped(ItemType type) const;
    List<bool>& OpenMaps(MapTier tier);
    const List<bool>& OpenMaps(MapTier tier) const;

    // Names each data member once, in the order of declaration. Keep the two in step when adding a
    // member, since names and places are what stored records are matched by.
    RECORD_MEMBERS(itemMergeDamageBonus, isCaveButtonClicked, isFirstBatCollected, batExp, batRunes,
                   isTierButtonClicked, offlineFarmGameLastClosedTime, isEnteredArena, is2xArenaSpeedBought,
                   is4xArenaSpeedBought, arenaAdCanWatchTime, arenaAdWatchedCount, isTutorialCompleted,
                   isAutoFarmButtonClickedTutorial, preciousItemDropChanceBoostTime, coinBoostTime,
                   isFirstTimeTownCompleted, isTownButtonClickedTutorial, isGameRated, soulsList, totalEnemiesSlayed,
                   totalEnemiesSlayedSentToServer, totalBossesSlayed, totalBossesSlayedSentToServer, maxDamageDealt,
                   maxDamageDealtSentToServer, isLevel10FreeGemsCollected, isLevel20FreeGemsCollected,
                   isLevel30FreeGemsCollected, isLevel40FreeGemsCollected, isLevel50FreeGemsCollected,
                   characterTierLevel, buildingStoneDropChance, soulStoneDropChance, enhancementStoneDropChance,
                   buildingStoneUpgrades, isLevel5FreeGemsCollected, analyticsVersion, statsVersion, isAutoFarmUsedOnce,
                   usedCouponCodes, uid, inAppReviewOpened, subscribedToLeaderboardNotifications,
                   subscribedToOtherNotifications, isFirstSessionForNotifications, isBackgroundSoundOpen,
                   isEffectsSoundOpen, isAdsRemoved, coin, gem, stonesList, bookBankTotal, booksTotalIncomePerSecond,
                   booksList, gameLastClosedTime, booksTotalOfflineIncome, uniqueItemIdCounter, inventoryMeleeItemsList,
                   inventoryArmorItemsList, inventoryShieldItemsList, inventoryHelmetItemsList, inventoryBootItemsList,
                   inventorySkinItemsList, inventoryNecklaceItemsList, equippedMeleeItem, equippedArmorItem,
                   equippedShieldItem, equippedHelmetItem, equippedBootItem, equippedSkinItem, equippedNecklaceItem,
                   currentExp, level, levelSentToServer, skillPoints, activeSkillsList, passiveSkillsList, potionsList,
                   petsList, mapsOpenBools, mapsOpenBoolsTier2, mapsOpenBoolsTier3, currentPiggyBankGem,
                   piggyBankCanCollectTime, soloBossAttackedTime, soloBossNextAttackDateTime, campaignQuestsList,
                   dailyQuestsList, dailyQuestResetTimer, currentLeaderboardPoints, enhancementDamageCount,
                   enhancementArmorPenCount);
};
}
