/*
 * Files sprites into a library, category by category, from lists of positions.
 */
#include "tools/authoring/sprite_authoring.h"

#include <utility>

void WarriorAnimationMaker::Start() const {
    if (!spriteLibrary) return;
    const std::pair<const char*, const std::vector<int>*> categories[] = {
        {"default", &defaultIndexs},          {"Idle_1", &idle1SpriteIndexes},
        {"Idle_2", &idle2SpriteIndexes},      {"LaughFull", &LaughFullSpriteIndexes},
        {"LaughCut", &LaughCutSpriteIndexes}, {"AngryFull", &AngryFullSpriteIndexes},
        {"AngryCut", &AngryCutSpriteIndexes}, {"SadFull", &SadFullSpriteIndexes},
        {"SadCut", &SadCutSpriteIndexes}};
    for (const auto& [category, list] : categories)
        for (size_t i = 0; i < list->size(); ++i) {
            const int at = (*list)[i];
            // Returns from the whole method, so later categories stay unfiled too.
            if (at < 0 || size_t(at) >= sprites.size()) return;
            // The label is the place in the list: {7, 8} files sprite 7 under "0" and sprite 8
            // under "1".
            spriteLibrary->AddCategoryLabel(sprites[size_t(at)], category, QString::number(i));
        }
}
