#pragma once

#include "engine/animation/animation_graph.h"
#include "engine/scene/node.h"

/// Plays a graph's states on the nodes below its own, starting with the default state. It writes them every frame,
/// between the tweens and the late frames; what a state does not move returns to the pose it had when first bound.
/// While disabled it writes nothing and its time stands still, but it may be given orders.
///
/// An unknown state, parameter or node is warned of once and otherwise ignored.
class Animator : public Component {
public:
    const AnimationGraph* graph = nullptr;  // set before anything is called
    float speed = 1;
    bool useUnscaledTime = false;
    bool applyRootMotion = true;  // whether clips may move the animator's own node

    /// Cuts to a state, `offset` seconds into its clip. A state that is playing starts again.
    void Play(std::string_view state, float offset = 0) { CrossFade(state, 0, offset); }
    /// Like `Play`, but blends there from whatever shows now.
    void CrossFade(std::string_view state, float seconds, float offset = 0);

    bool HasState(std::string_view state) const { return graph && graph->FindState(state) != AnimationGraph::none; }
    /// During a cross-fade, the state that is fading in.
    std::string_view CurrentState() const;
    /// Seconds that one pass of a state takes at speed 1.
    float Duration(std::string_view state);

    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter);

    /// Back to the start of the default state, with the parameters as they began.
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

    /// The two motions of a state that its parameter lies between.
    struct Mix {
        const AnimationGraph::Motion& from;
        const AnimationGraph::Motion& to;
        float share = 0;

        float Duration() const { return Lerp(from.clip->duration, to.clip->duration, share); }
    };

    bool Bind();
    int StateIndex(std::string_view state);
    int ParameterIndex(std::string_view parameter);
    void WarnUnknown(std::string_view kind, std::string_view name) const;

    void Begin(int state, float fadeSeconds, float offset);
    Mix MixOf(int state) const;
    void Advance(Playback& playback, float seconds) const;
    void Sample(const Playback& playback, std::vector<NodePose>& poses);
    void WriteNodes() const;

    std::vector<float> parameters;
    Playback current;
    std::optional<Playback> leaving;  // none when a fade began during another: it then starts from a still pose
    float fadeDuration = 0;
    float fadeLeft = 0;

    // One entry for each of the graph's targets.
    std::vector<Handle<Node>> nodes;
    std::vector<NodePose> rest;
    std::vector<NodePose> shown;
    std::vector<NodePose> fadeSource;
    std::vector<NodePose> blendPartner;
    bool bound = false;
};
