#pragma once

#include "shell/Context.h"
#include "shell/widgets/Window.h"

namespace world
{
struct EnemyCatalogue;

/// The map screen's page of dungeons, and the pop-up that tells what each one pays.
class DungeonList
{
public:
    DungeonList(shell::Context& context, shell::Widget& page, const EnemyCatalogue& catalogue);

    void UpdateDungeonUI();

    /// `i` counts from 1.
    void OpenDungeonInfo(int i);
    void CloseDungeonInfo();

    /// The button of that dungeon, counted from 0, was tapped, with or without a key.
    engine::Event<int> onEnterDungeon;

private:
    struct Row : shell::Panel
    {
        using Panel::Panel;

        shell::Label name{*this, "name"};
        shell::Portrait boss{*this, "boss"};
        shell::Label bossHp{*this, "bossHp"};
        shell::Label bossDamage{*this, "bossDamage"};
        shell::Label keys{*this, "keys"};
        shell::Button info{*this, "info"};
        shell::Button enter{*this, "enter"};
    };

    shell::Context& context;
    const EnemyCatalogue& catalogue;
    shell::Rows<Row> rows;

    shell::Window dungeonInfoBackground{context.root, "dungeonInfo", context.sound};
    shell::Label dungeonInfoTitle{dungeonInfoBackground, "dungeonInfoTitle"};
    shell::Label dungeonInfoText{dungeonInfoBackground, "dungeonInfoText"};
    shell::Button close{dungeonInfoBackground, "dungeonInfoClose", [this] { CloseDungeonInfo(); }};
};
}
