/*
 * Sends coin particles between a counter and another UI element. `IsPossible` has to hold before
 * `Earn` or `Spend` is called, because both use the counter and the particle creator without
 * checking them again.
 */
#include "frontend/windows/coin_flight.h"

#include "foundation/rewards/particle_ui_creator.h"
#include "foundation/variables/variable_so.h"

bool CoinFlight::IsPossible(Handle<UIRect> otherEnd) const {
    return icon && counter && counter->T() && otherEnd && ParticleUICreator::Instance && count > 0 && duration > 0;
}

void CoinFlight::Earn(UIRect& source, const IntSO& balance, int amount) const {
    const int newBalance = balance.Value();
    // The balance has already risen, so the old value is worked out backwards: 150 after earning
    // 50 gives 100.
    const int oldBalance = WrappingSub(newBalance, amount);
    // Corrects the counter if the balance moved during the flight: with 20 more earned meanwhile,
    // it goes from 150 to 170. The balance is held by reference and must outlive the flight.
    const auto catchUp = [counter = counter, &balance, newBalance] {
        if (counter && balance.Value() != newBalance) counter->SetValue(balance.Value(), /*animate=*/false);
    };
    // Set back first, so that the count starts from the old balance even if the counter already
    // shows the new one.
    counter->SetValue(oldBalance, /*animate=*/false);
    const ParticleSequence sequence{.icon = icon,
                                    .target = counter->T(),
                                    .uiStart = source,
                                    .count = count,
                                    .totalDuration = duration,
                                    .textUpdater = counter,
                                    .onComplete = catchUp,
                                    .spawnAtStart = spawnAtStart,
                                    .particleSound = ParticleUISoundType::CoinParticleAdd};
    ParticleUICreator::Instance->CreateParticlesIntWithStart(sequence, oldBalance, newBalance);
}

void CoinFlight::Spend(UIRect& destination, int oldBalance, int newBalance, bool unscaled, const Tracked& owner,
                       std::function<void()> landed) const {
    // The callback keeps the owner's lifetime and not the owner, which may be destroyed while the
    // coins are still in the air.
    const auto onComplete = [lifetime = owner.GetLifetime(), landed = std::move(landed)] {
        if (lifetime.IsAlive()) landed();
    };
    const ParticleSequence sequence{.icon = icon,
                                    .target = destination,
                                    .uiStart = counter->T(),
                                    .count = count,
                                    .totalDuration = duration,
                                    .onComplete = onComplete,
                                    .particleSound = ParticleUISoundType::CoinParticleRemove,
                                    .useUnscaledTime = unscaled};
    ParticleUICreator::Instance->CreateParticlesIntWithStart(sequence, oldBalance, newBalance);
}
