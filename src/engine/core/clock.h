#pragma once
// The one clock of the game. Real time is what passes outside; game time is real time times the time scale;
// the date is the device's date, which tests and the soak may jump. Game code reads no other time source.
#include <QDateTime>
#include <cstdint>

namespace engine {

class Clock {
public:
    // Seconds of real time since the start, and of the last frame.
    double RealTime() const { return realTime; }
    double RealDeltaTime() const { return realDelta; }
    // Seconds of game time since the start, and of the last frame.
    double GameTime() const { return gameTime; }
    double DeltaTime() const { return realDelta * timeScale; }

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale < 0 ? 0 : scale; }

    // Frames run so far; the first frame is frame 1.
    int64_t Frame() const { return frame; }

    // The device's local date and time, moved by every jump.
    QDateTime Now() const;
    QDateTime UtcNow() const { return Now().toUTC(); }
    // Moves the device's date; negative seconds move it back.
    void JumpDate(double seconds) { dateOffsetMs += int64_t(seconds * 1000); }
    // Pins the date to a fixed moment that then advances with real time only (tests).
    void PinDate(const QDateTime& at);

    // Frames a second the loop aims for; 0 means as fast as it can.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int fps) { targetFrameRate = fps; }

    // Called once a frame by the frame loop only.
    void Advance(double realSeconds);

private:
    double realTime = 0, realDelta = 0, gameTime = 0;
    float timeScale = 1;
    int64_t frame = 0;
    int64_t dateOffsetMs = 0;
    bool datePinned = false;
    QDateTime pinnedAt;
    double pinnedRealTime = 0;
    int targetFrameRate = 60;
};

Clock& clock();

}  // namespace engine
