/*
 * Turns what the player wears into part numbers, and these into the names of skeleton skins. A
 * visible skin item replaces the look of all the worn items together; otherwise their ids are
 * used. The weapon names depend on the job, while the body parts are named alike for every job.
 */
#include "world/hero/Gear.h"

#include "state/hub/StatsManager.h"

namespace world
{
using state::ItemType;

Gear Gear::OfItems(int meleeId, int armorId, int shieldId, int helmetId, int bootId)
{
    // Shield 3 is stored as 4 and named SHIELD 3 again in Skins. The saturating sum keeps the
    // largest id from overflowing. Job, hair and face keep their defaults.
    return {meleeId, armorId, shieldId != 0 ? engine::SaturatingAdd(shieldId, 1) : 0, helmetId, bootId};
}

Gear Gear::OfSkin(const state::Item& skin)
{
    // The shield look is stored without adding one, so a look of 5 is named SHIELD 4 and 0 means
    // none.
    return {SkinLook(skin, ItemType::Melee),  SkinLook(skin, ItemType::Armor), SkinLook(skin, ItemType::Shield),
            SkinLook(skin, ItemType::Helmet), SkinLook(skin, ItemType::Boot),  skin.itemId};
}

Gear Gear::OfPlayer(const state::StatsManager& stats)
{
    // An equipped skin that is switched off falls through to the items.
    if (const auto& skin = stats.GetEquippedItem(ItemType::Skin); skin && skin->showSkin)
        return OfSkin(*skin);
    const auto id = [&stats](ItemType type) { return stats.GetEquippedItemId(type); };
    return OfItems(id(ItemType::Melee), id(ItemType::Armor), id(ItemType::Shield), id(ItemType::Helmet),
                   id(ItemType::Boot));
}

std::vector<std::string> Gear::Skins() const
{
    const auto part = [](const char* prefix, int number) { return prefix + std::to_string(number); };
    const std::string empty = "EMPTY";

    std::vector<std::string> skins;
    switch (job)
    {
    case Jobs::Warrior:
        skins = {part("MELEE ", melee), shield != 0 ? part("SHIELD ", engine::SaturatingAdd(shield, -1)) : empty};
        break;
    case Jobs::Archer: skins = {part("BOW ", bow), part("QUIVER ", quiver)}; break;
    case Jobs::Elementalist: skins = {part("STAFF ", staff)}; break;
    case Jobs::Duelist: skins = {part("OFFHAND ", duelistOffhand), part("MELEE ", melee)}; break;
    }
    // The one armor number also dresses shoulders and arms, so these cannot differ from it.
    skins.insert(skins.end(),
                 {part("ARMOR ", armor), helmet != 0 ? part("HELMET ", helmet) : empty, part("SHOULDER ", armor),
                  part("ARM ", armor), part("FEET ", feet), part("HAIR ", hair), part("EYES ", face)});
    return skins;
}
}
