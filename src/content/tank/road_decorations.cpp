/*
 * Models six roadside decorations from simple forms and registers each as a pooled template. A
 * builder arranges its pieces round its own origin over a footing or a patch of ground, then
 * passes the whole group to Seated. One table pairs the names with the models; registration and
 * the list of names both walk it, so a new row reaches both.
 */
#include "content/tank/road_decorations.h"

#include "content/models/ground_layers.h"
#include "content/models/nature.h"
#include "content/models/paints.h"
#include "content/models/supplies.h"
#include "foundation/prefabs/prefabs_so.h"

using namespace forms;
using namespace pieces;

namespace {

// Seated a step above the medians and shoulders, which lie up to 9 cm over the ground.
constexpr float seat = 0.1f;

// Lifts a finished group once, so heights inside the builders are still measured from 0.
Form Seated(const Form& form) {
    return form.At({0, seat, 0});
}

Form Bushes(Detail) {
    return Seated(Footing({1.3f, 1.1f}, 3) + Bush(1, 2).At({0.2f, 0, 0}) + Bush(0.7f, 5).At({-0.6f, 0, 0.3f}) +
                  Tuft(0.6f, paints::darkLeaf, paints::youngLeaf, 4).At({0.5f, 0, -0.6f}) +
                  Stone({0.5f, 0.35f, 0.4f}, 6).At({-0.4f, 0, -0.6f}));
}

Form Rocks(Detail detail) {
    // Only the largest stone gains facets up close; the smaller one and the rubble stay the same
    // at every detail.
    const int facets = detail == Detail::Near ? 1 : 0;
    return Seated(Footing({1.4f, 1.2f}, 5) + Stone({1.3f, 0.9f, 1.1f}, 2, facets) +
                  Stone({0.7f, 0.5f, 0.6f}, 9).At({0.8f, 0, 0.4f}) + Rubble({1.1f, 0.9f}, 5, paints::stone, 7) +
                  Tuft(0.5f, paints::olive, paints::dryGrass, 3).At({-0.7f, 0, 0.5f}));
}

Form Cypresses(Detail) {
    return Seated(Blob({1.2f, 1}, paints::darkLeaf, paints::grass, 5).At({0, ground_layers::footing, 0}) +
                  Cypress(3.2f, 1).At({0.2f, 0, 0.1f}) + Cypress(2.2f, 2).At({-0.5f, 0, -0.3f}) +
                  Flowers(paints::blossom, 3).Scaled(1.4f).At({0.4f, 0, -0.7f}));
}

Form Drums(Detail detail) {
    // Each profile point is a radius, a height and a colour, from the base up; the last radius of
    // 0 closes the lid.
    const auto drum = [](Color color) {
        return Lathe({{0.3f, 0, paints::iron},
                      {0.3f, 0.04f, color},
                      {0.3f, 0.82f, color},
                      {0.3f, 0.86f, paints::iron},
                      {0, 0.88f, color.Shaded(0.85f)}},
                     8);
    };
    // The rust drum lies on its side, so it is raised by 0.3, its own radius, to rest on the
    // ground instead of sinking halfway in.
    Form drums = drum(Rgb(0x2f6fb8)) + drum(paints::olive).At({0.62f, 0, 0.15f}) +
                 drum(paints::rust).Turned(0, 0, 90).At({-0.55f, 0.3f, 0.35f}, 30);
    // The tyre is left out altogether at any detail but Near.
    if (detail == Detail::Near) drums += Tyre(0.38f, detail).At({0.2f, 0, -0.75f});
    return Seated(Footing({1.3f, 1.2f}, 8) + drums);
}

Form Sandbags(Detail detail) {
    return Seated(Footing({1.4f, 1}, 11) + SandbagArc(1.2f, {-50, 50}, 2, paints::burlap, detail).At({0, 0, -0.9f}) +
                  Crate({0.6f, 0.6f, 0.6f}, detail).At({0.1f, 0, 0.2f}, 20));
}

Form Flowerbed(Detail) {
    Form bed = Blob({1.1f, 0.9f}, paints::grass, paints::dryGrass, 4).At({0, ground_layers::footing, 0});
    for (int i = 0; i < 5; ++i) {
        // Yaws of 10, 82, 154, 226 and 298 degrees make an even ring. With an odd count the
        // colours cannot alternate all the way round: the blossoms at 298 and 10 are neighbours.
        const Vec3 place = DirectionOfYaw(72.0f * i + 10) * 0.6f;
        bed += i % 2 ? Flowers(colors::white, i).At(place) : Flowers(paints::blossom, i).At(place);
    }
    return Seated(bed + Tuft(0.7f, paints::darkLeaf, paints::youngLeaf, 9));
}

struct Decoration {
    const char* name;
    const Model& (*model)();
};

constexpr Decoration decorations[] = {
    {"Tank Road Bushes", ModelOf<Bushes>},       {"Tank Road Rocks", ModelOf<Rocks>},
    {"Tank Road Cypresses", ModelOf<Cypresses>}, {"Tank Road Drums", ModelOf<Drums>},
    {"Tank Road Sandbags", ModelOf<Sandbags>},   {"Tank Road Flowers", ModelOf<Flowerbed>},
};

}  // namespace

void RegisterRoadDecorations(PrefabsSO& prefabs) {
    for (const Decoration& decoration : decorations) {
        // Capturing the row by reference holds because the table has static storage and outlives
        // every call of the builder.
        prefabs.Add(decoration.name, [&decoration](Node& node) { AddModel(node, decoration.model()); }, Pooling::On);
    }
}

std::vector<std::string> RoadDecorationNames() {
    std::vector<std::string> names;
    for (const Decoration& decoration : decorations) names.emplace_back(decoration.name);
    return names;
}
