#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/wallet_invites.h"
#include "backend/supabase/database/tables/wallet_with_members.h"
#include "kivo/model/kivo_model.h"

// What the members sheet keeps: the invitation it shows, the last active-invite rows,
// and the one member query that its rebuilds share.
class WalletMembersModel : public KivoModel {
public:
    // The member query in flight or done; the sheet queries again only once it is cleared.
    struct MemberRequest {
        bool done = false;
        bool failed = false;
        QList<WalletWithMembersRow> rows;
    };

    std::optional<QString> activeInviteId;
    std::optional<QList<WalletInvitesRow>> activeInvites;
    std::shared_ptr<MemberRequest> memberRequest;

    void initState(const ModelContext&) override {}
    void dispose() override { disposed_ = true; }
    bool disposed() const { return disposed_; }

    // Ends once a member query has completed, or when the sheet goes, or after
    // `limitMs`: a removal dialog that closed offline starts no query. True when a
    // query completed.
    QCoro::Task<bool> waitForRequestCompleted(int limitMs = 15000);

private:
    bool disposed_ = false;
};
