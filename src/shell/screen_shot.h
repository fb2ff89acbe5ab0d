#pragma once
// A picture of the whole window as last drawn, and the frame-rate display.
#include <QString>

namespace shell {

// Writes the window as 24-bit RGB to a PNG file; false when there is no window or the file cannot be written.
bool SaveScreenShot(const QString& path);
void ShowFrameRate(bool shown);

}  // namespace shell
