#pragma once

/// The late frames of the football scene, in turn: each footballer keeps its model over its body, then the match
/// places the held ball, launches kicks and moves the camera from the poses that those leave.
namespace football_late_order {
inline constexpr int players = 0;
inline constexpr int match = 10;
}  // namespace football_late_order
