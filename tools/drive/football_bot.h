#pragma once

#include "drive/bot.h"

class FootballGameplayManager;

/// Leaves the match's briefing and plays it until the time is up or the results show, by input alone: with the ball
/// it turns the phone toward the teammate with the clearest lane ahead, or toward the far side of the goal when it is
/// in range, then presses, swipes to bend a shot round the keeper and lifts. With `Controls::Desktop` it turns with
/// A and D instead and kicks with the mouse. Skill scales its reactions, aim and judgement.
BotResult AutoplayFootball(Driver& driver, double seconds, float skill, Controls controls);

/// The match of the scene, if it is a football match.
Handle<FootballGameplayManager> CurrentFootballMatch();
