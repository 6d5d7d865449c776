#pragma once

/// What a route sign gives the run when it is shot.
enum class ZombieReward { Coins, Health, Magazine, Reload, Multiplier };
