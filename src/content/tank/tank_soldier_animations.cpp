#include "content/tank/tank_soldier_animations.h"

#include <cmath>
#include <map>
#include <memory>

#include "content/people/soldier_clips.h"

namespace tank_animations {

namespace {

constexpr float samplesPerSecond = 30;
constexpr float runningBlend = 2;  // of "Move Y"

const AnimationClip& ClipOf(const AnimationGraph& graph, const char* state) {
    return *graph.States()[graph.FindState(state)].motions.front().clip;
}

float OldTime(const std::vector<Vec2>& newToOld, float time) {
    for (std::size_t i = 1; i < newToOld.size(); ++i) {
        if (time <= newToOld[i].x) {
            const Vec2& from = newToOld[i - 1];
            const Vec2& to = newToOld[i];
            return Lerp(from.y, to.y, InverseLerp(from.x, to.x, time));
        }
    }
    return newToOld.back().y;
}

/// The enemy's shot, braced for a moment before the round leaves and kicking as it does.
AnimationClip Shot() {
    const AnimationClip& shot = ClipOf(animations::Enemy(), animations::shoot);
    constexpr float kick = 0.02f;  // of the old clip, where its recoil begins
    return Retimed(shot, {{0, 0}, {launchSeconds, kick}, {shootSeconds, shot.duration}});
}

/// The hero's reload, slowed where the hands are at the pouch: a rocket takes longer to find and seat than a magazine.
AnimationClip Reload() {
    const AnimationClip& reload = ClipOf(animations::Hero(), animations::reload);
    return Retimed(reload, {{0, 0},
                            {0.6f, 0.26f},
                            {1.1f, 0.46f},
                            {1.8f, 0.72f},
                            {3.0f, 0.8f},
                            {3.6f, 1.04f},
                            {3.9f, 1.14f},
                            {4.6f, 1.42f},
                            {5.0f, 1.86f},
                            {reloadSeconds, reload.duration}});
}

/// The clips outlive every graph made from them.
struct Clips {
    AnimationClip shot = Shot();
    AnimationClip reload = Reload();
};

const Clips& SharedClips() {
    static const Clips clips;
    return clips;
}

std::unique_ptr<AnimationGraph> MakeGraph(float groundSpeed) {
    const AnimationGraph& enemy = animations::Enemy();
    const AnimationGraph::State& run = enemy.States()[enemy.FindState(animations::run)];
    const AnimationClip& standing = ClipOf(enemy, animations::idle);
    const AnimationClip& running = *run.motions.front().clip;
    const Clips& clips = SharedClips();
    return std::make_unique<AnimationGraph>(std::vector<AnimationState>{
        {.name = moveNormal,
         .blend = {{0, &standing, 0}, {0, &running, runningBlend}},
         .blendParameter = "Move X",
         .blendParameterY = "Move Y",
         // The fortress's run is paced for one metre a second at speed 1.
         .speed = run.speed * groundSpeed},
        {.name = moveAim, .clip = &standing},
        {.name = shoot, .clip = &clips.shot, .speedParameter = "Shoot Speed"},
        {.name = reload, .clip = &clips.reload, .speedParameter = "Reload Speed"},
    });
}

}  // namespace

AnimationClip Retimed(const AnimationClip& clip, const std::vector<Vec2>& newToOld) {
    AnimationClip retimed{.duration = newToOld.back().x, .loops = false};
    const int samples = std::max(2, static_cast<int>(std::ceil(retimed.duration * samplesPerSecond)) + 1);
    for (const AnimationTrack& track : clip.tracks) {
        AnimationTrack& copy = retimed.tracks.emplace_back(AnimationTrack{.node = track.node});
        const auto keep = [](const auto& samplesOf) { return samplesOf.size() > 1; };
        for (int i = 0; i < samples; ++i) {
            const float time = retimed.duration * static_cast<float>(i) / static_cast<float>(samples - 1);
            NodePose pose;
            track.Sample(OldTime(newToOld, time) / clip.duration, pose);
            if (keep(track.positions)) copy.positions.push_back(pose.position);
            if (keep(track.rotations)) copy.rotations.push_back(pose.rotation);
            if (keep(track.scales)) copy.scales.push_back(pose.scale);
        }
        // A part that holds throughout keeps its one sample.
        if (!keep(track.positions)) copy.positions = track.positions;
        if (!keep(track.rotations)) copy.rotations = track.rotations;
        if (!keep(track.scales)) copy.scales = track.scales;
    }
    return retimed;
}

const AnimationGraph& Soldier(float groundSpeed) {
    static std::map<float, std::unique_ptr<AnimationGraph>> graphs;
    std::unique_ptr<AnimationGraph>& graph = graphs[groundSpeed];
    if (!graph) graph = MakeGraph(groundSpeed);
    return *graph;
}

}  // namespace tank_animations
