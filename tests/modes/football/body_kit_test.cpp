/*
 * Checks how a team kit dresses players: which material the mesh gets, which shirt gives the node
 * its name and the print its lettering, and what an opponent replaces. The fixture gives each kit
 * its own material and each shirt its own shade, then `Dressed` spawns a player and applies the
 * kit. The tests read the outcome back from the node's name and from the renderer below it.
 */
#include "body_rig.h"
#include "engine/render/mesh_renderer.h"
#include "modes/football/body/football_team_kit.h"
#include "modes/football/match/football_opponent_so.h"

namespace {

using Role = FootballPlayer::Role;

// The shade matches the shirt number in these tests; it has to fit in a byte.
Texture Lettering(int shade) {
    return Texture(Bitmap(2, 2, {static_cast<std::uint8_t>(shade), 0, 0, 255}));
}

class FootballTeamKitTest : public FootballBodyTest {
protected:
    FootballTeamKitTest() {
        // Separate instances, so that comparing pointers tells one kit from another. The
        // opponent's own list of players stays empty until a test fills it.
        for (auto* material :
             {&kit.iran, &kit.iranKeeper, &kit.usa, &kit.usaKeeper, &opponent.outfieldKit, &opponent.goalkeeperKit}) {
            *material = std::make_shared<Material>();
        }
        kit.iranPlayers = {{"Keeper", 1, Lettering(1)}, {"Back", 4, Lettering(4)}, {"Winger", 7, Lettering(7)}};
        kit.usaPlayers = {{"Guard", 12, Lettering(12)}, {"Striker", 9, Lettering(9)}};
    }

    /// A player whose skinned mesh sits below its model.
    FootballPlayer& Dressed(Role role, int index, const FootballOpponentSO* against) {
        FootballPlayer& player = SpawnPlayer(role);
        // The renderer has to exist before `Apply`, which dresses it. It sits two levels down, so
        // looking at direct children alone would miss it.
        player.GetNode().AddChild("Model").AddChild("Body").Add<SkinnedMeshRenderer>();
        kit.Apply(player, index, against);
        return player;
    }

    static const SkinnedMeshRenderer& Renderer(const FootballPlayer& player) {
        return *player.GetNode().FindInChildren<SkinnedMeshRenderer>();
    }

    static Texture PrintOf(const FootballPlayer& player) {
        // Applying the overrides to a blank material shows only what they set, so a player without
        // a shirt yields an empty texture.
        Material shown;
        Renderer(player).overrides.ApplyTo(shown);
        return shown.print;
    }

    FootballTeamKit kit;
    FootballOpponentSO opponent;
};

TEST_F(FootballTeamKitTest, EachSideWearsItsKitAndShirtsRepeatAlongTheSquad) {
    const struct {
        Role role;
        int index;
        bool against;
        std::string name;
        const std::shared_ptr<Material>* material;
    } cases[] = {
        {Role::Keeper, 0, true, "1 Keeper", &kit.iranKeeper},
        {Role::Teammate, 2, true, "7 Winger", &kit.iran},
        {Role::Teammate, 3, true, "1 Keeper", &kit.iran},  // three shirts: the fourth player wears the first
        {Role::Teammate, 5, true, "7 Winger", &kit.iran},
        {Role::Chaser, 3, false, "9 Striker", &kit.usa},
        {Role::EnemyKeeper, 0, false, "12 Guard", &kit.usaKeeper},
        // An opponent without shirts of its own still brings its kits.
        {Role::Stationary, 1, true, "9 Striker", &opponent.outfieldKit},
        {Role::EnemyKeeper, 0, true, "12 Guard", &opponent.goalkeeperKit},
    };
    for (const auto& c : cases) {
        const FootballPlayer& player = Dressed(c.role, c.index, c.against ? &opponent : nullptr);
        EXPECT_EQ(player.GetNode().name, c.name);
        EXPECT_EQ(Renderer(player).sharedMaterials.at(0), *c.material) << c.name;
        // The index wraps round the list: 5 % 3 picks the third Iranian shirt, and 3 % 2 the
        // second American one.
        const auto& shirts = player.Friendly() ? kit.iranPlayers : kit.usaPlayers;
        EXPECT_EQ(PrintOf(player), shirts[c.index % shirts.size()].lettering) << c.name;
    }
}

TEST_F(FootballTeamKitTest, AnOpponentsOwnShirtsReplaceTheDefaultOnesAndAnEmptyListChangesNothing) {
    opponent.players = {{"Visitor", 3, Lettering(3)}};
    // With a single shirt in the list, index 4 wraps to 0.
    EXPECT_EQ(Dressed(Role::Chaser, 4, &opponent).GetNode().name, "3 Visitor");

    // With no shirts for the side, the name, the materials and the print all stay as spawned, even
    // though the kit still has a material for that side.
    kit.iranPlayers.clear();
    const FootballPlayer& bare = Dressed(Role::Teammate, 1, &opponent);
    EXPECT_EQ(bare.GetNode().name, "Spawned");
    EXPECT_TRUE(Renderer(bare).sharedMaterials.empty());
    EXPECT_FALSE(PrintOf(bare));
}

}  // namespace
