#include "core/helper_script.h"

namespace {

QString GroupThousands(const QString& digits) {
    QString grouped;
    const qsizetype length = digits.size();
    for (qsizetype i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0) grouped += u',';
        grouped += digits[i];
    }
    return grouped;
}

// The grouped text cut before its last `dropped` characters, with the next digit as the one decimal.
QString ShortForm(const QString& grouped, qsizetype dropped, QChar unit) {
    const qsizetype g = grouped.size();
    return grouped.left(g - dropped) + u'.' + grouped[g - dropped + 1] + unit;
}

}  // namespace

QString HelperScript::ModifyNumberFormat(const QString& number, bool useShortForm) {
    const qsizetype length = number.size();
    if (length < 5) return number;
    QString grouped = GroupThousands(number);
    if (!useShortForm) return grouped;
    return length >= 7 ? ShortForm(grouped, 8, u'm') : ShortForm(grouped, 4, u'K');
}
