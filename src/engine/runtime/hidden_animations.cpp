/*
 * Installs or uninstalls its driver only when hidden flips, then advances it on each hidden frame,
 * including the installing one.
 */
#include "engine/runtime/hidden_animations.h"

namespace engine {

HiddenAnimations::~HiddenAnimations() {
    if (following) driver.uninstall();
}

void HiddenAnimations::Frame(bool hidden) {
    if (hidden != following) {
        following = hidden;
        if (hidden)
            driver.install();
        else
            driver.uninstall();
    }
    if (following) driver.advance();
}

}  // namespace engine
