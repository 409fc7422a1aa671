#pragma once
// ZUCameraShake: the camera's jolt when something heavy lands (bombs,
// fireballs, meteors; rocks and traps shake it weakly). The main camera's
// object answers "ShakeCamera_normal" and "ShakeCamera_weak"; without a main
// camera nothing happens.
class ZUCameraShake {
public:
    static constexpr const char* SHAKE_NORMAL = "ShakeCamera_normal";

    static constexpr const char* SHAKE_WEAK = "ShakeCamera_weak";

    static void ShakeNormal();
    static void ShakeWeak();
};
