/*
 * Builds footballers from their templates and measures them: the bones and states they carry,
 * where toes and hands are at given moments of a clip, how long each action lasts, and how the
 * kits and shirt lettering lie on the body. Most tests pose a player directly through the animator
 * and read bone positions, without running the game. The stride test instead moves the player
 * frame by frame, and the last test draws him and counts pixels. The kits are filled in when the
 * first footballer is built, so the test of that reads them before it spawns anyone.
 */
#include "content/football/models/footballer.h"

#include <set>

#include "content/data/game_data.h"
#include "content/football/models/football_kits.h"
#include "content/football/models/footballer_body.h"
#include "content/football/models/footballer_clips.h"
#include "content/models/light_rigs.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/drawing_test.h"

namespace {

using Role = FootballPlayer::Role;

constexpr Role allRoles[] = {Role::Teammate, Role::Keeper,      Role::Stationary,
                             Role::Chaser,   Role::Anticipator, Role::EnemyKeeper};
constexpr const char* requiredBones[] = {"Hips",        "Spine1",       "Spine2",   "Neck",         "Head",
                                         "HeadTop_End", "LeftUpLeg",    "LeftLeg",  "LeftFoot",     "LeftToeBase",
                                         "LeftArm",     "LeftForeArm",  "LeftHand", "RightUpLeg",   "RightLeg",
                                         "RightFoot",   "RightToeBase", "RightArm", "RightForeArm", "RightHand"};

class FootballerTest : public WorldTest {
protected:
    // Spawns a new player on every call, so a test that needs the same one twice has to keep the
    // reference.
    FootballPlayer& Footballer(Role role) { return Spawn(FootballerTemplate(role)).Get<FootballPlayer>(); }

    /// Poses the player at `time` seconds into a state, at rest at the origin.
    static void PoseAt(FootballPlayer& player, const char* state, float time) {
        player.animator->Play(state, time);
        // The step of zero applies the pose at once, so the bones can be read without running a
        // frame.
        player.animator->Evaluate(0);
    }

    static Node& Bone(const FootballPlayer& player, std::string_view name) {
        return player.animator->GetNode().GetChild(name);
    }

    /// How far a point lies across the ground from the hips, which the player keeps over his own position.
    static float FromHips(const FootballPlayer& player, Vec3 point) {
        // Height is dropped, so a raised foot straight under the hips counts as 0 away.
        return Length(Flattened(point - player.hips->Position()));
    }
};

TEST_F(FootballerTest, EveryRoleHasTheBonesTheStatesAndTheNodesThatTheRulesLookFor) {
    for (const Role role : allRoles) {
        FootballPlayer& player = Footballer(role);
        Node& root = player.GetNode();
        EXPECT_EQ(player.role, role);
        // Asserted rather than expected, because both are dereferenced in the lines below.
        ASSERT_TRUE(player.animator && player.visualRoot);
        EXPECT_EQ(player.visualRoot->Parent(), &root);
        EXPECT_TRUE(player.animator->GetNode().IsWithin(*player.visualRoot));
        const Node* marker = root.FindChild("Team marker");
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->Parent(), &root);
        EXPECT_TRUE(marker->Find<MeshRenderer>());

        for (const char* name : requiredBones) EXPECT_NE(player.animator->GetNode().FindChild(name), nullptr) << name;
        EXPECT_EQ(&*player.hips, &Bone(player, "Hips"));
        EXPECT_EQ(&*player.rightHand, &Bone(player, "RightHand"));
        EXPECT_EQ(&*player.leftHand, &Bone(player, "LeftHand"));
        EXPECT_EQ(&*player.kickingToe, &Bone(player, "RightToeBase"));
        // An outfielder's head ends between 1.75 and 1.85 m; the goalkeepers are left out of this
        // check.
        if (!player.Goalkeeper()) EXPECT_NEAR(Bone(player, "HeadTop_End").Position().y, 1.8f, 0.05f);

        const auto skins = root.FindAllInChildren<SkinnedMeshRenderer>();
        // One skin exactly, as the next line reads skins[0].
        ASSERT_EQ(skins.size(), 1u);
        EXPECT_TRUE(skins[0]->GetMaterial().texture) << "the kit dresses the first material";

        for (const char* state : footballer_clips::states) EXPECT_TRUE(player.animator->HasState(state)) << state;
        // The extra idle belongs to the outfielders alone, so a state shared by all roles can't be
        // this one.
        EXPECT_EQ(player.animator->HasState("Idle2"), !player.Goalkeeper());
    }
    // Read after all six roles are built, so a warning raised by any of them fails the test.
    EXPECT_THAT(log.warnings, testing::IsEmpty());

    // The opponents differ in pace alone, and run at 2.2 to 3.0 m/s after the positioning's factors of about 0.8, well
    // behind Iran's slowest pace.
    std::set<float> paces;
    for (const Role role : {Role::Stationary, Role::Chaser, Role::Anticipator}) {
        const float speed = Footballer(role).speed;
        paces.insert(speed);
        // The stationary player's 3.1 gives 2.48 after the factor. The two limits together allow
        // speeds from 2.75 to 3.75.
        EXPECT_GE(speed * 0.8f, 2.2f);
        EXPECT_LE(speed * 0.8f, 3.0f);
    }
    // Equal speeds would merge in the set and leave fewer than three.
    EXPECT_EQ(paces.size(), 3u);
    EXPECT_EQ(Footballer(Role::Stationary).speed, 3.1f);
}

// Every launch used to draw them, several megabytes that the other modes never show.
TEST_F(FootballerTest, TheKitsAreDrawnWhenTheFirstFootballerIsBuilt) {
    const FootballData& data = Data().football;
    // Has to come before the first call to Footballer, which fills the kits.
    EXPECT_FALSE(data.kit.iran);
    for (const FootballOpponentSO& opponent : data.opponents) {
        EXPECT_TRUE(opponent.flag && !opponent.teamName.empty()) << "the menu shows them";
        EXPECT_FALSE(opponent.outfieldKit);
    }

    // One teammate is enough to fill the kits of both teams and of all the opponents.
    Footballer(Role::Teammate);
    EXPECT_TRUE(data.kit.iran && data.kit.usaKeeper);
    EXPECT_EQ(data.kit.iranPlayers.size(), 11u);
    for (const FootballOpponentSO& opponent : data.opponents) {
        EXPECT_TRUE(opponent.outfieldKit && opponent.goalkeeperKit);
        EXPECT_EQ(opponent.players.size(), 11u);
    }
}

TEST_F(FootballerTest, StandingAndRunningAToeStaysLowAndWithinReachOfABallUnderHim) {
    FootballPlayer& outfield = Footballer(Role::Teammate);
    FootballPlayer& keeper = Footballer(Role::Keeper);
    // Each clip is paired with its player, since the keeper's states are posed and timed by his
    // own animator.
    const std::pair<FootballPlayer*, const char*> clips[] = {
        {&outfield, "Idle"}, {&outfield, "Idle2"}, {&outfield, "Idle3"}, {&outfield, "Idle4"},
        {&outfield, "Run"},  {&keeper, "Idle"},    {&keeper, "Run"}};
    for (const auto& [player, state] : clips) {
        const float duration = player->animator->Duration(state);
        for (int step = 0; step < 60; ++step) {
            // Sixty even samples, the last at 59/60 of the clip: one of 1.2 s is read every 0.02
            // s.
            const float time = duration * static_cast<float>(step) / 60;
            PoseAt(*player, state, time);
            bool reached = false;
            for (const char* toe : {"LeftToeBase", "RightToeBase"}) {
                const Vec3 at = Bone(*player, toe).Position();
                // One toe is enough, as the other may be swinging, but the same toe must be both
                // low and near. A low toe far out and a high one close by don't add up to a reach.
                reached = reached || (at.y < 0.25f && FromHips(*player, at) < 0.38f);
            }
            EXPECT_TRUE(reached) << state << " at " << time;
        }
    }
}

TEST_F(FootballerTest, TheFeetKeepToTheGroundAtTheStrideSpeeds) {
    FootballPlayer& player = Footballer(Role::Teammate);
    Node& root = player.GetNode();
    // Each row is a state, the way the body travels and the speed at which its stride should match
    // the ground.
    const std::tuple<const char*, Vec3, float> gaits[] = {
        {"Run", axis::forward, footballer_clips::runStrideSpeed},
        {"Back", -axis::forward, footballer_clips::runStrideSpeed},
        {"Right", axis::right, footballer_clips::sidestepStrideSpeed},
        {"Left", -axis::right, footballer_clips::sidestepStrideSpeed}};
    for (const auto& [state, way, speed] : gaits) {
        player.animator->Play(state);
        float worst = 0;
        int grounded = 0;
        for (const char* toe : {"LeftToeBase", "RightToeBase"}) {
            const Node& foot = Bone(player, toe);
            for (int frame = 0; frame < 90; ++frame) {
                const Vec3 before = foot.Position();
                // The body is carried along by hand while the clip sweeps the foot back; when the
                // two speeds agree, a planted foot stands still in the world. At a stride of 5
                // m/s, a foot swept back at 4.5 slides at 0.5, within the 1.0 allowed below.
                root.SetPosition(root.Position() + way * speed * float{frameSeconds});
                RunFrames(1);
                // The first two frames are not measured, since `before` can still hold the pose of
                // the previous gait. A toe above 3.5 cm at either end of the frame is in the air,
                // and free to move.
                if (frame < 2 || std::max(before.y, foot.Position().y) > 0.035f) continue;
                ++grounded;
                worst = std::max(worst, Length(Flattened(foot.Position() - before)) / float{frameSeconds});
            }
        }
        // Without this, a gait that never put a foot down would leave `worst` at 0 and pass. At
        // most 176 frames can count, 88 for each toe.
        EXPECT_GT(grounded, 30) << state;
        EXPECT_LT(worst, speed * 0.2f) << state << " slides while a foot is down";
    }
}

TEST_F(FootballerTest, AKeeperIsInHisSavingPoseWellWithinHalfASecond) {
    FootballPlayer& keeper = Footballer(Role::EnemyKeeper);
    for (const char* state : {"Dive", "DiveLeft", "Catch", "Scoop", "Block"}) {
        const std::string_view name = state;
        // Samples 0.36, 0.40 and 0.44 s, and 0.48 s if the rounding of the sums leaves it within
        // the limit.
        for (float time = 0.36f; time <= 0.48f; time += 0.04f) {
            PoseAt(keeper, state, time);
            for (const Node* hand : {&*keeper.rightHand, &*keeper.leftHand}) {
                EXPECT_GE(hand->Position().y, 0.1f) << state << " at " << time;
                EXPECT_LE(hand->Position().y, 1.2f) << state << " at " << time;
            }
            // The prefix takes in "DiveLeft" as well; the other three saves have only their hands'
            // height checked.
            if (!name.starts_with("Dive")) continue;
            // At full stretch, the hands reach well past the hips toward the ball.
            const float side = name == "Dive" ? 1.0f : -1.0f;
            // The sign lets one comparison serve both dives: in "DiveLeft", a hand at x = -0.7
            // from the hips counts as 0.7. Both hands must get there, not just the leading one.
            for (const Node* hand : {&*keeper.rightHand, &*keeper.leftHand}) {
                EXPECT_GT((hand->Position() - keeper.hips->Position()).x * side, 0.6f) << state << " at " << time;
            }
        }
    }
}

TEST_F(FootballerTest, EveryActionPlaysPastItsContactAndHoldsItsLastPose) {
    FootballPlayer& player = Footballer(Role::Keeper);
    Animator& animator = *player.animator;
    const std::tuple<const char*, float> contacts[] = {{"Kick", player.passContact},
                                                       {"Shot", player.shotContact},
                                                       {"KeeperThrow", player.keeperThrowContact},
                                                       {"Throw", player.throwInContact}};
    for (const auto& [state, contact] : contacts) {
        // Ties the clip's length to the contact time that the player holds: a pass with contact at
        // 0.14 s must last that plus the follow-through. Changing one without the other fails
        // here.
        EXPECT_NEAR(animator.Duration(state), contact + footballer_clips::followThrough, 1e-4f) << state;
    }
    EXPECT_EQ(player.passContact, 0.14f);
    EXPECT_EQ(player.shotContact, 0.73f);
    EXPECT_EQ(player.keeperThrowContact, 1.57f);
    EXPECT_EQ(player.throwInContact, 1.55f);
    EXPECT_EQ(player.throwInStart, 1.1f);

    // The challenges last as long as the rules hold the player in them, in clip seconds.
    const std::tuple<const char*, float> challenges[] = {
        {"Dive", 3.15f},  {"DiveLeft", 3.15f}, {"Block", 2.63f},  {"Catch", 2.03f}, {"Scoop", 2.5f},
        {"Tackle", 1.1f}, {"StandUp", 0.55f},  {"Receive", 0.3f}, {"Knee", 0.3f},   {"Header", 0.3f}};
    // The small slack lets a clip exactly as long as its hold pass despite float rounding.
    for (const auto& [state, held] : challenges) EXPECT_GE(animator.Duration(state) + 1e-4f, held) << state;

    const AnimationGraph& graph = *animator.graph;
    for (const char* state : footballer_clips::states) {
        const bool loops = graph.States()[graph.FindState(state)].Loops();
        const std::set<std::string_view> cycles{"Idle", "Run", "Back", "Left", "Right"};
        // Checked both ways: a cycle that stops fails, and so does an action that starts over
        // instead of holding its end.
        EXPECT_EQ(loops, cycles.contains(state)) << state;
    }

    // A throw-in starts where the held pose stands, and a tackle ends lying where the standing up begins.
    PoseAt(player, "ThrowReady", 0);
    // Kept as a copy, because the next PoseAt moves the same bone.
    const Vec3 overhead = player.rightHand->Position();
    EXPECT_GT(overhead.y, 1.7f);
    PoseAt(player, "Throw", player.throwInStart);
    EXPECT_THAT(player.rightHand->Position(), IsNear(overhead, 0.01f));
    PoseAt(player, "Tackle", animator.Duration("Tackle"));
    // Taken at the very end of the tackle, to be compared with the first moment of standing up; a
    // gap of over 1 cm would show as a jump.
    const Vec3 lying = player.hips->Position();
    EXPECT_LT(lying.y, 0.3f);
    PoseAt(player, "StandUp", 0);
    EXPECT_THAT(player.hips->Position(), IsNear(lying, 0.01f));
}

TEST_F(FootballerTest, EachPartOfTheKitReadsItsOwnBandOfTheTexture) {
    const MeshData& skin = footballer_body::Skin().nearMesh.Data();
    const footballer_body::Band bands[] = {footballer_body::bare, footballer_body::socks, footballer_body::shorts,
                                           footballer_body::sleeves, footballer_body::torso};
    std::set<int> used;
    // Every three indices make a triangle, so `corner` is the first of its three.
    for (std::size_t corner = 0; corner < skin.indices.size(); corner += 3) {
        // The bounds start inside out, so the first corner sets both of them.
        Vec2 low{infinity}, high{-infinity};
        for (std::size_t i = 0; i < 3; ++i) {
            low = glm::min(low, skin.uvs[skin.indices[corner + i]]);
            high = glm::max(high, skin.uvs[skin.indices[corner + i]]);
        }
        // The triangle's whole height must lie strictly inside one band. One that touches an edge
        // finds no band, and the assertion below stops the test before `band` is used as an index.
        const auto band =
            std::ranges::find_if(bands, [&](const auto& b) { return low.y > b.bottom && high.y < b.top; });
        ASSERT_NE(band, std::end(bands)) << "a triangle spans two parts of the kit";
        used.insert(static_cast<int>(band - std::begin(bands)));
        // The shut ends of the limbs lie flat at one height, and read a single row of their band.
        if (high.y - low.y > 1e-4f) EXPECT_LT(high.x - low.x, 0.25f) << "a triangle is stretched across the texture";
    }
    // Each band must have been read by at least one triangle, so no part of the kit is painted for
    // nothing.
    EXPECT_EQ(used.size(), std::size(bands));
}

TEST_F(FootballerTest, ShirtsAreLetteredOnTheBackAndEveryOpponentIsDressed) {
    FootballTeamKit kit;
    FillFootballKit(kit);
    for (const auto& material : {kit.iran, kit.iranKeeper, kit.usa, kit.usaKeeper}) {
        ASSERT_TRUE(material);
        EXPECT_TRUE(material->texture);
    }
    for (const auto* shirts : {&kit.iranPlayers, &kit.usaPlayers}) {
        // Stops here on a wrong count, since front() and the shirt at index 9 are read afterwards.
        ASSERT_EQ(shirts->size(), 11u);
        EXPECT_EQ(shirts->front().number, 1) << "the goalkeeper's";
        std::set<std::string> names;
        for (const FootballTeamKit::Shirt& shirt : *shirts) names.insert(shirt.player);
        // A name given to two shirts would merge in the set and leave ten or fewer.
        EXPECT_EQ(names.size(), 11u);
    }

    // The ink lies on the middle of the back, and none on the chest.
    const Bitmap& lettering = kit.iranPlayers[9].lettering.GetBitmap();
    // Tells whether the print has ink at a point of the torso, given by its angle around the body
    // and its height. Texture heights run upward and bitmap rows downward, hence 1 - at.y. The
    // clamp keeps a coordinate of exactly 1 in the picture: on a width of 256 it would give column
    // 256, and becomes 255.
    const auto inked = [&](float degrees, float height) {
        const Vec2 at = footballer_body::TorsoPoint(degrees, height);
        const int x = std::clamp(FloorToInt(at.x * lettering.width), 0, lettering.width - 1);
        const int y = std::clamp(FloorToInt((1 - at.y) * lettering.height), 0, lettering.height - 1);
        return lettering.At(x, y).a > 0;
    };
    int back = 0;
    int front = 0;
    // Angle 0 is the middle of the chest and 180 that of the back. The 21 angles and about 40
    // heights make some 840 points on each side, of which over 60 must have ink on the back.
    for (float degrees = -40; degrees <= 40; degrees += 4) {
        for (float height = 1.0f; height < 1.4f; height += 0.01f) {
            // The bool adds 1 for a point with ink and 0 for one without.
            back += inked(180 + degrees, height);
            front += inked(degrees, height);
        }
    }
    EXPECT_GT(back, 60);
    EXPECT_EQ(front, 0);

    std::set<std::string> teams;
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
        FootballOpponentSO opponent;
        FillFootballOpponent(opponent, difficulty);
        // Collected to show that no two difficulties share a team.
        teams.insert(opponent.teamName);
        EXPECT_FALSE(opponent.playingStyle.empty());
        EXPECT_TRUE(opponent.flag);
        EXPECT_TRUE(opponent.outfieldKit && opponent.goalkeeperKit);
        // Compares the textures themselves, so a goalkeeper who shared the outfield shirt would
        // fail.
        EXPECT_NE(opponent.outfieldKit->texture, opponent.goalkeeperKit->texture);
        ASSERT_EQ(opponent.players.size(), 11u);
        for (const FootballTeamKit::Shirt& shirt : opponent.players) EXPECT_TRUE(shirt.lettering);
    }
    EXPECT_EQ(teams.size(), 4u);
    EXPECT_TRUE(teams.contains("آمریکا"));
}

using FootballerDrawingTest = DrawingTest;

TEST_F(FootballerDrawingTest, TheLetteringShowsOverADarkKit) {
    FootballTeamKit kit;
    FillFootballKit(kit);
    AddLightRig(world.SceneRoot(), TimeOfDay::Noon);
    Node& player = Spawn(FootballerTemplate(Role::Stationary));
    auto& skin = *player.FindInChildren<SkinnedMeshRenderer>();
    // Puts the navy kit on in place of the template's own material, so the colours counted below
    // are known.
    skin.sharedMaterials = {kit.usa};
    auto& camera = SpawnWith<Camera>([](Camera& made) { made.fieldOfView = 9; });
    // Stands 4 m behind the player at shirt height, looking the way he faces, so his back fills
    // the view. Nine degrees at that distance take in about 0.63 m.
    camera.GetNode().SetPose({0, 1.2f, -4}, {});

    // How much of the picture is the white of the lettering, and how much the navy of the shirt.
    const auto seen = [&] {
        const Bitmap picture = graphics.Capture();
        std::pair<int, int> counts;
        for (const Pixel& pixel : picture.pixels) {
            // White needs all three channels bright: 180, 175, 172 counts, while 200, 200, 160
            // doesn't.
            counts.first += std::min({pixel.r, pixel.g, pixel.b}) > 170;
            // Navy needs a blue that leads red and green by more than 20, so 30, 40, 80 counts and
            // an even grey never does.
            counts.second += pixel.b > 40 && pixel.b > pixel.r + 20 && pixel.b > pixel.g + 20;
        }
        return counts;
    };
    // Counted before anything is printed, so white and navy already in the picture serve as the
    // base for the comparison.
    const auto [plainWhite, plainNavy] = seen();
    // The print is the one thing changed between the two captures, so a difference in the counts
    // comes from it.
    skin.overrides.SetTexture(FootballTeamKit::Print, kit.usaPlayers[7].lettering);
    const auto [white, navy] = seen();  // the first frame that draws the lettering
    EXPECT_GT(white, plainWhite + 100) << "the white number is lost in the navy shirt";
    // The print may cover some of the navy, but not half of it: from 4000 pixels, more than 2000
    // must be left.
    EXPECT_GT(navy, plainNavy / 2) << "the shirt lost its colour where nothing is printed";
}

}  // namespace
