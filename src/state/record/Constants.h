/*
 * Gathers the shared limits and factors that the base entries, the item formulas and the soundness
 * checks read, so that they agree on one value.
 */
#pragma once

namespace state
{
inline constexpr int INVENTORYSTACKSIZE = 18;
/* A factor for each merge, not a flat bonus: two merges give 1.15 * 1.15 = 1.3225. */
inline constexpr double ITEMMERGEPERCENTAGEBONUS = 1.15;
inline constexpr double ITEMMERGEPERCENTAGEBONUSFORNECKLACE = 1.2;
inline constexpr double ITEMSKINMERGEPERCENTAGEBONUS = 1.2;
inline constexpr int PIGGYBANKMAXGEM = 15000;
inline constexpr int LEVELLIMIT = 400;
inline constexpr float BASETOTALMAXMAPBONUS = 300.0f;
inline constexpr double INITIALMAXBOOKSOFFLINEINCOMESECONDS = 10800.0;
inline constexpr double INITIALMAXAUTOFARMSOFFLINEINCOMESECONDS = 43200.0;
inline constexpr int BATEXPMAX = 40;
inline constexpr int ITEMMERGEDAMAGEBONUSMAX = 1000;
inline constexpr double ENHANCEMENTDAMAGEBONUS = 5.0;
inline constexpr double ENHANCEMENTARMORPENBONUS = 5.0;

inline constexpr int bookCount = 12;
inline constexpr int mapsPerTier = 8;
inline constexpr int maxCharacterTier = 5;
inline constexpr int arenaAdsPerDay = 3;
}
