/*
 * Searches ordered dictionaries from front to back and stops at the first match, running the
 * callback only then.
 */
#include "core/common_utilities.h"

QString CommonUtilities::CheckDictionaryWithAction(const engine::OrderedMap<QString, QString>& dictionary,
                                                   const QString& ValueToCheck,
                                                   const CallBackFunction& callBack) {
    for (const auto& [key, value] : dictionary)
        if (ValueToCheck.contains(key)) {
            if (callBack) callBack();
            return value;
        }
    return {};
}

int CommonUtilities::CheckDictionaryWithAction(const engine::OrderedMap<QString, int>& dictionary,
                                               const QString& ValueToCheck,
                                               const CallBackFunction& callBack) {
    for (const auto& [key, value] : dictionary)
        if (key == ValueToCheck) {
            if (callBack) callBack();
            return value;
        }
    // A stored -1 looks the same as no match; only the callback tells them apart.
    return -1;
}
