/*
 * Picks a shirt list and a kit material by the player's side, then puts the material and the
 * shirt's lettering on its skinned renderer and names its node after the same shirt.
 */
#include "modes/football/body/football_team_kit.h"

#include "engine/render/mesh_renderer.h"
#include "modes/football/body/football_player.h"
#include "modes/football/match/football_opponent_so.h"

void FootballTeamKit::Apply(FootballPlayer& player, int index, const FootballOpponentSO* opponent) const {
    const bool friendly = player.Friendly();
    const bool ownShirts = opponent && !opponent->players.empty();
    // An opponent without a player list borrows the usaPlayers shirts, though it still wears its
    // own kit material below.
    const std::vector<Shirt>& shirts = friendly ? iranPlayers : ownShirts ? opponent->players : usaPlayers;
    if (shirts.empty()) return;
    const int count = static_cast<int>(shirts.size());
    // Wraps an index into the list, a negative one too: with 11 shirts, 11 gives 0 and -1 gives
    // 10.
    const Shirt& shirt = shirts[static_cast<std::size_t>((index % count + count) % count)];

    if (const Handle<SkinnedMeshRenderer> renderer = player.GetNode().FindInChildren<SkinnedMeshRenderer>()) {
        const bool keeper = player.Goalkeeper();
        std::shared_ptr<Material> material;
        if (friendly) {
            material = keeper ? iranKeeper : iran;
        } else if (opponent) {
            material = keeper ? opponent->goalkeeperKit : opponent->outfieldKit;
        } else {
            material = keeper ? usaKeeper : usa;
        }
        if (renderer->sharedMaterials.empty()) renderer->sharedMaterials.resize(1);
        renderer->sharedMaterials[0] = std::move(material);
        // The material stays shared; only the lettering differs from one player to the next.
        renderer->overrides.SetTexture(Print, shirt.lettering);
    }
    player.GetNode().name = std::to_string(shirt.number) + " " + shirt.player;
}
