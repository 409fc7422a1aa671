#pragma once
// ZUCameraShake: the camera's jolt when something heavy lands (bombs,
// fireballs, meteors). The main camera's object answers "ShakeCamera_normal";
// without a main camera nothing happens.
class ZUCameraShake {
public:
    static constexpr const char* SHAKE_NORMAL = "ShakeCamera_normal";

    static void ShakeNormal();
};
