#pragma once
// The quit after a logout or a leave: 2.5 s of real time, or at once when the
// back key is held. Real time, because the game clock may stand still.
class KakaoQuitCountdown {
public:
    static constexpr float DELAY_KEY_PRESS = 2.5f;

    // Advances `elapsed` by this frame's real time; true (elapsed back to 0)
    // when the app should quit now, and then quits it.
    static bool Tick(float& elapsed);
};
