#pragma once

#include "drive/bot.h"

class ZombieGameplayManager;

/// Leaves the zombie run's briefing and plays it until the time is up or the results show, by input alone: it turns
/// the phone toward the zombie that threatens most, taps when the sight lies on its head, swipes the knife at one
/// that has come close or when the magazine is empty, reloads between fights, and at each crossroads shoots the
/// sign whose reward it needs. With `Controls::Desktop` it turns with A and D instead and clicks with the mouse.
/// Skill scales its reactions, aim and judgement.
BotResult AutoplayZombie(Driver& driver, double seconds, float skill, Controls controls);

/// The run of the scene, if it is a zombie run.
Handle<ZombieGameplayManager> CurrentZombieRun();
