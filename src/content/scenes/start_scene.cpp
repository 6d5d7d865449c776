/*
 * Builds the first scene as child nodes that carry the bootstrap and the services, followed by the
 * loading overlay, the save notice and the start page. The bootstrap is pointed at the entities of
 * the shared game data.
 */
#include "content/scenes/start_scene.h"

#include "content/data/game_data.h"
#include "content/data/publishing.h"
#include "content/screens/loading_overlay.h"
#include "content/screens/save_notice.h"
#include "content/screens/start_page.h"
#include "foundation/ads/ad_manager.h"
#include "foundation/save/start_public_variable.h"
#include "frontend/notifications/notification_manager.h"

void BuildStartScene(Node& scene) {
    auto& bootstrap = scene.AddChild("Bootstrap").Add<EntityManager>();
    bootstrap.entities = &Data().entities;
    bootstrap.order = -1000;  // everything else reads what it loads

    scene.AddChild("Play Counters").Add<StartPublicVariable>();
    scene.AddChild("Notifications").Add<NotificationManager>();

    // The key and the zones are constants of the publishing data, so a change of ad account is
    // made there.
    auto& ads = scene.AddChild("Ads").Add<AdManager>();
    ads.appKey = publishing::adAppKey;
    ads.interstitialZoneId = publishing::interstitialZoneId;
    ads.rewardedZoneId = publishing::rewardedZoneId;

    AddLoadingOverlay(scene);
    AddSaveNotice(scene);
    AddStartPage(scene);
}
