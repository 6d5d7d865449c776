#include "content/zombie/air/zombie_air.h"

#include "content/data/game_data.h"
#include "content/kits/forms.h"
#include "content/kits/models.h"
#include "content/people/person.h"
#include "content/zombie/zombie_effects.h"
#include "drive/galleries/galleries.h"
#include "drive/galleries/stage.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "foundation/prefabs/prefabs_so.h"
#include "modes/shared/environment_variants.h"
#include "modes/zombie/enemy/zombie_bottle.h"
#include "modes/zombie/scenery/zombie_environment.h"

// The dead city's weathers over a bare street, from over the avatar's shoulder; then the mode's effects playing over
// and over in the dusk and in the rain.

namespace {

constexpr const char* roundKey = "Zombie Pistol Round";
constexpr const char* fireKey = "Zombie Molotov Fire";
constexpr StageView overTheShoulder{{0.7f, 2.1f, -3.2f}, {0, 1.3f, 14}, 60};

constexpr float streetLength = 160;
constexpr float roadHalfWidth = 5;
constexpr float sidewalkWidth = 3;

/// The game registers them once it has a zombie scene; the gallery may come first.
PrefabsSO& ZombieTemplates() {
    PrefabsSO& prefabs = Data().prefabs;
    const auto registered = [](const GamePrefab& entry) { return entry.name == fireKey; };
    if (std::ranges::none_of(prefabs.prefabs, registered)) RegisterZombieTemplates(prefabs);
    return prefabs;
}

/// Asphalt with its kerbs, and blocks of houses on either side, until the city's own kit stands in.
Form BareStreet() {
    constexpr Color asphalt = Rgb(0x3c3e44);
    constexpr Color kerb = Rgb(0x8c8a86);
    const float middle = streetLength / 2 - 10;
    Form street = forms::Box({roadHalfWidth * 2, 0.04f, streetLength}).Painted(asphalt).At({0, -0.02f, middle});
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (roadHalfWidth + sidewalkWidth / 2);
        street += forms::Box({sidewalkWidth, 0.16f, streetLength}).Painted(kerb).At({x, 0.08f, middle});
        for (int dash = 0; dash < 30; ++dash) {
            street += forms::Box({0.15f, 0.01f, 2}).Painted(Rgb(0xd8d2c0)).At({0, 0.005f, dash * 5.0f});
        }
        // Houses of faded plaster, each 12 m deep, of uneven width and height.
        const Color plasters[] = {Rgb(0x9a8c7c), Rgb(0x7c848c), Rgb(0xa08870), Rgb(0x8a7e78)};
        float z = -8;
        for (int house = 0; z < streetLength; ++house) {
            const float width = 11 + static_cast<float>((house * 7 + (side > 0 ? 3 : 0)) % 5);
            const float height = 8 + static_cast<float>((house * 5 + (side > 0 ? 2 : 0)) % 4) * 3;
            const float front = roadHalfWidth + sidewalkWidth;
            street += forms::Box({12, height, width - 0.4f})
                          .Painted(plasters[house % 4])
                          .At({side * (front + 6), height / 2, z + width / 2});
            z += width;
        }
    }
    return street;
}

void BuildBareStreet(Node& street) {
    AddMesh(street, MeshOf<BareStreet>());
}

/// The dead, standing about the street as they wait for the player.
void AddStandIns(Node& page) {
    for (const Vec3& where : {Vec3{-1.6f, 0, 9}, Vec3{2, 0, 15}, Vec3{-0.4f, 0, 24}}) {
        AddNormalEnemyModel(page.AddChild("Stand-in", where, Euler(0, 180, 0)));
    }
}

/// The street under one weather, which the page picks by setting the city's counter before the weather chooses.
void BuildWeather(Node& page, int weather) {
    Prefs().SetInt(EnvironmentVariantKey(ZombieEnvironment::weathersCategory), weather);
    page.Instantiate("Street", BuildBareStreet);
    AddStandIns(page);
    Node& avatar = page.AddChild("Avatar");
    AddHeroModel(avatar);
    auto& environment = page.AddChild("Run").Add<ZombieEnvironment>();
    environment.player = avatar;
    AddZombieWeathers(page, environment);
}

/// What flies, and when it is taken away.
struct Flight {
    Handle<Node> node;
    Vec3 from;
    Vec3 to;
    float seconds;
    float arc = 0;  // metres above the straight line, half way
    float elapsed = 0;
};

/// Fires the pistol, throws bottles, bursts one in a hand, keeps a patch of street burning and a figure alight, and
/// shines the laser sight on a wall, over and over.
class EffectsShow final : public Component {
public:
    Handle<Node> muzzle;
    Handle<ParticleSystem> flash;
    ZombieSight sight;
    Vec3 sightTarget;

protected:
    void OnFirstFrame() override { StartRoutine(Perform()); }

    void OnFrame() override {
        const float dt = Time().Delta();
        for (Flight& flight : flights) Fly(flight, dt);
        std::erase_if(flights, [](const Flight& flight) { return !flight.node; });
        ShineSight();
    }

private:
    Routine Perform() {
        for (int beat = 0;; ++beat) {
            Shoot();
            if (beat % 4 == 0) Throw();
            if (beat % 4 == 2) Burst();
            if (beat % 18 == 0) Light();
            co_await Seconds(0.5f);
        }
    }

    void Shoot() {
        flash->Play();
        Node& round = ZombieTemplates().GetPrefab(roundKey).Create(muzzle->Position(), muzzle->Rotation());
        for (const auto& system : round.FindAllInChildren<ParticleSystem>()) {
            system->Clear();
            system->Play();
        }
        flights.push_back({round, muzzle->Position(), muzzle->Position() + muzzle->Forward() * 40.0f, 0.42f});
    }

    void Throw() {
        Node& bottle = GetNode().Instantiate("Bottle", BuildZombieBottle, {-3, 1.6f, 14});
        // With no run to throw it at, a bottle would drop out of the air at once: the page flies it itself.
        bottle.Get<ZombieBottle>().SetEnabled(false);
        flights.push_back({bottle, bottle.Position(), {0.6f, 0.1f, 3}, 1.1f, 2.4f});
    }

    void Burst() {
        const Template& burst = GetNode().GetChild("Bottle Template").Get<ZombieBottle>().heldBurst;
        Node& made = GetNode().Instantiate("Burst", burst, {4, 1.6f, 17});
        made.Get<ParticleSystem>().Play();
        StartRoutine(RemoveLater(made, 3));
    }

    static Routine RemoveLater(Node& node, float seconds) {
        const Handle<Node> held = node;
        co_await Seconds(seconds);
        if (held) held->Destroy();
    }

    void Light() {
        Node& patch = ZombieTemplates().GetPrefab(fireKey).Create({2.6f, 0, 12});
        for (const auto& system : patch.FindAllInChildren<ParticleSystem>()) {
            system->Clear();
            system->Play();
        }
        burning = patch;
        StartRoutine(PutOut(patch));
    }

    static Routine PutOut(Node& patch) {
        const Handle<Node> held = patch;
        co_await Seconds(7);
        if (!held) co_return;
        held->GetChild("Fire").Get<ParticleSystem>().Stop();
        co_await Seconds(1.5f);
        if (held) ZombieTemplates().GetPrefab(fireKey).Destroy(held);
    }

    void Fly(Flight& flight, float dt) {
        flight.elapsed += dt;
        const float t = std::min(flight.elapsed / flight.seconds, 1.0f);
        flight.node->SetPosition(Lerp(flight.from, flight.to, t) + axis::up * (4 * t * (1 - t) * flight.arc));
        if (flight.arc > 0) {
            Node& model = flight.node->GetChild("Model");
            model.SetLocalRotation(Euler(280 * dt, 0, 0) * model.LocalRotation());
        }
        if (t < 1) return;
        if (flight.arc > 0) {
            flight.node->DestroyNow();
        } else {
            for (const auto& system : flight.node->FindAllInChildren<ParticleSystem>()) system->Stop();
            ZombieTemplates().GetPrefab(roundKey).Destroy(flight.node);
        }
        flight.node = {};
    }

    void ShineSight() {
        const Vec3 from = muzzle->Position();
        sight.beam->SetPositions(std::array{from, sightTarget});
        sight.beam->startWidth = 0.012f;
        sight.beam->endWidth = 0.003f;
        sight.beam->startColor = {1, 0, 0, 0.55f};
        sight.beam->endColor = {1, 0, 0, 0.55f * (1 - Distance(from, sightTarget) / 35)};
        sight.dot->SetActive(true);
        sight.dot->SetPose(sightTarget + Vec3{0, 0, -0.007f}, LookRotation(-axis::forward));
        sight.dot->SetLocalScale(0.065f);
    }

    std::vector<Flight> flights;
    Handle<Node> burning;
};

void BuildEffects(Node& page, int weather) {
    BuildWeather(page, weather);
    // Aim at the wall of a car parked across the street.
    const Vec3 wall{0.8f, 1.2f, 20};
    AddMesh(page.AddChild("Car", wall + Vec3{0, -0.45f, 0.95f}),
            ToMesh(forms::BevelledBox({4.6f, 1.5f, 1.85f}, 0.2f).Painted(Rgb(0x6a2e2e))));
    Node& burner = page.AddChild("Burning", {-1.2f, 0, 15}, Euler(0, 160, 0));
    AddNormalEnemyModel(burner);
    burner.Instantiate("Burn", BuildZombieBurnEffect);

    Node& avatar = page.GetChild("Avatar");
    Node& muzzle = avatar.AddChild("Muzzle", {0.35f, 1.45f, 0.6f});
    auto& show = page.AddChild("Show").Add<EffectsShow>();
    show.muzzle = muzzle;
    show.flash = AddZombieMuzzleFlash(muzzle);
    show.sight = AddZombieSight(page);
    show.sightTarget = wall;
    // The burst comes with the bottle that a round breaks in a thrower's hand.
    Node& bottle = show.GetNode().Instantiate("Bottle Template", BuildZombieBottle);
    bottle.SetActive(false);
}

}  // namespace

void BuildZombieAirGallery(Node& scene) {
    std::vector<StagePage> pages;
    for (int weather = 0; weather < std::ssize(ZombieWeathers()); ++weather) {
        pages.push_back({overTheShoulder, [weather](Node& page) { BuildWeather(page, weather); }});
    }
    for (const int weather : {0, 1}) {
        pages.push_back({overTheShoulder, [weather](Node& page) { BuildEffects(page, weather); }});
    }
    AddStage(scene, std::move(pages));
}
