/*
 * These tests build small scenes in code, run them frame by frame, and check how scene variants,
 * tier-scaled particles and the fog banks beside the tank's lanes behave. The variant tests replay
 * one scene and follow a counter in the preferences from play to play, so what one play stores
 * decides what the next shows. The particle and fog tests share a graphics tier that a
 * GraphicManager in the world points at, and changing its value drives the scaling. The fog tests
 * read the built banks through the fog's own list, where the index fixes side and band. Expected
 * numbers derive from the templates set up in the fixtures, so changing a fixture value shifts the
 * assertions with it.
 */
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/storage/preferences.h"
#include "foundation/audio/environment_sound_system.h"
#include "foundation/graphics/graphic_manager.h"
#include "foundation/variables/variable_so.h"
#include "modes/shared/environment_variants.h"
#include "modes/tank/scenery/tank_environment.h"
#include "modes/tank/scenery/tank_outside_fog.h"
#include "modes/tank/scenery/tank_quality_particles.h"
#include "modes/tank/tank_test.h"

namespace Tulvarin::TankMode::Testing {
namespace {

using testing::ElementsAre;

/// The graphics tier as the player sets it.
struct WithGraphicsTier {
    // Starts at 2, the tier at which the templates' own counts apply unscaled. The fixtures list
    // this struct as their first base, so the tier is constructed before the world and destroyed
    // after it, and the pointer handed to the GraphicManager stays valid for the world's whole
    // life.
    IntSO tier{"Graphics", 2, 0, 2};
};

/// A scene of three variants with a counter of their own, which is loaded anew for each play.
class EnvironmentTest : public WorldTest {
protected:
    /// Loads the scene "Road" with variants named after `names` (an empty name leaves that entry unset) and returns
    /// the active ones' names, and what `Select` returned.
    std::pair<std::vector<std::string>, int> Play(const std::vector<std::string>& names, bool random = false) {
        // Neither an index nor the -1 that Select gives for a list without entries, so a loader
        // that never ran shows up as -2.
        int chosen = -2;
        LoadScene(
            [&](Node& scene) {
                std::vector<Handle<Node>> objects;
                for (const std::string& name : names) {
                    Node* found = name.empty() ? nullptr : scene.FindChild(name);
                    // A name met before reuses its node, so a repeated name puts the same node
                    // into the list twice instead of making a twin.
                    if (!name.empty() && !found) found = &scene.AddChild(name);
                    objects.emplace_back(found);
                }
                chosen = TankEnvironment::Select(objects, random, TankEnvironment::weathersCategory);
            },
            "Road");
        std::vector<std::string> shown;
        // The variants are direct children of the scene root and nothing else is added there, so
        // the active children are exactly the variants left showing.
        for (Node* child : world.SceneRoot().Children()) {
            if (child->IsActiveSelf()) shown.push_back(child->name);
        }
        return {shown, chosen};
    }

    // Gives -1 when the key is absent, which tells "nothing stored" apart from a stored 0.
    int Stored() const { return Prefs().GetInt("TankEnvironment.Road.Weathers", -1); }
};

TEST_F(EnvironmentTest, InTurnEachPlayShowsTheNextVariantAndStoresTheOneAfter) {
    const std::vector<std::string> weathers{"Clear", "Sand", "Ash"};
    // Comparing the whole list of active names also proves that the other two variants were
    // hidden.
    EXPECT_EQ(Play(weathers), std::pair(std::vector<std::string>{"Clear"}, 0));
    EXPECT_EQ(Stored(), 1);
    EXPECT_EQ(Play(weathers).second, 1);
    EXPECT_EQ(Play(weathers).second, 2);
    // After index 2 of three the stored value wraps to 0 and not to 3, so the next play starts
    // over with "Clear".
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(Play(weathers).first, std::vector<std::string>{"Clear"});
    // The counter was saved at once, and the lights of the same scene keep their own.
    EXPECT_FALSE(Prefs().HasUnsavedChanges());
    EXPECT_FALSE(Prefs().HasKey("TankEnvironment.Road.Lights"));
}

TEST_F(EnvironmentTest, AStoredCountOfAnotherLengthOrSignStillNamesAVariant) {
    const std::vector<std::string> weathers{"Clear", "Sand", "Ash"};
    // The sign is dropped before the remainder is taken: 5 and -5 both give 5 % 3 = 2, and the
    // next is 0; -1 gives 1, and the next is 2. A remainder wrapped upwards would give 1 for -5
    // and 2 for -1, so these rows tell the two apart.
    for (const auto& [stored, shown, next] : {std::tuple{5, 2, 0}, {-5, 2, 0}, {-1, 1, 2}}) {
        Prefs().SetInt("TankEnvironment.Road.Weathers", stored);
        EXPECT_EQ(Play(weathers).second, shown) << stored;
        EXPECT_EQ(Stored(), next) << stored;
    }
}

TEST_F(EnvironmentTest, AnEntryListedTwiceCountsOnceAndAnswersWithItsFirstPlace) {
    // Two distinct nodes remain, at places 0 and 2. The turn runs over those two, while the answer
    // is a place in the full list: 0, then 2 for "B", then 0 again. Counting the unset or the
    // repeated entry would put an extra play between them.
    const std::vector<std::string> weathers{"A", "", "B", "A"};
    EXPECT_EQ(Play(weathers).second, 0);
    EXPECT_EQ(Play(weathers), std::pair(std::vector<std::string>{"B"}, 2));
    EXPECT_EQ(Play(weathers).second, 0);
}

TEST_F(EnvironmentTest, AListWithNothingInItHidesAndStoresNothing) {
    LoadScene([](Node& scene) { scene.AddChild("Rig"); }, "Road");
    // Two unset entries, not a list of length zero: the list counts as empty because no entry
    // holds a node.
    const std::vector<Handle<Node>> empty{nullptr, nullptr};
    EXPECT_EQ(TankEnvironment::Select(empty, false, TankEnvironment::weathersCategory), -1);
    EXPECT_TRUE(world.SceneRoot().GetChild("Rig").IsActiveSelf());
    EXPECT_EQ(Stored(), -1);
}

TEST_F(EnvironmentTest, AtRandomExactlyOneVariantShowsAndNothingIsStored) {
    const auto [shown, chosen] = Play({"Clear", "Sand", "Ash"}, /*random=*/true);
    ASSERT_EQ(shown.size(), 1u);
    // Ties the returned index to the name that shows, since the pick itself can't be predicted.
    EXPECT_EQ(shown[0], (std::vector<std::string>{"Clear", "Sand", "Ash"}[chosen]));
    EXPECT_EQ(Stored(), -1);
}

/// The tank with a light rig and three weathers, the second of which has no loop.
class TankEnvironmentTest : public TankTest {
protected:
    TankEnvironmentTest() {
        Node& scene = world.SceneRoot();
        Node& lights = scene.AddChild("Lights");
        for (const char* name : {"Morning", "Night"}) lights.AddChild(name);
        Node& weathers = scene.AddChild("Weathers", {0, 0, 30});
        for (const char* name : {"Clear", "Silent", "Sand"}) weathers.AddChild(name);
        Node& ambience = scene.AddChild("Ambience");
        auto& sounds = ambience.Add<EnvironmentSoundSystem>([&](EnvironmentSoundSystem& system) {
            system.weatherAS = ambience.Add<AudioSource>();
            // The ambience brings a clip of its own, so a weather without a loop has something to
            // silence; with no clip here, a null loop would prove nothing.
            system.weatherACs = {&ownWind};
        });
        environment = manager->GetNode().Add<TankEnvironment>([&](TankEnvironment& e) {
            e.lightsRoot = lights;
            e.weathersRoot = weathers;
            e.randomLights = e.randomWeathers = false;
            e.environmentSoundSystem = sounds;
            // Runs after the roots are set, because it reads their children, and before the clips
            // are assigned, because weatherSounds is indexed by weather and needs its three
            // entries by then. Entry 1, "Silent", is left without a clip.
            e.CollectChildren();
            e.weatherSounds[0] = &calm;
            e.weatherSounds[2] = &gusty;
        });
    }

    const AudioClip* Loop() const { return environment->environmentSoundSystem->weatherAS->clip; }

    static AudioClip Silence(const char* name) { return {name, 100, std::vector<std::int16_t>(100)}; }

    AudioClip ownWind = Silence("own wind");
    AudioClip calm = Silence("calm");
    AudioClip gusty = Silence("gusty");
    Handle<TankEnvironment> environment;
};

TEST_F(TankEnvironmentTest, ShowsOneLightAndOneWeatherWithItsLoopWhichTravelsWithTheTankEvenInAPause) {
    Play();
    EXPECT_EQ(environment->weatherSounds.size(), 3u);
    EXPECT_TRUE(environment->lights[0]->IsActiveSelf());
    EXPECT_FALSE(environment->lights[1]->IsActiveSelf());
    EXPECT_TRUE(environment->weathers[0]->IsActiveSelf());
    EXPECT_FALSE(environment->weathers[1]->IsActiveSelf());
    EXPECT_EQ(Loop(), &calm);
    EXPECT_TRUE(environment->environmentSoundSystem->weatherAS->IsPlaying());

    RunFor(2);
    const Node& weathers = *environment->weathersRoot;
    // Makes sure the tank has really moved; otherwise the weathers would match simply by standing
    // at their starting offset of 30 m.
    EXPECT_GT(TankNode().Position().z, 10);
    EXPECT_THAT(weathers.Position(), IsNear(TankNode().Position() + Vec3{0, 0, 30}, 1e-3f));
    // With the time scale at 0 the tank doesn't drive, so it is moved by hand. The weathers must
    // catch up within one frame, which they could not do if following depended on scaled time.
    Time().scale = 0;
    TankNode().SetPosition(TankNode().Position() + Vec3{3, 0, 5});
    RunFrames(1);
    EXPECT_THAT(weathers.Position(), IsNear(TankNode().Position() + Vec3{0, 0, 30}, 1e-3f));
}

TEST_F(TankEnvironmentTest, AWeatherWithoutALoopSilencesTheAmbiencesOwn) {
    // Set before Play, as the stored count decides which weather is shown: 1 picks "Silent".
    Prefs().SetInt(EnvironmentVariantKey(TankEnvironment::weathersCategory), 1);
    Play();
    EXPECT_TRUE(environment->weathers[1]->IsActiveSelf());
    EXPECT_EQ(Loop(), nullptr);
}

/// Particle systems whose counts, rates and colours the graphics tier scales.
class QualityParticlesTest : protected WithGraphicsTier, public WorldTest {
protected:
    QualityParticlesTest() {
        SpawnWith<GraphicManager>([&](GraphicManager& graphics) { graphics.graphicSO = &tier; });
        RunFrames(1);
    }

    // Builds an outer system with a constant colour and an inner one with a two-colour mode, so
    // one effect covers both opacity cases. `startInactive` switches off only the inner node; the
    // outer node and its scaler stay active.
    TankQualityParticles& AddEffect(bool startInactive = false) {
        Node& effect = Spawn([&](Node& node) {
            node.Add<ParticleSystem>([](ParticleSystem& p) {
                p.maxParticles = 10;
                p.emission.rate = 20;
                p.emission.ratePerMetre = 2;
                p.startColor = Rgb(0xffffff).WithAlpha(0.8f);
            });
            Node& inner = node.AddChild("Inner");
            inner.Add<ParticleSystem>([](ParticleSystem& p) {
                p.maxParticles = 2;
                p.startColorMode = StartColorMode::BetweenTwo;
                p.startColor = Rgb(0xffffff).WithAlpha(0.8f);
            });
            inner.SetActive(!startInactive);
            node.Add<TankQualityParticles>([](TankQualityParticles& q) { q.lowQualityOpacity = 0.5f; });
        });
        return effect.Get<TankQualityParticles>();
    }

    static std::vector<int> Limits(const TankQualityParticles& quality) {
        std::vector<int> limits;
        // The search takes in the node itself and inactive children, outer system first, so the
        // limits read {outer, inner}.
        for (const auto& system : quality.GetNode().FindAllInChildren<ParticleSystem>()) {
            limits.push_back(system->maxParticles);
        }
        return limits;
    }
};

TEST_F(QualityParticlesTest, EachTierScalesTheTemplatesCountsRatesAndConstantOpacityWithoutCompounding) {
    TankQualityParticles& effect = AddEffect(/*startInactive=*/true);
    const ParticleSystem& outer = effect.GetNode().Get<ParticleSystem>();
    const ParticleSystem& inner = effect.GetNode().GetChild("Inner").Get<ParticleSystem>();
    EXPECT_THAT(Limits(effect), ElementsAre(10, 2));

    // Tier 0 scales by 0.35: the rate goes from 20 to 7, the rate per metre from 2 to 0.7, and the
    // limits from 10 and 2 to 3.5 and 0.7. The inner system is scaled although its node is
    // inactive. No frame is run, so the change has to act within SetValue.
    tier.SetValue(0);
    // 3.5 rounds to even, and 0.7 to at least one.
    EXPECT_THAT(Limits(effect), ElementsAre(4, 1));
    EXPECT_FLOAT_EQ(outer.emission.rate, 7);
    EXPECT_FLOAT_EQ(outer.emission.ratePerMetre, 0.7f);
    EXPECT_FLOAT_EQ(outer.startColor.a, 0.4f);
    EXPECT_FLOAT_EQ(inner.startColor.a, 0.8f);  // not a constant colour

    tier.SetValue(1);
    // Tier 1 scales by 0.65: 10 gives 6.5, which rounds to the even 6, and 2 gives 1.3, hence 1.
    // Working from the already reduced 4 would give 3 instead. The low-quality opacity no longer
    // applies, so alpha is back at 0.8.
    EXPECT_THAT(Limits(effect), ElementsAre(6, 1));
    EXPECT_FLOAT_EQ(outer.emission.rate, 13);
    EXPECT_FLOAT_EQ(outer.startColor.a, 0.8f);

    tier.SetValue(0);
    tier.SetValue(2);
    EXPECT_THAT(Limits(effect), ElementsAre(10, 2));
    EXPECT_FLOAT_EQ(outer.emission.rate, 20);
    EXPECT_FLOAT_EQ(outer.emission.ratePerMetre, 2);
}

TEST_F(QualityParticlesTest, ADisabledScalerIgnoresTheTierUntilItIsEnabledAgain) {
    TankQualityParticles& effect = AddEffect();
    effect.SetEnabled(false);
    tier.SetValue(0);
    EXPECT_THAT(Limits(effect), ElementsAre(10, 2));
    // Enabling reads the current tier, so a change made while the scaler was off is caught up with
    // and not lost.
    effect.SetEnabled(true);
    EXPECT_THAT(Limits(effect), ElementsAre(4, 1));
}

/// The tank on its three lanes, 4 m apart, with its fog, banks of which are built by two templates.
class OutsideFogTest : protected WithGraphicsTier, public TankTest {
protected:
    OutsideFogTest() {
        SpawnWith<GraphicManager>([&](GraphicManager& graphics) { graphics.graphicSO = &tier; });
        fog = SpawnWith<TankOutsideFog>([&](TankOutsideFog& f) {
            f.thinFog.prefab = &thinTemplate;
            f.denseFog.prefab = &denseTemplate;
            // Keeps the banks at a fixed length of 180 m, on which the box sizes and particle
            // limits below rest.
            f.extendLengthToCamera = false;
        });
    }

    static void BuildBank(Node& node, Between size) {
        node.Add<ParticleSystem>([&](ParticleSystem& p) {
            p.emission.loop = true;
            p.lifetime = {4, 6};
            p.look.size = size;
            p.startColor = Rgb(0xeeeeee);
            // Gravity and vertical noise are set so that the fog has something to override: its
            // banks must end with gravity 0 and no noise along y.
            p.motion.gravity = 3;
            p.motion.noise.strength = {1, 1, 1};
        });
        node.Add<TankQualityParticles>();
    }

    // Order of the banks: 0 left thin, 1 left dense, 2 right thin, 3 right dense. The reference is
    // into the current bank and must be fetched again after a rebuild.
    ParticleSystem& Bank(int index) const { return *fog->banks[index].ps; }

    Template thinTemplate = [](Node& node) { BuildBank(node, {1, 2}); };
    Template denseTemplate = [](Node& node) { BuildBank(node, {4, 8}); };
    Template otherTemplate = [](Node& node) { BuildBank(node, {4, 6}); };
    Handle<TankOutsideFog> fog;
};

TEST_F(OutsideFogTest, FourBanksLineTheOuterLanesAlongTheTankAndStandFullAtOnce) {
    Play();
    RunFor(1);
    const float distance = manager->motor->Distance();
    ASSERT_GT(distance, 5);
    const std::array names{"Left Thin Fog", "Left Dense Fog", "Right Thin Fog", "Right Dense Fog"};
    // Lane strips 3.4 m wide about the outer lanes at ±4 m; the thin band 1 m beyond, the dense one 6 m.
    const std::array sides{-4 - 1.7f - 1, -4 - 1.7f - 6, 4 + 1.7f + 1, 4 + 1.7f + 6};
    for (int i = 0; i < 4; ++i) {
        const Node& bank = *fog->banks[i].go;
        EXPECT_EQ(bank.name, names[i]);
        EXPECT_THAT(bank.Position(), IsNear(Vec3{sides[i], 0.35f, distance}, 1e-3f)) << names[i];
        // The fog applies the tier to its banks itself; with the template's own scaler also
        // running, tier 0 would count twice.
        EXPECT_FALSE(bank.FindInChildren<TankQualityParticles>()->IsEnabled());
    }
    const ParticleSystem& dense = Bank(3);
    // The box starts at the bank's inner edge and grows outwards, so its centre lies half the 75 m
    // width to the side, and half the 4 m height up. Left banks mirror this with a negative x.
    EXPECT_THAT(dense.emission.boxCenter, IsNear(Vec3{37.5f, 2, 0}, 1e-4f));
    // The length is shortened by the largest particle size, 8 here, so that particles centred at
    // the box's ends don't reach past the 180 m.
    EXPECT_THAT(dense.emission.boxSize, IsNear(Vec3{75, 4, 180 - 8}, 1e-4f));
    EXPECT_THAT(Bank(0).emission.boxCenter, IsNear(Vec3{-2.5f, 1, 0}, 1e-4f));
    EXPECT_FLOAT_EQ(dense.startColor.a, 0.32f);
    EXPECT_EQ(dense.look.facing, ParticleFacing::Camera);
    EXPECT_EQ(dense.motion.gravity, 0);
    EXPECT_EQ(dense.motion.noise.strength, (Vec3{1, 0, 1}));
    // Run ahead by the longest lifetime, the dense bank holds what 6 s of its 20 a second leave alive.
    EXPECT_GT(dense.Particles().size(), 60u);
}

TEST_F(OutsideFogTest, TheTiersScaleTheBandsAndABankThatHasNotChangedKeepsItsParticles) {
    Play();
    const ParticleSystem& thin = Bank(0);
    const ParticleSystem& dense = Bank(1);
    // The thin band is 5 m wide against a reference of 6.
    EXPECT_EQ(thin.maxParticles, 50);
    EXPECT_NEAR(thin.emission.rate, 4 * 5 / 6.0f, 1e-5f);
    EXPECT_EQ(dense.maxParticles, 480);

    // Marks one particle with a size the templates never give. Restarting or rebuilding the bank
    // would lose the mark.
    Bank(1).Particles()[0].size = 99;
    RunFrames(3);
    EXPECT_EQ(Bank(1).Particles()[0].size, 99);

    for (const auto& [quality, limit, rate, alpha] :
         {std::tuple{0, 168, 7.0f, 0.32f * 0.8f}, {1, 312, 13.0f, 0.32f * 0.9f}}) {
        tier.SetValue(quality);
        // Unlike the particle scaler, the fog is given a frame to take up the new tier. Limit and
        // rate use the same 0.35 and 0.65 (480 gives 168 and 312), but opacity drops far less, to
        // 0.8 and 0.9.
        RunFrames(1);
        EXPECT_EQ(dense.maxParticles, limit) << quality;
        EXPECT_FLOAT_EQ(dense.emission.rate, rate) << quality;
        EXPECT_FLOAT_EQ(dense.startColor.a, alpha) << quality;
        EXPECT_LE(static_cast<int>(dense.Particles().size()), limit);
    }
}

TEST_F(OutsideFogTest, ADensityReferenceLengthKeepsALongerBankAsThick) {
    // The bank is 180 m long, twice this reference, so limit and rate double to 960 and 40. The
    // setting belongs to one band: the thin bank's rate stays as it was.
    fog->denseFog.densityReferenceLength = 90;
    Play();
    EXPECT_EQ(Bank(1).maxParticles, 960);
    EXPECT_FLOAT_EQ(Bank(1).emission.rate, 40);
    EXPECT_FLOAT_EQ(Bank(0).emission.rate, 4 * 5 / 6.0f);
}

TEST_F(OutsideFogTest, ABandSwitchedOffHidesItsBanksAndAnotherTemplateRebuildsThem) {
    Play();
    const Handle<Node> left = fog->banks[0].go;
    fog->thinFog.enabled = false;
    RunFrames(1);
    EXPECT_FALSE(left->IsActiveSelf());
    EXPECT_TRUE(fog->banks[1].go->IsActiveSelf());

    fog->thinFog.enabled = true;
    RunFrames(1);
    // Switching a band off only hides its nodes; the same node returns, and it comes back already
    // filled with particles.
    EXPECT_EQ(fog->banks[0].go, left);
    EXPECT_TRUE(left->IsActiveSelf());
    EXPECT_FALSE(Bank(0).Particles().empty());

    fog->denseFog.prefab = &otherTemplate;
    RunFrames(2);
    const Handle<Node> remade = fog->banks[1].go;
    EXPECT_NE(remade, Handle<Node>{});
    EXPECT_EQ(remade->name, "Left Dense Fog");
    EXPECT_EQ(fog->banks[1].prefab, &otherTemplate);
    EXPECT_EQ(world.FindAll<TankOutsideFog>().size(), 1u);
    int denseBanks = 0;
    // Banks are direct children of the scene root, not of the fog's node. Finding exactly one
    // proves that the old bank was removed when its template was replaced.
    for (Node* child : world.SceneRoot().Children()) denseBanks += child->name == "Left Dense Fog";
    EXPECT_EQ(denseBanks, 1);
}

TEST_F(OutsideFogTest, TheBanksReachOverAllThatTheCameraSeesInWholeStepsAndGoWithTheFog) {
    Node& holder = world.CreateNode("Camera", {0, 26, -18});
    holder.SetRotation(LookRotation(Vec3{0, 0, 9} - holder.Position()));
    manager->aim->viewCamera = holder.Add<Camera>([](Camera& c) { c.fieldOfView = 60; });
    fog->extendLengthToCamera = true;
    // Lowered so that the length measured below comes from the camera's view and not from the
    // minimum.
    fog->minimumLength = 20;
    Play();
    // Adds back the thin template's largest particle size, 2, by which the box is shorter than the
    // bank.
    const float length = Bank(0).emission.boxSize.z + 2;
    EXPECT_EQ(std::fmod(length, TankOutsideFog::lengthStep), 0) << length;
    // From about 10 m behind the tank to past 100 m ahead, with 12 m beyond each end.
    EXPECT_GE(length, 120);
    EXPECT_LE(length, 160);

    // Looking above the horizon, the camera sees as far as it draws.
    holder.SetRotation(LookRotation(Vec3{0, 0.2f, 1}));
    RunFrames(1);
    EXPECT_GT(Bank(0).emission.boxSize.z, 360);

    const Handle<Node> bank = fog->banks[0].go;
    // As the banks aren't children of the fog's node, destroying that node doesn't take them along
    // by itself; the fog has to remove them.
    fog->GetNode().Destroy();
    RunFrames(1);
    EXPECT_FALSE(bank);
}

TEST(DistanceToGroundTest, ARayThatNeverMeetsTheGroundAheadReachesTheFarClip) {
    // The distance runs along the ray, not over the ground: at 45 degrees down from 26 m it is 26
    // * sqrt(2), about 36.8.
    const float down = DistanceToGround({{0, 26, 0}, Normalized(Vec3{0, -1, 1})}, 0, 400);
    EXPECT_NEAR(down, 26 * std::sqrt(2.0f), 1e-3f);
    EXPECT_EQ(DistanceToGround({{0, 26, 0}, axis::forward}, 0, 400), 400);
    // The line of an upward ray crosses the ground only behind its origin, which must not come out
    // as a negative distance.
    EXPECT_EQ(DistanceToGround({{0, 26, 0}, axis::up}, 0, 400), 400);
    // The ground lies 26 m below, but the result is capped at the far clip of 10.
    EXPECT_EQ(DistanceToGround({{0, 26, 0}, -axis::up}, 0, 10), 10);
}

}  // namespace
}  // namespace Tulvarin::TankMode::Testing
