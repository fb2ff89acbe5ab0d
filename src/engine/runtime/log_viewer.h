#pragma once
// The developer's overlay: the recent log and the frame rate, over everything, toggled with F3. The frame
// rate alone can be shown too (the players' own setting): a line in the corner that takes no touches.
namespace engine {
void ToggleLogViewer();
bool LogViewerShown();
void ShowFrameRateCounter(bool shown);
bool FrameRateCounterShown();
// While held (a screen that draws its own frame rate), the corner line stays hidden.
void HoldFrameRateCounter(bool held);
}  // namespace engine
