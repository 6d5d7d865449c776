/*
 * Fills a ZombieStreet with functions that build a piece of street on the node handed to them; the
 * skyline alone is built here at once. The form functions come in as template arguments, and the
 * helpers differ in what they add: a flat mesh without a shadow, a model on a chosen layer, or a
 * shop with its name on a world canvas.
 */
#include "content/zombie/city/zombie_city_kit.h"

#include <string>

#include "content/layers.h"
#include "content/ui/lettering.h"
#include "content/zombie/city/zombie_city_models.h"
#include "engine/ui/canvas.h"
#include "modes/zombie/city/zombie_street.h"

using namespace city_models;

namespace {

constexpr float signMetresPerUnit = 0.01f;
constexpr float skylineRadius = 330;  // metres
constexpr float wastelandHalf = 900;

/// Lies flat on the road, so it casts nothing.
template <Form (*make)()>
Template FlatOf() {
    return [](Node& node) { AddMesh(node, MeshOf<make>()).shadowCasting = ShadowCasting::Off; };
}

template <Form (*make)(Detail)>
Template ModelTemplate(int layer = 0) {
    return [layer](Node& node) {
        node.layer = layer;
        AddModel(node, ModelOf<make>());
    };
}

/// A shop with its name over the door, in a board the model leaves blank.
template <Form (*make)(Detail)>
Template ShopTemplate(float width, const char* name, Color ink) {
    // Captured by value, because the template runs after this function has returned. `name` is a
    // bare pointer, so its text must outlive the template, as the constants below do.
    return [width, name, ink](Node& node) {
        AddModel(node, ModelOf<make>());
        const SignPlace sign = ShopSign(width);
        // A 13.2 m shop has a sign of 10.2 by 0.95 m, so its canvas is 1020 by 95 units.
        Canvas& canvas = AddWorldCanvas(node, "Shop Sign", sign.size / signMetresPerUnit, signMetresPerUnit);
        // A world canvas is read from its -z side, and the shop's front faces +z.
        canvas.GetNode().SetLocalPosition(sign.center);
        canvas.GetNode().SetLocalRotation(Euler(0, 180, 0));
        Label& label = AddText(canvas.GetNode(), "Name", At(anchors::center, {}, sign.size / signMetresPerUnit), name,
                               lettering::title.Sized(72).In(ink));
        label.style.minSize = 40;
    };
}

// The shops' names: plain words of a street anywhere, belonging to no real shop or place.
constexpr const char* bakeryName = "نانوایی سپیده";
constexpr const char* pharmacyName = "داروخانهٔ نیلوفر";
constexpr const char* bookshopName = "کتاب‌فروشی فانوس";
constexpr const char* tailorName = "خیاطی سوزن طلا";

}  // namespace

void FillZombieCityKit(ZombieStreet& city) {
    city.asphalt = FlatOf<Asphalt>();
    city.crossing = FlatOf<Crossing>();
    city.sidewalk = [](Node& node) { AddMesh(node, MeshOf<Sidewalk>()); };
    city.laneMark = FlatOf<LaneMark>();
    city.lamp = ModelTemplate<Lamp>();
    city.tree = ModelTemplate<Tree>();
    city.trafficLight = ModelTemplate<TrafficLight>();
    // The widths repeat those inside the shop models: the lettering is placed from this number and
    // the board from theirs, so change both together.
    city.buildings = {
        ShopTemplate<Bakery>(13.2f, bakeryName, Rgb(0xffd23e)),     ModelTemplate<Flats>(),
        ShopTemplate<Pharmacy>(12.0f, pharmacyName, Rgb(0xffffff)), ModelTemplate<Boarded>(),
        ShopTemplate<Bookshop>(14.4f, bookshopName, Rgb(0xffe9b0)), ModelTemplate<TallFlats>(),
        ShopTemplate<Tailor>(12.6f, tailorName, Rgb(0xf6d7ff)),
    };
    city.cars = {ModelTemplate<Saloon>(layers::obstacle), ModelTemplate<Hatchback>(layers::obstacle),
                 ModelTemplate<Wreck>(layers::obstacle), ModelTemplate<BurntOut>(layers::obstacle)};
    city.streetFurniture = {ModelTemplate<Bench>(), ModelTemplate<Bins>(), ModelTemplate<Hydrant>()};
    city.floorLayer = layers::ground;

    Node& skyline = city.GetNode().AddChild("Skyline");
    AddMesh(skyline, ToMesh(Skyline(skylineRadius))).shadowCasting = ShadowCasting::Off;
    // The ground reaches 900 m to each side, well past the farthest towers at about 363 m, so none
    // stands beyond its edge.
    AddMesh(skyline, ToMesh(Wasteland(wastelandHalf))).shadowCasting = ShadowCasting::Off;
    city.skyline = skyline;
}
