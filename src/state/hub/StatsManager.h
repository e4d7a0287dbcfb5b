#pragma once

#include "engine/core/Random.h"
#include "state/Ports.h"
#include "state/hub/Curves.h"
#include "state/hub/HeroFormulas.h"
#include "state/hub/StatsEvents.h"
#include "state/record/Constants.h"
#include "state/record/Defaults.h"
#include "state/record/Stats.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace state
{
/// The hub: it owns the player's record, makes every change to it and announces those changes.
///
/// It checks no price; that is for its callers. A `Set` operation whose parameter is called `amount` *adds* it, so
/// spending is a negative amount. So that the record always stays one that the next start accepts, whole numbers
/// saturate, levels stop at their maximum, and an amount that is not finite is refused with an error line and no event.
///
/// References into the record hold until the next adoption or reset, and those to souls until the next soul is added.
/// Each section below is implemented in the file that it names.
class StatsManager : public StatsEvents
{
public:
    /// Until a record is adopted the hub holds a new player's, so that it is always safe to ask.
    StatsManager(const ServerClock& clock, engine::Random& random);
    StatsManager(const StatsManager&) = delete;
    StatsManager& operator=(const StatsManager&) = delete;

    // --- Adoption.cpp ---

    /// Migrates the record, makes it the live one, credits the books' offline income and calls back with true.
    /// An unsound record changes nothing and calls back with false.
    void AssignStats(Stats statsToAssign, const std::function<void(bool)>& callback);
    Stats& CheckAndUpgradeGameVersion(Stats& record) const;
    void SetGameLastClosedTimeToNow() { stats.gameLastClosedTime = Now(); }
    void ResetAllInventories();
    void ResetSkills();
    void ResetSouls();

    const Stats& GetStats() const { return stats; }
    Stats& GetStats() { return stats; }

    // --- Values that are not saved ---

    const std::string& GetUID() const { return uid; }
    void SetUID(std::string data) { uid = std::move(data); }
    const std::string& GetUsername() const { return username; }
    void SetUsername(std::string data) { username = std::move(data); }
    bool GetIsUsernameChosen() const { return !username.empty(); }
    void SetCaveInMap(bool isInside) { around.inInfiniteRunMap = isInside; }
    void SetCaveSpeedBonus(bool isOn) { around.infiniteRunSpeedBonusActive = isOn; }
    void SetCaveDamageBonus(bool isOn) { around.infiniteRunDamageBonusActive = isOn; }
    void SetIsInfTier3Map(bool isInside) { around.isInTier3Map = isInside; }
    bool GetIsInTier3Map() const { return around.isInTier3Map; }
    const Surroundings& GetSurroundings() const { return around; }

    // --- The hero's statistics, derived at every call by HeroFormulas.cpp ---

    Statistic GetDamage() const { return formulas::Damage(stats, around); }
    Statistic GetPvpDamage() const { return formulas::PvpDamage(stats); }
    Statistic GetArmor() const { return formulas::Armor(stats, around); }
    Statistic GetArmorPen() const { return formulas::ArmorPen(stats); }
    Statistic GetAttackSpeed() const { return formulas::AttackSpeed(stats, around); }
    Statistic GetMaxHealth() const { return formulas::MaxHealth(stats); }
    Statistic GetMoveSpeed() const { return formulas::MoveSpeed(stats, around); }
    double GetCritChance() const { return formulas::CritChance(stats); }
    double GetCritDamageBonus() const { return formulas::CritDamageBonus(stats); }
    double GetExpBonus() const { return formulas::ExpBonus(stats); }
    double GetExpBonusForStats() const { return formulas::ExpBonusForStats(stats, around); }
    double GetCoinBonusForStats() const { return formulas::CoinBonusForStats(stats, around); }
    float GetCoinBonusFromBoost() const { return formulas::CoinBonusFromBoost(stats); }
    float GetBuildingStoneDropChance() const { return formulas::DropChance(stats, stats.buildingStoneDropChance); }
    float GetSoulStoneDropChance() const { return formulas::DropChance(stats, stats.soulStoneDropChance); }
    float GetEnhancementStoneDropChance() const
    {
        return formulas::DropChance(stats, stats.enhancementStoneDropChance);
    }
    float GetPreciousItemDropChanceBonusAmountFromBoost() const { return formulas::DropChanceFromBoost(stats); }
    float GetPreciousItemDropChanceBonusFromSoul() const { return formulas::DropChanceFromSoul(stats); }
    bool isSkillActive(ActiveSkill skill) const { return formulas::IsActive(stats, skill); }
    bool isPotionActive(PotionId potion) const { return formulas::IsActive(stats, potion); }
    double GetActiveSkillBonusValue(ActiveSkill skill, BonusKey key) const
    {
        return formulas::SkillBonus(stats, skill, key);
    }
    double GetTotalPetBonusForKey(BonusKey key) const { return formulas::PetsBonus(stats, key); }
    double GetAllSkinBonusesAggregatedByKey(BonusKey key) const { return formulas::AllSkinsBonus(stats, key); }
    double GetSkinBonusInovated(BonusKey key) const { return formulas::EquippedSkinBonus(stats, key); }

    // --- Currencies.cpp ---

    double GetCoin() const { return stats.coin; }
    void SetCoin(double amount);
    double GetGem() const { return stats.gem; }
    void SetGem(double amount);

    const std::vector<int>& GetStonesList() const { return stats.stonesList; }
    int GetStone(Stone stone) const { return stats.stonesList.at(Index(stone)); }
    void AddPotionStone(Stone stone, int amount);

    /// Adds whole charges, or takes them down to 0.
    void UseEnhancement(EnhancementType type, float amount);
    float GetEnhancementCount(EnhancementType type) const;
    bool GetIsEnhancementActive(EnhancementType type) const { return GetEnhancementCount(type) > 0; }

    int GetPiggyBankCurrentGems() const { return stats.currentPiggyBankGem; }
    engine::DateTime GetPiggyBankTime() const { return stats.piggyBankCanCollectTime; }
    void AddPiggyBankGem(int amount);
    void CollectPiggyBankTenPercent();

    int GetBatRune() const { return stats.batRunes; }
    void SetBatRune(int amount);
    int GetBatExp() const { return stats.batExp; }
    void SetBatExp(int amount);
    void CollectBatRune();

    // --- Inventory.cpp. An item that is passed may be the very one in the record that gets moved. ---

    const std::vector<InventorySlot>& GetInventoryItemList(ItemType type) const;
    const std::optional<Item>& GetEquippedItem(ItemType type) const;
    /// 0 for an empty slot.
    int GetEquippedItemId(ItemType type) const;
    void AddItem(Item item, int index);
    /// The item only chooses the inventory, here and in `MergeItem` and `UnEquipItem`.
    void RemoveItem(const Item& item, int index);
    void MergeItem(const Item& item, int index);
    /// Moves the item to an empty slot or merges it into its twin. Nothing happens on any other item.
    void DragItem(const Item& itemToBeDragged, int firstIndex, int secondIndex);
    /// The item that was worn before takes the freed slot.
    void EquipItem(Item item, int index, std::optional<Item> itemToBeUnequipped);
    /// Does not put the item back into the inventory.
    void UnEquipItem(const Item& item);
    /// Toggles between the equipped skin's look and the gear's.
    void SetShowSkinBool();
    int GetUniqueItemID() const { return stats.uniqueItemIdCounter; }
    void IncreaseUniqueItemID();
    double GetItemMergeDamageBonus() const { return stats.itemMergeDamageBonus; }
    void SetItemMergeDamageBonus(double amount);

    // --- Levels.cpp ---

    int GetLevel() const { return stats.level; }
    double GetCurrentExp() const { return stats.currentExp; }
    void AddExp(double amount, bool sentFromWelcomeBack);
    /// The levels that `AddExp` would gain.
    int SimulateLevelUp(double amount) const;

    int GetSkillPoints() const { return stats.skillPoints; }
    void SetSkillPoints(int amount);
    void ResetSkillPoints();
    const std::vector<Skill>& GetSkills(SkillType type) const;
    const Skill& GetSkill(PassiveSkill skill) const { return stats.passiveSkillsList.at(Index(skill)); }
    const Skill& GetSkill(ActiveSkill skill) const { return stats.activeSkillsList.at(Index(skill)); }
    /// The skill bar runs the skill's two timers itself.
    Skill& GetSkill(ActiveSkill skill) { return stats.activeSkillsList.at(Index(skill)); }
    void UpgradeSkill(const Skill& skill);
    void OnSkillUsedInvoke();
    void DecreaseSkillCooldownOnEnemySlain();

    int GetCharacterTierLevel() const { return stats.characterTierLevel; }
    bool GetIsTierUnlocked(int tier) const { return stats.characterTierLevel >= tier; }
    void IncreaseCharacterTierLevel();
    void ResetTierLevelForTest() { stats.characterTierLevel = 1; }

    // --- Quests.cpp ---

    const std::vector<Quest>& GetCampaignQuests() const { return stats.campaignQuestsList; }
    const std::vector<Quest>& GetDailyQuests() const { return stats.dailyQuestsList; }
    const Quest& GetQuest(CampaignQuest quest) const { return stats.campaignQuestsList.at(Index(quest)); }
    const Quest& GetQuest(DailyQuest quest) const { return stats.dailyQuestsList.at(Index(quest)); }
    void IncreaseQuestCount(CampaignQuest id, int number);
    void IncreaseDailyQuestCount(DailyQuest id, int number);
    /// Moves on to the quest's next level. `number` is the progress of a quest that sets rather than adds.
    void CompleteCampaignQuest(CampaignQuest id, int number);
    void CompleteDailyQuest(DailyQuest id);
    engine::DateTime GetDailyQuestResetTimer() const { return stats.dailyQuestResetTimer; }
    void ResetDailyQuestTimer();

    // --- Books.cpp ---

    const std::vector<Book>& GetAllBooks() const { return stats.booksList; }
    double GetBookIncome(int book) const;
    double GetBookPrice(int book) const;
    void ReadaPage(int book);
    /// Sums the books' incomes anew.
    void SetTotalBookIncomePerSecond();
    double GetTotalBookIncomePerSecond() const;
    double GetTotalBankCoin() const { return stats.bookBankTotal; }
    void SetTotalBankCoin(double amount);

    void CheckOfflineIncomeBooks();
    /// In seconds.
    double GetOfflineTimerMaxBooks() const;
    double GetBooksTotalOfflineIncome() const { return stats.booksTotalOfflineIncome; }
    /// The total never passes what the books earn in `GetOfflineTimerMaxBooks`.
    void SetBooksTotalOfflineIncome(double amount);
    void ResetBooksTotalOfflineIncome() { stats.booksTotalOfflineIncome = 0; }
    engine::DateTime GetGameLastClosedTime() const { return stats.gameLastClosedTime; }
    engine::TimeSpan GetOfflineTimeDifference() const { return Now() - stats.gameLastClosedTime; }

    // --- Upgrades.cpp ---

    const std::vector<StoneBuilding>& GetBuildingStoneUpgrades() const { return stats.buildingStoneUpgrades; }
    double GetBuildingStoneUpgradeBonus(BuildingUpgrade id) const;
    void IncreaseBuildingStoneUpgradeLevel(BuildingUpgrade id);

    const std::vector<Pet>& GetPetsList() const { return stats.petsList; }
    const Pet& GetPet(PetId id) const { return stats.petsList.at(Index(id)); }
    const Pet& GetAutoFarmPet() const { return GetPet(PetId::Frostbite); }
    void UpgradePet(PetId id);

    const std::vector<Potion>& GetPotionsList() const { return stats.potionsList; }
    const Potion& GetPotion(PotionId id) const { return stats.potionsList.at(Index(id)); }
    /// The potion panel counts `activeTimer` down itself.
    Potion& GetPotion(PotionId id) { return stats.potionsList.at(Index(id)); }
    void AddPotionTimer(PotionId id, float amount);
    void IncreasePotionLevel(PotionId id);

    const std::vector<Soul>& GetSoulsList() const { return stats.soulsList; }
    /// Null when the player does not own it.
    const Soul* GetSoul(SoulId id) const { return formulas::FindSoul(stats, id); }
    void AddSoulToSoulsList(const Soul& soul) { stats.soulsList.push_back(soul); }
    void UpgradeSoul(SoulId id);

    void SetBuildingStoneDropChance(float amount);
    void SetSoulStoneDropChance(float amount);
    void SetEnhancementStoneDropChance(float amount);
    void ResetStoneDropChanceForTest();

    float GetPreciousItemDropChanceTime() const { return stats.preciousItemDropChanceBoostTime; }
    void SetPreciousItemDropChanceTime(float amount);
    void SetPreciousItemDropChanceTimerToZero() { stats.preciousItemDropChanceBoostTime = 0; }
    float GetCoinBoostTime() const { return stats.coinBoostTime; }
    void SetCoinBoostTime(float amount);
    void SetCoinBoostTimeToZero() { stats.coinBoostTime = 0; }

    // --- Maps.cpp ---

    /// Which of the tier's maps are open, counted from 0.
    const std::vector<bool>& GetMapBools(MapTier tier) const { return stats.OpenMaps(tier); }
    /// Opens the map at `index`.
    void CompleteMap(MapTier tier, int index);

    float GetMapBonuses(MapBonus bonus) const { return around.mapBonuses.at(Index(bonus)); }
    const auto& GetMapBonusesAll() const { return around.mapBonuses; }
    float GetTotalMapBonus() const { return formulas::MapBonusCap(stats); }
    float GetStartMapBonus() const { return formulas::StartMapBonus(stats); }
    void IncreaseMapBonuses();
    void ResetMapBonuses();
    void ResetMapBonusesToAbsoluteZero();

    engine::DateTime GetSoloBossNextAttackTime() const { return stats.soloBossNextAttackDateTime; }
    void IncreaseSoloBossAttackTimer();

    engine::DateTime GetOfflineFarmLastClosedTime() const { return stats.offlineFarmGameLastClosedTime; }
    void SetOfflineFarmLastClosedTimeToNow() { stats.offlineFarmGameLastClosedTime = Now(); }
    engine::TimeSpan GetOfflineFarmTimeDifference() const { return Now() - stats.offlineFarmGameLastClosedTime; }
    static double GetOfflineTimerMaxOfflineFarm() { return INITIALMAXAUTOFARMSOFFLINEINCOMESECONDS; }

    // --- Tallies.cpp: the leaderboards' scores beside those last sent, and the arena's ads ---

    int GetTotalEnemiesSlayed() const { return stats.totalEnemiesSlayed; }
    void SetTotalEnemiesSlayed(int amount);
    int GetEnemySlayedScoreSent() const { return stats.totalEnemiesSlayedSentToServer; }
    void SetEnemySlayedScoreSent(int score) { stats.totalEnemiesSlayedSentToServer = score; }
    int GetTotalBossesSlayed() const { return stats.totalBossesSlayed; }
    void SetTotalBossesSlayed(int amount);
    int GetBossSlayedScoreSent() const { return stats.totalBossesSlayedSentToServer; }
    void SetBossSlayedSent(int score) { stats.totalBossesSlayedSentToServer = score; }
    double GetMaxDamageDealt() const { return stats.maxDamageDealt; }
    void SetMaxDamageDealt(double damage);
    double GetMaxDamageDealtScoreSent() const { return stats.maxDamageDealtSentToServer; }
    void SetMaxDamageDealtSent(double damage);
    int GetLevelSent() const { return stats.levelSentToServer; }
    void SetLevelSent() { stats.levelSentToServer = stats.level; }
    int GetCurrentLeaderboardPoints() const { return stats.currentLeaderboardPoints; }
    void SetCurrentLeaderboardRankPoints(int amount);

    engine::DateTime GetArenaAdCanWatchTime() const { return stats.arenaAdCanWatchTime; }
    /// Stores the start of the day after.
    void SetArenaAdCanWatchTime(engine::DateTime dateTime);
    int GetArenaAdCanWatchCount() const { return stats.arenaAdWatchedCount; }
    void SetArenaAdCanWatchCount(int amount);
    void SetArenaAdCanWatchCountToMax() { stats.arenaAdWatchedCount = arenaAdsPerDay; }

    // --- Settings ---

    bool GetIsFirstSessionForNotifications() const { return stats.isFirstSessionForNotifications; }
    void SetIsFirstEntryForNotifications(bool isFirst) { stats.isFirstSessionForNotifications = isFirst; }
    bool GetIsSubscribedToLeaderboardNotifications() const { return stats.subscribedToLeaderboardNotifications; }
    void SetSubscribeLeaderboardNotifications(bool isOn) { stats.subscribedToLeaderboardNotifications = isOn; }
    bool GetIsSubscribedToOtherNotifications() const { return stats.subscribedToOtherNotifications; }
    void SetSubscribeOtherNotifications(bool isOn) { stats.subscribedToOtherNotifications = isOn; }
    bool GetIsBackgroundSoundsOpen() const { return stats.isBackgroundSoundOpen; }
    void SetBackgroundSound(bool isOn) { stats.isBackgroundSoundOpen = isOn; }
    bool GetIsEffectsSoundsOpen() const { return stats.isEffectsSoundOpen; }
    void SetSoundEffects(bool isOn) { stats.isEffectsSoundOpen = isOn; }

    // --- Flags.cpp: what has happened once and stays so ---

    bool GetIsTutorialCompleted() const { return stats.isTutorialCompleted; }
    void SetTutorialCompletedToTrue() { stats.isTutorialCompleted = true; }
    bool GetIsAutoFarmClickedTutorial() const { return stats.isAutoFarmButtonClickedTutorial; }
    void SetIsAutoFarmClickedTutorialToTrue() { stats.isAutoFarmButtonClickedTutorial = true; }
    bool GetIsFirstTimeTownCompleted() const { return stats.isFirstTimeTownCompleted; }
    void SetIsFirstTimeTownToCompleted() { stats.isFirstTimeTownCompleted = true; }
    bool GetIsAutoFarmUsedOnce() const { return stats.isAutoFarmUsedOnce; }
    void SetIsAutoFarmUsedOnceToTrue() { stats.isAutoFarmUsedOnce = true; }
    bool GetTierButtonClicked() const { return stats.isTierButtonClicked; }
    void SetTierButtonClicked() { stats.isTierButtonClicked = true; }
    bool GetCaveButtonClicked() const { return stats.isCaveButtonClicked; }
    void SetCaveButtonClicked() { stats.isCaveButtonClicked = true; }
    bool GetIsFirstBatCollected() const { return stats.isFirstBatCollected; }
    void SetIsFirstBatCollected();
    bool GetIsEnteredArena() const { return stats.isEnteredArena; }
    void SetIsEnteredArenaToTrue() { stats.isEnteredArena = true; }
    bool GetIs2xArenaSpeedBought() const { return stats.is2xArenaSpeedBought; }
    void SetArena2xBoughtTrue() { stats.is2xArenaSpeedBought = true; }
    bool GetIs4xArenaSpeedBought() const { return stats.is4xArenaSpeedBought; }
    void SetArena4xBoughtTrue() { stats.is4xArenaSpeedBought = true; }
    bool GetIsLevelFreeGemsCollected(LevelGift gift) const;
    void SetLevelFreeGemsCollectedToTrue(LevelGift gift);
    bool GetIsGameRated() const { return stats.isGameRated; }
    void SetIsGameRatedToTrue() { stats.isGameRated = true; }
    bool GetInAppReviewOpened() const { return stats.inAppReviewOpened; }
    void SetInAppReviewToTrue() { stats.inAppReviewOpened = true; }
    bool GetIsAdsRemoved() const { return stats.isAdsRemoved; }
    void RemoveAds();
    const std::vector<std::string>& GetUsedCoupons() const { return stats.usedCouponCodes; }
    void UseCoupon(std::string code) { stats.usedCouponCodes.push_back(std::move(code)); }

private:
    engine::DateTime Now() const { return clock.GetCurrentTime(); }
    void Adopt(Stats record);
    void SetSlot(ItemType type, int index, InventorySlot slot);
    void AnnounceEquipment(ItemType type);
    void Advance(Quest& quest, int newNumber);

    const ServerClock& clock;
    engine::Random& random;
    Stats stats;
    Surroundings around;
    std::string uid;
    std::string username;
};
}
