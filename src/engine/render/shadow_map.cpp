#include "engine/render/shadow_map.h"

#include <GLES3/gl3.h>

namespace {

constexpr float tallestReceiver = 5;  // metres; what is higher may fall outside the map
constexpr float longestShadow = 40;   // metres from a caster to the circle
constexpr float radiusSlack = 1.1f;   // lets the camera shake without the texels changing size

/// The depth at which a ray from the eye has come down to a height; `limit` when it has not by then.
float DepthAtHeight(Vec3 eye, Vec3 ray, float height, float limit) {
    if (eye.y <= height) return 0;
    return ray.y < 0 ? std::min((height - eye.y) / ray.y, limit) : limit;
}

}  // namespace

ShadowMap::ShadowMap(int size) : size(size) {
    Bind(0);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Id(), 0);
}

void ShadowMap::Fit(const RenderView& view, Vec3 sunDirection, float distance, float limit) {
    const Vec3 lowestRay = Normalized(view.RayThrough({0, -1}));
    reach = std::min(DepthAtHeight(view.eye, lowestRay, 0, distance) + distance, limit);
    const Vec3 center = EncircleGround(view);

    // Seen from the sun, the circle is an ellipse, and what stands on it rises above that.
    const float sine = std::abs(sunDirection.y);
    const float cosine = Length(Flattened(sunDirection));
    const Vec3 half{radius, radius * sine + tallestReceiver / 2 * cosine, radius + longestShadow};
    const Quat toSun = Inverse(LookRotation(sunDirection));
    const Vec3 texel = half * (2.0f / static_cast<float>(size));
    const Vec3 snapped = glm::round(toSun * center / texel) * texel;
    viewProjection = ComposeMatrix({}, {}, 1.0f / half) * ComposeMatrix(-snapped, toSun, Vec3{1});
}

Vec3 ShadowMap::EncircleGround(const RenderView& view) {
    const float height = std::max(view.eye.y, 0.1f);
    const Vec3 eye{0, height, 0};
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 4; ++i) {
        const Vec3 ray = Normalized(view.RayThrough({i % 2 == 0 ? -1 : 1, i < 2 ? -1 : 1}));
        corners[i] = Flattened(ray) * DepthAtHeight(eye, ray, tallestReceiver, reach);
        corners[i + 4] = Flattened(ray) * DepthAtHeight(eye, ray, 0, reach);
    }

    const Vec3 ahead = Cross(view.rotation * axis::right, axis::up);
    const auto [nearest, farthest] = std::ranges::minmax(corners, {}, [&](Vec3 point) { return Dot(point, ahead); });
    // The point of the view's middle line that is as far from the one as from the other.
    const float span = std::max(Dot(farthest - nearest, ahead), 0.01f);
    const float between = (SqrLength(farthest) - SqrLength(nearest)) / (2 * span);
    const Vec3 center = ahead * Clamp(between, Dot(nearest, ahead), Dot(farthest, ahead));
    float needed = 1;
    for (const Vec3& corner : corners) needed = std::max(needed, Distance(corner, center));
    if (needed > radius * radiusSlack || needed < radius / radiusSlack) radius = needed;
    return Flattened(view.eye) + center + axis::up * (tallestReceiver / 2);
}

void ShadowMap::BeginDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, size, size);
    glClear(GL_DEPTH_BUFFER_BIT);
    glScissor(1, 1, size - 2, size - 2);  // the rim stays clear, so all that lies beyond the map is lit
    glEnable(GL_SCISSOR_TEST);
}

void ShadowMap::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
}
