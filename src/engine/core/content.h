#pragma once
// Where the program finds what it loads: the `content` folder beside the executable, which links to the
// source tree's assets/, data/ and src/ (templates). Assets are named by address: their path below assets/
// without the extension, as "sound/ui/tap" or "art/avatars/avatar_03".
#include <QString>
#include <string_view>

namespace engine {

// The content folder; overridable for tests and packages.
QString ContentDir();
void SetContentDir(const QString& dir);

// The file of an asset address, trying the extensions of its kind in order; empty when none exists.
QString AssetFile(std::string_view address);
// The file of a shipped table or tuned-value file below data/, as "levels/thar.csv".
QString DataFile(std::string_view name);

}  // namespace engine
