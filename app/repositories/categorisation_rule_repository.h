#pragma once

#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>

#include "repositories/backend_source.h"

#include "backend/supabase/database/tables/categorisation_rule.h"

class RepositoryRegistry;

// The user's learned categorisation rules ("<item> should be <category>"): the backend
// table categorisation_rule (not kept locally).
class CategorisationRuleRepository {
public:
    explicit CategorisationRuleRepository(RepositoryRegistry& registry);

    QCoro::Task<QList<CategorisationRuleRow>> queryOf(QString userId);
    // The user's rules as the memory sheet lists them: oldest first.
    QCoro::Task<QList<CategorisationRuleRow>> queryOldestFirst(QString userId);
    QCoro::Task<void> updateText(qint64 id, QString text);
    QCoro::Task<void> insert(QString userId, QString text);
    QCoro::Task<void> remove(qint64 id);

private:
    BackendSource backend_;
};
