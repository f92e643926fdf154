#include "component/wallet/wallet_members/wallet_members_model.h"

#include <QElapsedTimer>

#include "kivo/util/async.h"

QCoro::Task<bool> WalletMembersModel::waitForRequestCompleted(int limitMs) {
    QElapsedTimer waited;
    waited.start();
    // The model lives as long as the sheet's state holds it; the caller keeps it.
    for (;;) {
        co_await delayMs(50);
        if (disposed_) co_return false;
        if (memberRequest && memberRequest->done) co_return true;
        if (waited.elapsed() >= limitMs) co_return false;
    }
}
