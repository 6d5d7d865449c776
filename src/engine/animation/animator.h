#pragma once

#include "engine/animation/animation_graph.h"
#include "engine/scene/node.h"

class Animator;

/// Sets the goals of an animator's IK pass, which runs after each of its layers is posed. The bones then stand in
/// that layer's pose, so that the goals can be read off the animated feet.
class IIKGoals {
public:
    virtual ~IIKGoals() = default;

    virtual void SetIKGoals(Animator& animator, int layer) = 0;
};

/// Plays a graph's layers on the nodes below its own, each layer starting in its default state. Each layer plays and
/// cross-fades on its own, and lays its pose over those below it on the nodes of its mask, by its weight; then the IK
/// pass may bend it. Every node that a state or a humanoid role names is written every frame, between the tweens and
/// the late frames, at any speed and whether or not it is seen; what a state does not move returns to the pose it had
/// when first bound. Code may move the bones after that, and what follows in the frame sees the change. While
/// disabled it writes nothing and its time stands still, but it may be given orders.
///
/// An order without a layer goes to the base layer. An unknown layer, state, parameter or node is warned of once and
/// otherwise ignored.
class Animator : public Component {
public:
    static constexpr int baseLayer = AnimationGraph::baseLayer;

    const AnimationGraph* graph = nullptr;  // set before anything is called
    float speed = 1;                        // of every layer; at 0 the pose holds and is still written
    bool useUnscaledTime = false;
    bool applyRootMotion = true;  // whether clips may move the animator's own node
    Handle<IIKGoals> ikGoals;     // with none, there is no IK pass

    // Playing

    /// Cuts to a state, `offset` seconds into its clip. A state that is playing starts again.
    void Play(std::string_view state, float offset = 0) { CrossFade(baseLayer, state, 0, offset); }
    void Play(int layer, std::string_view state, float offset = 0) { CrossFade(layer, state, 0, offset); }
    /// Like `Play`, but blends there from whatever the layer shows now, even during another fade.
    void CrossFade(std::string_view state, float seconds, float offset = 0) {
        CrossFade(baseLayer, state, seconds, offset);
    }
    void CrossFade(int layer, std::string_view state, float seconds, float offset = 0);

    /// From 0 to 1. The base layer's is always 1.
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer);
    /// The index of a layer by name, or `AnimationGraph::none`.
    int LayerIndex(std::string_view name);

    bool HasState(std::string_view state, int layer = baseLayer) const;
    /// During a cross-fade, the state that is fading in.
    std::string_view CurrentState(int layer = baseLayer);
    /// The state that a cross-fade is fading in; empty when there is none.
    std::string_view NextState(int layer = baseLayer);
    bool InTransition(int layer = baseLayer);
    /// Seconds that one pass of a state takes at speed 1, with the parameters as they stand.
    float Duration(std::string_view state, int layer = baseLayer);

    // Parameters

    void SetFloat(std::string_view parameter, float value);
    /// Moves toward `value` like a critically damped spring that nearly gets there in twice `dampSeconds`, over a step
    /// of `deltaSeconds`. The spring's speed carries over from one call to the next.
    void SetFloat(std::string_view parameter, float value, float dampSeconds, float deltaSeconds);
    float GetFloat(std::string_view parameter);
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    bool GetBool(std::string_view parameter) { return GetFloat(parameter) != 0; }

    // A humanoid's bones, when the graph names them

    /// Unset for a role that the rig lacks.
    Handle<Node> Bone(HumanBone role);
    /// How high the feet's bones stand above the soles at rest, in the world's metres. The rig is taken to stand on its
    /// node's origin at rest.
    float FeetBottomHeight();

    // Goals for the IK pass, set from `ikGoals` during it. They hold for that pass only. Points are in the world.

    /// Brings the foot's bone `weight` of the way from where it stands to `position`, bending the knee as it was bent.
    void SetFootGoal(BodySide side, Vec3 position, float weight);
    /// Moves the hips, and all on them, before the feet are placed.
    void SetBodyOffset(Vec3 offset);
    /// Turns the spine and the chest `weight` × `bodyWeight` of the way to face `point`, and then the neck and the
    /// head `weight` × `headWeight` of the rest of their way.
    void SetLookAt(Vec3 point, float weight, float bodyWeight, float headWeight);

    /// Back to the start of each layer's default state, with the parameters and the weights as they began.
    void Rebind();
    /// Advances and writes the nodes now. With 0 it only brings the pose up to date.
    void Evaluate(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback {
        int state = AnimationGraph::defaultState;
        float progress = 0;  // through one pass, from 0 to 1
    };

    /// The two motions of a one-dimensional blend that its parameter lies between.
    struct Mix {
        const AnimationGraph::Motion& from;
        const AnimationGraph::Motion& to;
        float share = 0;

        float Duration() const { return Lerp(from.clip->duration, to.clip->duration, share); }
    };

    struct LayerPlay {
        Playback current;
        std::optional<Playback> leaving;  // none when a fade began during another: it then starts from a still pose
        float fadeDuration = 0;
        float fadeLeft = 0;
        float weight = 1;
        std::vector<NodePose> shown;
        std::vector<NodePose> fadeSource;
        std::vector<bool> masked;  // of each slot
    };

    struct Goals {
        std::array<std::optional<std::pair<Vec3, float>>, 2> feet;  // a position and its weight, left then right
        Vec3 bodyOffset;
        std::optional<Vec3> lookAt;
        float lookWeight = 0;
        float bodyWeight = 0;
        float headWeight = 0;
    };

    bool Bind();
    void BindNodes();
    void BindHumanoid();
    void BindMasks();
    int AddSlot(Node* node, NodePose pose);
    bool HasLayer(int layer);
    int StateIndex(int layer, std::string_view state);
    int ParameterIndex(std::string_view parameter);
    void WarnUnknown(std::string_view kind, std::string_view name) const;

    const AnimationGraph::State& StateOf(int layer, const Playback& playback) const;
    void Begin(int layer, int state, float fadeSeconds, float offset);
    Mix MixOf(const AnimationGraph::State& state) const;
    const std::vector<float>& PlaneWeights(const AnimationGraph::State& state) const;
    float DurationOf(const AnimationGraph::State& state) const;
    void Advance(int layer, Playback& playback, float seconds) const;
    void Sample(int layer, const Playback& playback, std::vector<NodePose>& poses);
    /// Undoes what a motion sampled into `blendPartner`.
    void BackToRest(const AnimationGraph::Motion& sampled);
    void SampleLayer(int layer, float seconds);
    void LayOver(int layer);
    void RunIKPass(int layer, std::vector<NodePose>& poses);
    void ReachForGoals();
    void LookAtGoal();
    void TurnToward(std::span<const HumanBone> chain, HumanBone facing, float share);
    void WriteNodes(const std::vector<NodePose>& poses) const;
    void ReturnToDefaults();

    std::vector<float> parameters;
    std::vector<float> parameterSpeeds;  // of damped changes
    std::vector<LayerPlay> layers;
    std::vector<NodePose> layered;  // the pose of all the layers, built one layer at a time
    std::vector<NodePose> overlay;  // one layer's, over those below it, for its IK pass
    Goals goals;

    // One entry for each slot: the graph's targets, and then the humanoid's bones that are none of them.
    std::vector<Handle<Node>> nodes;
    std::vector<AnimationGraph::Target> parts;
    std::vector<NodePose> rest;
    std::vector<NodePose> blendPartner;       // the rest pose, but while a motion is sampled into it to be blended
    mutable std::vector<float> planeWeights;  // of the motions of the two-dimensional blend at hand
    mutable const AnimationGraph::State* weighedState = nullptr;  // whose `planeWeights` those are
    mutable Vec2 weighedAt;                                       // on the blend's two parameters
    std::array<int, humanBoneCount> boneSlots{};
    std::array<Vec3, humanBoneCount> facings{};  // the way the animator's node faces, in each bone's space at rest
    float feetBottom = 0;                        // in the animator node's space
    bool bound = false;
};
