/*
 * Wraps the TOLVANE_VERSION macro, a string literal, in a QString.
 */
#include "app/version.h"

QString AppVersion() {
    return QStringLiteral(TOLVANE_VERSION);
}
