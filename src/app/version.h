#pragma once
#include <QString>

// The application's version, as the splash and --version show it.
QString AppVersion();
