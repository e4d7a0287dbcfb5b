#pragma once

#include "state/record/Bonuses.h"

/// The entries of the record's lists, other than items and skills.
namespace state
{
struct Book
{
    int bookId = 0;
    Text bookName;
    double bookBaseIncome = 0; ///< Coins a second for each page read.
    double bookBasePrice = 0;
    double bookPage = 0;

    RECORD_MEMBERS(bookId, bookName, bookBaseIncome, bookBasePrice, bookPage);
};

struct Pet
{
    PetId id{};
    Text petName;
    int petLevel = 0;
    int maxLevel = 0;
    int petPrice = 0;
    Bonuses petBonuses;        ///< At its level.
    Bonuses initialPetBonuses; ///< Per level.
    bool canBoughtWithEggs = false;
    bool isPetOpen = false;

    RECORD_MEMBERS(id, petName, petLevel, maxLevel, petPrice, petBonuses, initialPetBonuses, canBoughtWithEggs,
                   isPetOpen);
};

struct Potion
{
    PotionId id{};
    int level = 0;
    int maxLevel = 0;
    float baseBonus = 0;
    float increaseAmount = 0;
    float activeTimer = 0; ///< Seconds left.

    RECORD_MEMBERS(id, level, maxLevel, baseBonus, increaseAmount, activeTimer);
};

struct Quest
{
    int id = 0;       ///< A `CampaignQuest` or a `DailyQuest`.
    Text title;       ///< "{0}" stands for `questLevel`.
    Text description; ///< "{0}" stands for `maxNumber`.
    int currentNumber = 0;
    int maxNumber = 0;
    int initialMaxNumber = 0;
    int questLevel = 0;
    bool isCompleted = false; ///< The target is reached and the reward not yet taken.
    bool isIncrement = false; ///< Progress is added rather than set.
    bool isClaimed = false;   ///< Daily quests only: taken today.
    bool isDaily = false;

    RECORD_MEMBERS(id, title, description, currentNumber, maxNumber, initialMaxNumber, questLevel, isCompleted,
                   isIncrement, isClaimed, isDaily);
};

struct Soul
{
    SoulId id{};
    int currentLevel = 0;
    int maxLevel = 0;
    double initialBonus1 = 0; ///< At its level, despite the name.
    double initialBonus2 = 0;
    double initialBonus1BaseAmount = 0; ///< Per level.
    double initialBonus2BaseAmount = 0;

    RECORD_MEMBERS(id, currentLevel, maxLevel, initialBonus1, initialBonus2, initialBonus1BaseAmount,
                   initialBonus2BaseAmount);
};

struct StoneBuilding
{
    BuildingUpgrade id{};
    int currentLevel = 0;
    int maxLevel = 0;
    double initialBonus = 0; ///< Per level.

    RECORD_MEMBERS(id, currentLevel, maxLevel, initialBonus);
};
}
