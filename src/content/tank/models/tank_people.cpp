#include "content/tank/models/tank_people.h"

namespace {

/// A soldier glows a little in his own colour, as the fortress's do, to stand out from the road in shade.
Person AddTrooper(Node& parent, const Model& outfit, const Weapon& weapon, const AnimationGraph& graph, Color glow) {
    Person person = AddPerson(parent, outfit, weapon, graph, fortressScale);
    person.renderer->OwnMaterial().emission = glow;
    return person;
}

}  // namespace

Person AddTankSoldierModel(Node& parent, const AnimationGraph& graph) {
    return AddTrooper(parent, outfits::TankSoldier(), weapons::AssaultRifle(), graph, Rgb(0x082028));
}

TankBazookaModel AddTankBazookaModel(Node& parent, const AnimationGraph& graph) {
    TankBazookaModel bazooka{AddTrooper(parent, outfits::TankBazooka(), weapons::Bazooka(), graph, Rgb(0x140c30))};
    bazooka.loadedRocket = bazooka.person.muzzle->AddChild("Loaded Rocket");
    AddMesh(*bazooka.loadedRocket, weapons::LoadedRocket());
    return bazooka;
}
