#include "content/football/pitch/football_pitch.h"

#include "content/football/pitch/pitch_surface.h"
#include "content/football/pitch/stadium_stands.h"
#include "content/kits/models.h"
#include "content/layers.h"
#include "content/models/light_rigs.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"

namespace {

/// A clear afternoon: the sun high behind the attacking side's shoulder, so that the players' fronts are lit toward
/// the goal and their shadows fall short and to one side.
constexpr LightRigLook afternoon{"Afternoon",   {48, 24},      Rgb(0xfff0d2), 0.6f,      Rgb(0x9aa6d2),
                                 Rgb(0x94a878), Rgb(0x3a9cf0), Rgb(0xcfe4f4), {130, 430}};

constexpr float ballRadius = 0.11f;
constexpr int aimPoints = 24;
constexpr Color frameWhite = Rgb(0xfbfbf8);

Form Turf() {
    return pitch_surface::Turf();
}
Form Lines() {
    return pitch_surface::Markings() + pitch_surface::CornerFlags();
}
Form Net() {
    return pitch_surface::Net();
}
/// The posts' and bar's shape: a unit box, which the match stretches to the goal's size.
Form FrameBar() {
    return forms::Box(Vec3{1}).Painted(frameWhite);
}
Form Track() {
    return stadium_stands::Track();
}
Form Boards() {
    return stadium_stands::Boards();
}
Form Floodlights() {
    return stadium_stands::Floodlights();
}

/// Dark pentagons on white: a ball of even triangles whose faces round each of the twelve first corners are dark,
/// so that its spin shows as it rolls.
Form Ball() {
    const Form corners = forms::Geode(1, 0);
    return forms::Geode(ballRadius, 2).FacesPainted([&](const Form::Face& face, Color) {
        const Vec3 direction = Normalized(face.center);
        for (const Form::Vertex& corner : corners.vertices) {
            if (Dot(direction, Normalized(corner.position)) > 0.975f) return Rgb(0x1f2233);
        }
        const float shade = 0.96f + 0.04f * std::abs(std::sin(face.center.x * 301 + face.center.y * 173));
        return Rgb(0xf7f7f4).Shaded(shade);
    });
}

/// A centred unit box that the match moves and sizes into a post or the bar; it stands here as it will for a goal
/// of the usual size.
void AddFrameBar(Node& pitch, const char* name, Vec3 position, Vec3 scale) {
    Node& bar = pitch.AddChild(name);
    bar.SetLocalTransform(position, {}, scale);
    AddMesh(bar, MeshOf<FrameBar>());
    AddBoxCollider(bar, Vec3{1});
}

void AddGoal(Node& pitch, float side) {
    constexpr float goalWidth = 2 * pitch_surface::goalHalfWidth;
    constexpr float thickness = 0.12f;
    const float z = side * pitch_surface::halfLength;
    for (const float x : {-1.0f, 1.0f}) {
        AddFrameBar(pitch, "Post", {x * (goalWidth + thickness) / 2, pitch_surface::goalHeight / 2, z},
                    {thickness, pitch_surface::goalHeight, thickness});
    }
    AddFrameBar(pitch, "Crossbar", {0, pitch_surface::goalHeight + thickness / 2, z},
                {goalWidth + 2 * thickness, thickness, thickness});

    // One net shape for both ends, turned round for the near one: a single draw.
    Node& net = pitch.AddChild("Goal Net", {}, Euler(0, side > 0 ? 0 : 180, 0));
    AddMesh(net, MeshOf<Net>()).shadowCasting = ShadowCasting::Off;
}

void AddSurroundings(Node& stadium) {
    Node& track = stadium.AddChild("Track");
    AddMesh(track, MeshOf<Track>()).shadowCasting = ShadowCasting::Off;
    AddMesh(stadium.AddChild("Boards"), MeshOf<Boards>());
    AddMesh(stadium.AddChild("Floodlights"), MeshOf<Floodlights>()).shadowCasting = ShadowCasting::Off;

    static const std::vector<Mesh> stands = [] {
        std::vector<Mesh> meshes;
        for (const Form& piece : stadium_stands::Stands()) meshes.push_back(ToMesh(piece));
        return meshes;
    }();
    Node& standsNode = stadium.AddChild("Stands");
    for (const Mesh& piece : stands) {
        AddMesh(standsNode.AddChild("Stand"), piece).shadowCasting = ShadowCasting::Off;
    }

    // Under everything, for the bodies that fall and the missile's aim.
    constexpr float groundHalf = 150;
    constexpr float thickness = 2;
    Node& ground = stadium.AddChild("Ground");
    ground.layer = layers::ground;
    AddBoxCollider(ground, {2 * groundHalf, thickness, 2 * groundHalf}, {0, -thickness / 2, 0});
}

}  // namespace

Node& AddFootballPitch(Node& scene) {
    Node& stadium = scene.AddChild("Stadium");
    AddLightRig(stadium, afternoon);
    AddSurroundings(stadium);

    Node& pitch = stadium.AddChild("Pitch");
    AddMesh(pitch.AddChild("Turf"), MeshOf<Turf>()).shadowCasting = ShadowCasting::Off;
    AddMesh(pitch.AddChild("Markings"), MeshOf<Lines>()).shadowCasting = ShadowCasting::Off;
    AddGoal(pitch, 1);
    AddGoal(pitch, -1);
    return pitch;
}

void BuildFootball(Node& root) {
    AddMesh(root, MeshOf<Ball>());
}

Node& AddFootballAimLine(Node& scene) {
    Node& node = scene.AddChild("Aim Line");
    auto& line = node.Add<LineRenderer>();
    line.useWorldSpace = true;
    line.alignment = LineAlignment::Flat;
    // Broad and bright enough to read from the camera's height, and still plain at its far end, which is where the
    // kick stops: a shot needs that end to reach the goal.
    line.startWidth = 0.3f;
    line.endWidth = 0.24f;
    line.startColor = Rgb(0xffffff, 0.95f);
    line.endColor = Rgb(0xffd23e, 0.75f);
    line.SetPositionCount(aimPoints);
    return node;
}
