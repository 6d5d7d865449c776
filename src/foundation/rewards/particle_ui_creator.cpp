/*
 * Turns a change of a counter into a timed stream of pooled icons. The public calls first work
 * out, for each icon's index, what the counter shows and what the caller hears, and pack both as
 * functions, so that `Play` need not know whether it carries ints, floats or texts. `Play` spawns
 * the icons, lets them burst, and launches them one at a time; each landing uses its index to step
 * the counter and report. The landing that fills the count completes the sequence.
 */
#include "foundation/rewards/particle_ui_creator.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "foundation/prefabs/prefabs_so.h"

namespace {

constexpr float longestBurstShare = 0.5f;
constexpr float flightShare = 0.7f;    // of the time after the burst
constexpr float longestFlight = 0.5f;  // seconds

struct Schedule {
    float burst = 0;
    float moveTime = 0;
    float delayBetween = 0;
};

// For 2 s, five icons and a share of 0.3, the burst takes 0.6 s, a flight 0.5 s (0.98 capped) and
// each gap (1.4 - 0.5) / 4 = 0.225 s. The last icon leaves at 1.5 s and lands at 2 s. The lower
// bound of 1 avoids dividing by zero for a single icon.
Schedule ScheduleOf(const ParticleSequence& sequence, float burstShare) {
    const float burst = sequence.totalDuration * std::min(burstShare, longestBurstShare);
    const float rest = sequence.totalDuration - burst;
    const float moveTime = std::min(rest * flightShare, longestFlight);
    return {burst, moveTime, (rest - moveTime) / static_cast<float>(std::max(sequence.count - 1, 1))};
}

Wait Pause(const ParticleSequence& sequence, float seconds) {
    return sequence.useUnscaledTime ? RealSeconds(seconds) : Seconds(seconds);
}

void Complete(const ParticleSequence& sequence) {
    if (sequence.onComplete) sequence.onComplete();
}

// The values are moved into the function, because it is called long after the creating call has
// returned.
template <class Value>
auto ShowEach(std::vector<Value> values) {
    return [values = std::move(values)](ParticleUITextUpdater& counter, int i) { counter.SetValue(values[i], true); };
}

template <class Value>
auto ReportEach(std::vector<Value> values, std::function<void(Value)> callback) {
    return [values = std::move(values), callback = std::move(callback)](int i) {
        if (callback) callback(values[i]);
    };
}

}  // namespace

void ParticleUICreator::CreateParticlesIntWithStart(ParticleSequence sequence, int startValue, int targetValue,
                                                    std::function<void(int)> onEachParticleArrive) {
    // The difference of two ints can overflow; it wraps here, and wraps back when the shares are
    // added up, so the last total is still the target.
    const std::vector<int> increments = DistributeIntIncrements(WrappingSub(targetValue, startValue), sequence.count);
    std::vector<int> totals = increments;
    // Turns the shares into running totals in place: from 100 to 110 with three icons, 4, 3, 3
    // become 104, 107, 110.
    for (int running = startValue; int& total : totals) total = running = WrappingAdd(running, total);
    StartRoutine(
        Play(std::move(sequence), {ShowEach(totals), ReportEach(increments, std::move(onEachParticleArrive))}));
}

void ParticleUICreator::CreateParticlesInt(ParticleSequence sequence, int targetValue,
                                           std::function<void(int)> onEachParticleArrive) {
    // Has to be read before the sequence is moved into the next call.
    const int startValue = sequence.textUpdater ? sequence.textUpdater->GetCurrentIntValue() : 0;
    CreateParticlesIntWithStart(std::move(sequence), startValue, targetValue, std::move(onEachParticleArrive));
}

void ParticleUICreator::CreateParticlesFloat(ParticleSequence sequence, float targetValue,
                                             std::function<void(float)> onEachParticleArrive) {
    const float startValue = sequence.textUpdater ? sequence.textUpdater->GetCurrentFloatValue() : 0;
    // A negative count would turn into a huge vector size.
    const int count = std::max(sequence.count, 0);
    const std::vector<float> increments(count, (targetValue - startValue) / static_cast<float>(count));
    std::vector<float> totals = increments;
    for (float running = startValue; float& total : totals) total = running += total;
    StartRoutine(
        Play(std::move(sequence), {ShowEach(totals), ReportEach(increments, std::move(onEachParticleArrive))}));
}

void ParticleUICreator::CreateParticlesString(ParticleSequence sequence, std::vector<std::string> stringSequence,
                                              std::function<void(int)> onEachParticleArrive) {
    if (std::ssize(stringSequence) != sequence.count) {
        Log::Error("String sequence length must equal particle count!");
        // Nothing is shown, but the caller's completion still runs, so whatever waits for it can
        // go on.
        Complete(sequence);
        return;
    }
    StartRoutine(Play(std::move(sequence), {ShowEach(std::move(stringSequence)), std::move(onEachParticleArrive)}));
}

void ParticleUICreator::CreateParticlesSimple(ParticleSequence sequence,
                                              std::function<void(int)> onEachParticleArrive) {
    // Equal start and target values make each share 0.
    sequence.textUpdater = nullptr;
    CreateParticlesIntWithStart(std::move(sequence), 0, 0, std::move(onEachParticleArrive));
}

std::vector<int> ParticleUICreator::DistributeIntIncrements(int total, int count) {
    if (count <= 0) return {};
    std::vector<int> increments(count, total / count);
    // Division truncates toward zero, so the remainder has the sign of the total: -7 over 3 gives
    // -2 each and -1 left, hence -3, -2, -2.
    for (int i = 0; i < std::abs(total % count); ++i) increments[i] += total < 0 ? -1 : 1;
    return increments;
}

Routine ParticleUICreator::Play(ParticleSequence sequence, Cargo cargo) {
    if (sequence.count <= 0 || sequence.totalDuration <= 0) {
        // With icons but no duration the counter jumps to its last value; the callback for single
        // icons is not called.
        if (sequence.textUpdater && sequence.count > 0) cargo.stepCounter(*sequence.textUpdater, sequence.count - 1);
        Complete(sequence);
        co_return;
    }

    const Schedule schedule = ScheduleOf(sequence, explosionDurationFactor);
    const Vec2 start = StartPoint(sequence);
    const Sequence burst = Sequence::Create(*this, sequence.useUnscaledTime);
    std::vector<Handle<ParticleUI>> icons;
    for (int i = 0; i < sequence.count; ++i) {
        Node& icon = icons.emplace_back(Spawn(sequence, start))->GetNode();
        // The burst ends around the start point even for icons that appeared at the parent's
        // anchor.
        burst.Group(TweenPosition(icon, {.to{start + DrawBurstOffset(), 0}, .timing{schedule.burst, Ease::OutSine}}));
    }
    co_await burst;
    if (sequence.moveStartDelay > 0) co_await Pause(sequence, sequence.moveStartDelay);

    // This routine ends with the last launch, while icons are still flying, so the function holds
    // copies of what it needs. Each icon gets its own copy of the function; the shared pointer
    // makes them all count landings in one place.
    const auto land = [sequence, cargo, arrived = std::make_shared<int>(0)](int index) {
        if (sequence.textUpdater) cargo.stepCounter(*sequence.textUpdater, index);
        if (cargo.report) cargo.report(index);
        if (++*arrived == sequence.count) Complete(sequence);
    };
    for (int i = 0; i < sequence.count; ++i) {
        if (i > 0) co_await Pause(sequence, schedule.delayBetween);
        // A target that is gone, such as a row of a list made anew, must not keep a purchase from completing.
        const UIRect& target = sequence.target ? *sequence.target : *icons[i]->rt;
        // The index travels as the arrival value. Flights take equally long, so icons land in the
        // order of launch and the counter steps through its values in turn.
        icons[i]->MoveToTarget(target, schedule.moveTime, land, i, sequence.useUnscaledTime);
    }
}

Vec2 ParticleUICreator::StartPoint(const ParticleSequence& sequence) const {
    return sequence.uiStart ? sequence.uiStart->GetNode().Position()
                            : cam->WorldToScreenPoint(sequence.worldStart->Position());
}

ParticleUI& ParticleUICreator::Spawn(const ParticleSequence& sequence, Vec2 start) const {
    auto& icon = prefab->GetPrefab(particleName).Create(particleParent->GetNode()).Get<ParticleUI>();
    SetInitialParticlePosition(*icon.rt, start, sequence.spawnAtStart);
    if (sequence.particleSize.x > 0 && sequence.particleSize.y > 0) icon.rt->SetSizeDelta(sequence.particleSize);
    // A reused icon still has the sprite of its last flight.
    icon.image->sprite = sequence.icon;
    icon.SetSoundType(sequence.particleSound);
    return icon;
}

Vec2 ParticleUICreator::DrawBurstOffset() const {
    // The distance never falls below the smaller radius, so the icons form a ring and leave the
    // middle free: 90 degrees at 300 gives (0, 300).
    const float angle = Rng().Range(0.0f, 360.0f) * degToRad;
    return Vec2{std::cos(angle), std::sin(angle)} * Rng().Range(explosionRadiusMin, explosionRadiusMax);
}

void ParticleUICreator::SetInitialParticlePosition(UIRect& rect, Vec2 startScreenPos, bool spawnAtStart) {
    rect.GetNode().SetPosition({startScreenPos, 0});
    if (!spawnAtStart) rect.SetAnchoredPosition({0, 0});
}
