#pragma once
// What the logout and the leave do once the messenger and the server agreed:
// the device forgets everything (the whole preference store, written at
// once), nothing is saved again in this run, and the messenger forgets the
// login. The app then quits; the next start begins clean.
class KakaoAccountEnd {
public:
    static void WipeDevice();
};
