#pragma once

#include <QString>
#include <QUrl>
#include <optional>
#include <qcoro/qcorotask.h>

#include "services/bank_sync/bank_sync_replies.h"

// Shows the bank's link page full-screen and completes with its result: the public
// token, an empty text for a removal the bank confirmed (`completeOnCallback`), or none
// when the page was closed or its callback refused.
QCoro::Task<std::optional<QString>> openBankLinkPage(QUrl linkUrl, QString state, bool completeOnCallback = false);

// The bank login of a link: the page, then the token traded for the accounts; none when
// the page gave no token.
QCoro::Task<std::optional<BankLinkAccounts>> loginAndExchange(QUrl linkUrl, QString state);
