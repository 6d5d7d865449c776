#pragma once

#include "content/kits/models.h"

/// The things a street of the undead city is made of. Each stands on its origin with its front toward +z; the flat
/// surfaces are a metre square, to be stretched to the road they cover.
namespace city_models {

Form Asphalt();
Form Crossing();
Form Sidewalk();
Form LaneMark();
/// Its arm reaches toward +z, over the road.
Form Lamp(Detail detail);
Form Tree(Detail detail);
/// Its lights face +z, its arm reaches toward +x.
Form TrafficLight(Detail detail);

// Street furniture, each on a patch of paving that fills the sidewalk's slot for it: 2.15 m along x, 1.1 m deep.
Form Bench(Detail detail);
Form Bins(Detail detail);
Form Hydrant(Detail detail);

// Parked cars, 1.85 m wide and 4.6 m long, their bonnets toward +z.
Form Saloon(Detail detail);
Form Hatchback(Detail detail);
Form Wreck(Detail detail);
Form BurntOut(Detail detail);

// Buildings, 12 m deep, their fronts at z = 6. A shop's sign board is left blank for lettering; see `SignPlace`.
Form Bakery(Detail detail);
Form Pharmacy(Detail detail);
Form Bookshop(Detail detail);
Form Flats(Detail detail);
Form TallFlats(Detail detail);
Form Boarded(Detail detail);
Form Tailor(Detail detail);

/// The middle of a shop's sign board, just before its face, and the board's size.
struct SignPlace {
    Vec3 center;
    Vec2 size;
};
SignPlace ShopSign(float width);

/// Far towers round the city, a ring of them, and the ground under everything.
Form Skyline(float radius);
Form Wasteland(float half);

}  // namespace city_models
