#pragma once

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/category_data_struct.h"
#include "backend/supabase/database/tables/category.h"

// "Check your categories" before a bank history import: the wallet's expense and income
// categories the import files into, a missing one added on the spot, and the user's
// categorisation rules. It ends with true ("Start import") or without an answer.
class CategoryReviewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by the bank connect sheet")
    Q_PROPERTY(QVariantList expense READ expense NOTIFY changed)
    Q_PROPERTY(QVariantList income READ income NOTIFY changed)
    Q_PROPERTY(int ruleCount READ ruleCount NOTIFY changed)
    // The category lookup failed: the sections offer a retry, not an empty list.
    Q_PROPERTY(bool lookupFailed READ lookupFailed NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    explicit CategoryReviewState(qint64 walletId, QObject* parent = nullptr);

    // The wallet's categories, oldest first; none when the lookup failed (logged).
    static QCoro::Task<std::optional<QList<CategoryRow>>> loadCategories(qint64 walletId);
    // The signed-in user's rules; 0 when the lookup failed (logged).
    static QCoro::Task<int> loadRuleCount();
    // Both loads, before the review opens.
    QCoro::Task<void> load();

    // Each: title, iconUrl (the default icon when the row has none).
    QVariantList expense() const { return section(QStringLiteral("Expense")); }
    QVariantList income() const { return section(QStringLiteral("Income")); }
    int ruleCount() const { return ruleCount_; }
    bool lookupFailed() const { return !categories_.has_value(); }
    QVariantMap texts() const;

    Q_INVOKABLE void retry();
    // The view's creation sheet hands its new category here.
    Q_INVOKABLE void attachCreateSheet(QObject* createSheetState);
    // A trimmed, new title of the type is written (backend, then the local copy); an
    // empty one is ignored and one the wallet has already is refused with a message.
    QCoro::Task<void> addCategory(QString type, CategoryDataStruct category);
    Q_INVOKABLE void openRules();
    QCoro::Task<void> _openRules();
    Q_INVOKABLE void startImport();

signals:
    void changed();

private:
    QVariantList section(const QString& type) const;
    QCoro::Task<void> reloadCategories();

    qint64 walletId_;
    std::optional<QList<CategoryRow>> categories_ = QList<CategoryRow>{};
    int ruleCount_ = 0;
};
