#pragma once
// Display forms of coin and price counts.
#include <QString>

class HelperScript {
public:
    // Groups five or more digits in threes with ","; with useShortForm, five or six digits read as thousands
    // ("12.3K") and seven or more as millions ("1.2m"), the one decimal cut, never rounded. Fewer than five
    // digits stay as they are. Expects decimal digits only.
    static QString ModifyNumberFormat(const QString& number, bool useShortForm);
};
