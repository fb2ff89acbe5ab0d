/*
 * Matches the name of the selected battlefield against the template's entries once, at Start, so a
 * selection made later does not redraw the header.
 */
#include "menus/home/menu_header.h"

#include "core/shared_enums.h"
#include "match/user_data.h"

ENGINE_BEHAVIOUR(MenuHeader);

void MenuHeader::Start() {
    if (!headerImage) return;
    const QString wanted = QString::fromUtf8(Name(UserData::battlefieldSelected));
    QString sprite;
    for (const QVariant& item : ArenaSprites.get()) {
        const QVariantMap entry = item.toMap();
        if (entry["battlefield"].toString() != wanted) continue;
        sprite = entry["headerSprite"].toString();
        break;
    }
    headerImage.SetSource(sprite);
}
