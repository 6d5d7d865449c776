#include "content/models/light_rigs.h"

#include "content/kits/models.h"

namespace {

struct Hour {
    const char* name;
    Vec2 sunPitchAndYaw;
    Color sun;
    float sunIntensity;
    Color ambientSky;
    Color ambientGround;
    Color sky;
    Color fog;
    Vec2 fogStartAndEnd;
};

// The sun stands behind the starting view and to one side, so that the fronts are lit and the shadows still show.
constexpr Hour hours[] = {
    {"Morning", {42, 52}, Rgb(0xffe2ac), 0.62f, Rgb(0x9ea4c8), Rgb(0xa48a7c), Rgb(0x3f9ff0), Rgb(0xfbe4c4), {48, 210}},
    {"Noon", {62, -40}, Rgb(0xfff4d6), 0.48f, Rgb(0x9cabcc), Rgb(0xb49c88), Rgb(0x2c8cf0), Rgb(0xdff0f4), {55, 240}},
    {"Sunset", {27, -62}, Rgb(0xffa850), 0.92f, Rgb(0x9a88ba), Rgb(0x986a70), Rgb(0x6a58b8), Rgb(0xffac80), {42, 190}},
    {"Moonlit", {48, 35}, Rgb(0x9cd0ff), 0.5f, Rgb(0x4c62b4), Rgb(0x444a84), Rgb(0x0c1440), Rgb(0x303f88), {45, 170}},
};

void BuildRig(Node& rig, const Hour& hour) {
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

Node& AddLightRig(Node& parent, TimeOfDay time) {
    const Hour& hour = hours[static_cast<int>(time)];
    return parent.Instantiate(hour.name, [&](Node& rig) {
        BuildRig(rig, hour);
        if (time == TimeOfDay::Moonlit)
            AddPointLight(rig.AddChild("Lantern Light", {-1, 2.6f, 0.3f}), Rgb(0xffa040), 0.9f, 9);
    });
}

std::vector<Handle<Node>> AddLightRigs(Node& parent) {
    std::vector<Handle<Node>> rigs;
    for (const TimeOfDay time : {TimeOfDay::Morning, TimeOfDay::Noon, TimeOfDay::Sunset, TimeOfDay::Moonlit}) {
        rigs.emplace_back(AddLightRig(parent, time))->SetActive(time == TimeOfDay::Morning);
    }
    return rigs;
}
