/*
 * Holds the one shared set of shell hooks, created on first use.
 */
#include "core/shell_link.h"

ShellLink& ShellLink::Get() {
    static ShellLink link;
    return link;
}
