#pragma once

#include "engine/physics/collider.h"
#include "modes/football/body_rig.h"
#include "modes/football/match/football_gameplay_manager.h"

/// A match manager that is never woken, so that a test drives its parts by hand; a ball; a goal at +z with posts and
/// a crossbar under the pitch; and rigged footballers that face +z.
class FootballBallTest : public FootballBodyTest {
protected:
    static constexpr float lineZ = 52.5f;  // the attacked goal line
    static constexpr float frameThickness = 0.12f;

    FootballBallTest() {
        Node& root = world.CreateNode("Match");
        root.SetActive(false);
        match = &root.Add<FootballGameplayManager>();
        ball = &world.CreateNode("Ball", {0, match->ballHeight, 0});
        match->ball = ball;
        Node& pitch = world.CreateNode("Pitch");
        match->pitchModel = pitch;
        const float half = match->goalWidth / 2 + frameThickness / 2;
        for (const float x : {-half, half}) {
            AddFrame(pitch, "Post", {x, match->goalHeight / 2, lineZ},
                     {frameThickness, match->goalHeight, frameThickness});
        }
        AddFrame(pitch, "Crossbar", {0, match->goalHeight + frameThickness / 2, lineZ},
                 {2 * half + frameThickness, frameThickness, frameThickness});
    }

    FootballPlayer& AddPlayer(FootballPlayer::Role role, Vec3 position) {
        FootballPlayer& player = SpawnPlayer(role, /*rigged=*/true);
        player.GetNode().SetPosition(position);
        match->players.emplace_back(player);
        return player;
    }

    static void AddFrame(Node& pitch, const char* name, Vec3 center, Vec3 size) {
        Node& node = pitch.AddChild(name, center);
        node.Add<BoxCollider>([&](BoxCollider& box) { box.size = size; });
    }

    /// Puts the ball in flight along `path`, from its start.
    void Fly(const FootballBallPath& path) {
        match->path = path;
        match->flightTime = match->travelled = 0;
        match->phase = FootballPhase::Flight;
        ball->SetPosition(path.Position(0));
    }

    FootballGameplayManager* match = nullptr;
    Node* ball = nullptr;
};
