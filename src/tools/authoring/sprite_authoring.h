#pragma once
// Authoring tools for the warriors' sprite libraries and the country list. Each does its whole job once when
// it starts; nothing in the game creates them (see docs/development.md).
#include <QString>
#include <map>
#include <vector>

// A 2D animation library: sprites by asset address, filed under categories, each under a label.
struct SpriteLibrary {
    std::map<QString, std::map<QString, QString>> categories;  // category -> label -> sprite
    void AddCategoryLabel(const QString& sprite, const QString& category, const QString& label) {
        categories[category][label] = sprite;
    }
};

// Files a warrior's frames under the animation categories by lists of positions in `sprites`.
class WarriorAnimationMaker {
public:
    SpriteLibrary* spriteLibrary = nullptr;
    std::vector<QString> sprites;  // every frame of one warrior
    std::vector<int> defaultIndexs, idle1SpriteIndexes, idle2SpriteIndexes, LaughFullSpriteIndexes,
        LaughCutSpriteIndexes, AngryFullSpriteIndexes, AngryCutSpriteIndexes, SadFullSpriteIndexes,
        SadCutSpriteIndexes;

    // The categories in order, each list's i-th sprite under the label i. An index outside `sprites`
    // stops the filing there, leaving what was filed before it.
    void Start() const;
};
