#pragma once
// The story book's pages, read from the shipped table data/story/story.csv. The first data line is the
// opening text page, the last the closing one, and every line between is a puzzle page: a chapter title,
// its five lines in their correct order, then the wins that unlock it, its coins and its experience. The
// table writes a comma inside a text as ";".
#include <QString>
#include <memory>
#include <string>
#include <vector>

class StoryCsvReader {
public:
    struct Story {
        std::vector<QString> storyLines;  // 0 the title, 1 to 5 the lines in order, then the numbers as text
        int winsReq = 0;
        int coinReward = 0;
        int xpReward = 0;
    };

    // The reader of the shipped table, read at first use; the book and the tab bar share it.
    static StoryCsvReader& Shared();

    // Takes the table's text; `file` names it in errors.
    void SetTable(std::string text, std::string file);
    // Rebuilds the pages and the unlocked count from the table and these total wins. The same list object
    // is refilled, so a holder of `stories` sees the new pages. A malformed line throws engine::TableError.
    void ReadCsv(int totalWins);
    // The same with the player's wins from the hub's model (0 without a hub).
    void ReadCsv();

    std::vector<std::string> headers;
    std::vector<std::string> levelDetailStrings;
    std::shared_ptr<std::vector<Story>> stories = std::make_shared<std::vector<Story>>();
    int UnlockedPuzzles = -1;

private:
    Story ParseLine(const std::string& line, int lineNumber) const;

    std::string table;
    std::string fileName = "story/story.csv";
};

// Loads the shipped table into the shared reader and reads it; throws engine::TableError when malformed.
void LoadShippedStory(int totalWins);
