#pragma once

#include "content/kits/skeleton.h"

/// A skeleton being posed for one frame of a clip, parents before children. Positions and rotations are in the model's
/// space unless said otherwise.
class Puppet {
public:
    enum class Bend { Knee, Elbow };  // the middle joint points along its bones' +z, or their -z

    explicit Puppet(const Skeleton& skeleton);

    Vec3 Position(int bone) const;
    Quat Rotation(int bone) const;
    const NodePose& LocalPose(int bone) const { return poses[bone]; }

    void SetPosition(int bone, Vec3 position);
    void SetRotation(int bone, Quat rotation);
    /// Turns a bone further about its own axes.
    void Turn(int bone, Vec3 euler) { poses[bone].rotation *= Euler(euler); }

    /// Bends a limb so that its end comes to `target`, or as near as it can, with the middle joint toward `pointing`.
    /// The limb is `upper` and the two bones after it, each on the -y axis of the one before.
    void Reach(int upper, Vec3 target, Vec3 pointing, Bend bend);

private:
    const Skeleton& skeleton;
    std::vector<NodePose> poses;
};

/// Records a clip. `pose` is handed a puppet at rest for each frame, with the frame's time in seconds.
AnimationClip Record(const Skeleton& skeleton, float duration, bool loops,
                     const std::function<void(Puppet&, float time)>& pose);

/// Swings between -1 and 1, once as `phase` goes from 0 to 1.
inline float Wave(float phase) {
    return std::sin(2 * pi * phase);
}

/// The round of one foot of something that runs on the spot, while the ground passes under it at an even speed.
struct Gait {
    float stride = 2;       // metres of ground that pass in one round
    float contact = 0.33f;  // the share of the round for which the foot is down
    float lift = 0.3f;      // metres

    /// From the middle of the foot's contact. It lands at phase 0; whole rounds make no difference.
    Vec3 FootAt(float phase) const;
};
