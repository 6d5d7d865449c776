#pragma once

#include "drive/bot.h"

/// Leaves the tank's briefing and drives its run until the time is up or the results show, by input alone: it swipes
/// away from mines, armour and shells coming and over to men on foot, turns the phone toward the likeliest target,
/// taps for the cannon when it is on it and loaded, holds for the machine guns against men close by, and drags the
/// missile onto a cluster when there are shells to spare. With `Controls::Desktop` it uses Left and Right, A and D,
/// Space and Ctrl instead. Skill scales its reactions, aim, dodging and thrift.
BotResult AutoplayTank(Driver& driver, double seconds, float skill, Controls controls);
