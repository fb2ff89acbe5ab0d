#pragma once
// The developer's overlay: the recent log and the frame rate, over everything, toggled with F3.
namespace engine {
void ToggleLogViewer();
bool LogViewerShown();
}  // namespace engine
