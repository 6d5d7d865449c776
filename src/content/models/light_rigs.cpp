/*
 * Sets up the sun, sky colours and fog for a time of day. Each look is a row in a constant table,
 * which BuildRig copies to a sun and an atmosphere under one node. A caller can add one rig, by
 * look or by hour, or all four at once with only the morning active, and then change the hour by
 * switching rigs on and off.
 */
#include "content/models/light_rigs.h"

#include "content/kits/models.h"

namespace {

// The sun stands behind the starting view and to one side, so that the fronts are lit and the shadows still show.
constexpr LightRigLook hours[] = {
    {"Morning", {38, 68}, Rgb(0xffe6b4), 0.64f, Rgb(0x9aa2c8), Rgb(0xc0a48c), Rgb(0x3f9ff0), Rgb(0xfbe8d0), {48, 210}},
    {"Noon", {52, -48}, Rgb(0xfff0cc), 0.55f, Rgb(0x96a6cc), Rgb(0xccb49c), Rgb(0x1c86f0), Rgb(0xd4eef8), {55, 260}},
    {"Sunset", {24, -72}, Rgb(0xffc460), 1.05f, Rgb(0x8484b8), Rgb(0xb08890), Rgb(0x6a58b8), Rgb(0xffb490), {42, 190}},
    {"Moonlit", {42, 60}, Rgb(0xa8d0ff), 0.72f, Rgb(0x4050b4), Rgb(0x5860a8), Rgb(0x0c1440), Rgb(0x3448a0), {55, 220}},
};

void BuildRig(Node& rig, const LightRigLook& hour) {
    // The sun has a node of its own, so that its turn does not swing the lantern, which is also a
    // child of the rig.
    auto& sun = rig.AddChild("Sun", {}, Euler({hour.sunPitchAndYaw, 0})).Add<SunLight>();
    sun.color = hour.sun;
    sun.intensity = hour.sunIntensity;

    auto& air = rig.Add<Atmosphere>();
    air.ambientSky = hour.ambientSky;
    air.ambientGround = hour.ambientGround;
    air.skyColor = hour.sky;
    air.fogColor = hour.fog;
    air.fogStart = hour.fogStartAndEnd.x;
    air.fogEnd = hour.fogStartAndEnd.y;
}

}  // namespace

const LightRigLook& LookOf(TimeOfDay time) {
    // The enum's number is the index, so the rows must keep the order of its values.
    return hours[static_cast<int>(time)];
}

Node& AddLightRig(Node& parent, const LightRigLook& look) {
    return parent.Instantiate(look.name, [&](Node& rig) { BuildRig(rig, look); });
}

Node& AddLightRig(Node& parent, TimeOfDay time) {
    const LightRigLook& hour = LookOf(time);
    return parent.Instantiate(hour.name, [&](Node& rig) {
        BuildRig(rig, hour);
        // Goes by the hour, not the look: the moonlit look passed to the other overload brings no
        // lantern.
        if (time == TimeOfDay::Moonlit)
            AddPointLight(rig.AddChild("Lantern Light", {-1, 2.6f, 0.3f}), Rgb(0xffb020), 0.45f, 8);
    });
}

std::vector<Handle<Node>> AddLightRigs(Node& parent) {
    std::vector<Handle<Node>> rigs;
    for (const TimeOfDay time : {TimeOfDay::Morning, TimeOfDay::Noon, TimeOfDay::Sunset, TimeOfDay::Moonlit}) {
        // Handles keep the order of the list, so the sunset is at index 2.
        rigs.emplace_back(AddLightRig(parent, time))->SetActive(time == TimeOfDay::Morning);
    }
    return rigs;
}
