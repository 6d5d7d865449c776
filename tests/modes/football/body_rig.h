#pragma once

#include "modes/football/body/football_player.h"
#include "support/world_test.h"

/// A footballer of bare nodes standing at the origin and facing +z: a model root with the rig's twenty bones, named
/// with a rig prefix as exported models name them, and a "Team marker".
class FootballBodyTest : public WorldTest {
protected:
    static constexpr float frame = 1.0f / 60;

    FootballPlayer& SpawnPlayer(FootballPlayer::Role role = FootballPlayer::Role::Teammate, bool rigged = false) {
        Node& node = Spawn([&](Node& root) {
            root.AddChild("Team marker");
            if (rigged) BuildRig(root.AddChild("Model"));
            root.Add<FootballPlayer>([&](FootballPlayer& player) {
                player.role = role;
                if (!rigged) return;
                player.visualRoot = root.GetChild("Model");
                player.hips = root.GetChild("rig:Hips");
                player.rightHand = root.GetChild("rig:RightHand");
                player.leftHand = root.GetChild("rig:LeftHand");
                player.kickingToe = root.GetChild("rig:RightToeBase");
            });
        });
        return node.Get<FootballPlayer>();
    }

    static float Now() { return static_cast<float>(Time().Now()); }

private:
    static Node& Bone(Node& parent, const std::string& name, Vec3 at) { return parent.AddChild("rig:" + name, at); }

    static void BuildRig(Node& model) {
        Node& hips = Bone(model, "Hips", {0, 1, 0});
        Node& spine1 = Bone(hips, "Spine1", {0, 0.1f, 0});
        Node& spine2 = Bone(spine1, "Spine2", {0, 0.15f, 0});
        Node& neck = Bone(spine2, "Neck", {0, 0.2f, 0});
        Bone(Bone(neck, "Head", {0, 0.1f, 0}), "HeadTop_End", {0, 0.2f, 0});
        for (const float side : {-1.0f, 1.0f}) {
            const std::string name = side < 0 ? "Left" : "Right";
            Node& arm = Bone(spine2, name + "Arm", {side * 0.18f, 0.12f, 0});
            Bone(Bone(arm, name + "ForeArm", {side * 0.28f, 0, 0}), name + "Hand", {side * 0.25f, 0, 0});
            // The thighs' capsules overlap, as a real pair's do at the hips.
            Node& upLeg = Bone(hips, name + "UpLeg", {side * 0.07f, -0.05f, 0});
            Node& foot = Bone(Bone(upLeg, name + "Leg", {0, -0.45f, 0}), name + "Foot", {0, -0.42f, 0});
            Bone(foot, name + "ToeBase", {0, -0.05f, 0.12f});
        }
    }
};
