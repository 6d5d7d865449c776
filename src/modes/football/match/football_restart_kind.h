#pragma once

/// Where an attack starts.
enum class FootballRestartKind { CentreSpot, Corner, ThrowIn, KeeperRestart, QuarterField };
