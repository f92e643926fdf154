#include "repositories/row_owner.h"

#include "auth/supabase_auth/signed_in_user.h"

QJsonObject withSignedInOwner(QJsonObject row) {
    const QString column = QStringLiteral("user_id");
    if (!row.contains(column)) row.insert(column, signedInUserId());
    return row;
}
