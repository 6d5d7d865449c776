/*
 * Shows the props of the fortress mode: first all together in a grid, then an attack sector and a
 * stocked bottle range from the player's view, then each prop alone. Exhibits is the one list
 * behind both the grid and the single pages, so a kind added to the fortress or scenery tables
 * appears in both. The stage runs a page's builder when it turns to that page.
 */
#include "content/fortress/hero.h"
#include "content/fortress/models/attack_sectors.h"
#include "content/fortress/models/bottle_model.h"
#include "content/fortress/models/bottle_range.h"
#include "content/fortress/models/fortresses.h"
#include "content/fortress/models/hero_nest.h"
#include "content/models/ground.h"
#include "content/models/ordnance.h"
#include "content/models/scenery.h"
#include "drive/galleries/galleries.h"
#include "drive/galleries/stage.h"

namespace {

void BuildSmallThings(Node& shelf) {
    shelf.Instantiate("Barrel", BuildBarrelModel, {-2, 0, 0});
    shelf.Instantiate("Missile", BuildMissileModel, {1.4f, 0.8f, 1.5f}, Euler(0, 90, 0));
    shelf.Instantiate("Hero Bullet", BuildHeroBulletModel, {2.4f, 0.5f, -0.6f}, Euler(0, 90, 0));
    shelf.Instantiate("Enemy Bullet", BuildEnemyBulletModel, {2.4f, 0.5f, -1.4f}, Euler(0, 90, 0));
    shelf.Instantiate("Bottle", BuildBottleModel, {-0.8f, 0, -1});

    // The builder is called directly here because its returned parts are needed to swap the whole
    // bottle for its shards.
    const BottleParts broken = BuildBottleModel(shelf.AddChild("Broken Bottle", {0.4f, 0, -1}));
    broken.whole->SetActive(false);
    for (const Handle<Node>& shard : broken.shards) {
        shard->SetActive(true);
        // Shards move away from the bottle's own origin, more sideways than up: one at (0.1, 0.2,
        // 0) goes to (0.25, 0.26, 0).
        shard->SetLocalPosition(shard->LocalPosition() * Vec3{2.5f, 1.3f, 2.5f});
    }
}

struct Exhibit {
    const char* name;
    Template build;
};

std::vector<Exhibit> Exhibits() {
    std::vector<Exhibit> all{
        {"Small Things", BuildSmallThings}, {"Hero Nest", BuildHeroNest}, {"End Fortress", BuildEndFortressModel}};
    for (const FortressKind& kind : FortressKinds()) all.push_back({kind.name, kind.build});
    for (const SceneryKind& kind : SceneryKinds()) all.push_back({kind.name, kind.build});
    return all;
}

void BuildOverview(Node& page) {
    constexpr int columns = 3;
    constexpr float spacing = 8.5f;
    for (int i = 0; const auto& [name, build] : Exhibits()) {
        // The row is taken before `i` moves on in the next line. Exhibit 4 falls in row 1, column
        // 1, and stands at (0, 0, -8.5).
        const int row = i / columns;
        page.Instantiate(name, build, Vec3(i++ % columns - 1, 0, row - 2) * spacing);
    }
}

void BuildSector(Node& page) {
    page.Instantiate("Hero Nest", BuildHeroNest);
    AddAttackSector(page, 60);
}

void BuildStockedRange(Node& page) {
    for (const Handle<Node>& stand : BuildBottleRange(page)) stand->Instantiate("Bottle", BuildBottleModel);
}

}  // namespace

void BuildPropsGallery(Node& scene) {
    constexpr StageView fromAbove{{0, 34, -42}, {0, 0, -4}};
    constexpr StageView closeUp{{1.5f, 7, -7.5f}, axis::up};

    std::vector<StagePage> pages{{fromAbove, BuildOverview},
                                 {StageView::Behind(views::fortress), BuildSector},
                                 {StageView::Behind(views::bottles), BuildStockedRange}};
    // These pages follow the three fixed ones, in the order of the grid.
    for (const Exhibit& exhibit : Exhibits()) pages.push_back({closeUp, exhibit.build});
    scene.Instantiate("Ground", BuildSweptGround);
    AddStage(scene, std::move(pages));
}
