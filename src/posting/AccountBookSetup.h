#pragma once

#include <QString>

#include "docframe/AccountPeriods.h"
#include "store/Outcome.h"

namespace jinlv {

class SystemParameters;

// The account-book set-up (系统启用设置): names the book and fixes its first period, closing-day offset and
// period length, which also makes the first period the open one. One transaction; the held parameter rows
// are read again when it fails, so they never show what the database does not hold.
class AccountBookSetup {
public:
    explicit AccountBookSetup(SystemParameters& rows) : rows_(rows) {}
    // The name is cut to its first 50 characters.
    Outcome run(const QString& bookName, const AccountBookSettings& settings);

    static constexpr int kNameLength = 50;

private:
    SystemParameters& rows_;
};

// "帐本名称" SYSVAL: 1 after the book was emptied, 2 after a set-up.
inline constexpr int kBookEmptied = 1;
inline constexpr int kBookSetUp = 2;

}  // namespace jinlv
