#pragma once
// The way from the map and its arena popup to the coin shop, when coins are short or the wallet's "+" is
// pressed: offline, the refusal sound (the connection check shows its own notice); a shop whose store
// connection failed at start-up tries it again, and opens nothing; otherwise the shop opens over whatever
// popup is up.
#include <QString>

#include "engine/runtime/behaviour.h"

void HandOffToShop(engine::Behaviour& from, const QString& refusalClip);
