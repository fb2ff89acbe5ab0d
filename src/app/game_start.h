#pragma once
// What the program sets up before its first scene: the outside services on the player's data folder, the
// command line's seed and developer settings, the core managers on a node kept across scene loads, the
// route of the kit's sounds to the audio hub and the window's scale for the kit's pictures.
#include <QString>
#include <memory>

#include "app/command_line.h"
#include "platform/services.h"

struct GameStart {
    std::unique_ptr<platform::Services> services;
    QString error;  // one line when the game cannot start; then nothing else is set
};

// The share folder: "Tolvane" in the user's pictures folder, where the player finds what the game shares.
QString DefaultShareFolder();

// Builds the services (current from now on), applies the seed and the settings, and creates the managers.
GameStart StartGame(const CommandLine& line, const QString& dataFolder, const QString& shareFolder);
