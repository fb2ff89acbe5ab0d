#pragma once
// The analytics event of each arena coin purchase, by arena; empty where none is sent.
#include <QString>

#include "core/shared_enums.h"

enum class ArenaDeal { Night, Repair, Buy };

QString ArenaPurchaseEvent(ArenaDeal purchase, Battlefield arena);
// Logs that event, when there is one.
void LogPurchase(ArenaDeal purchase, Battlefield arena);
