#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/wallet_with_members.h"
#include "services/category_copy/category_copy_plan.h"

// The "Copy categories" sheet: fills the target wallet with categories and
// subcategories of another of the user's wallets. First the user picks a source
// wallet, then which of its categories to add (every line with work preselected);
// copying runs the chosen lines and closes with the number of rows created. Only the
// target's owner may copy; a target missing from the user's wallets counts as
// someone else's.
class CopyCategoriesSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through showCopyCategoriesSheet")
    Q_PROPERTY(QString targetWalletName READ targetWalletName CONSTANT)
    Q_PROPERTY(Body body READ body NOTIFY stepChanged)
    Q_PROPERTY(bool sourceChosen READ sourceChosen NOTIFY stepChanged)
    Q_PROPERTY(bool showSelectAll READ showSelectAll NOTIFY stepChanged)
    Q_PROPERTY(bool showCopyButton READ showCopyButton NOTIFY stepChanged)
    // {id, name, credit, categoryCount} of each source wallet, oldest membership first.
    Q_PROPERTY(QVariantList walletRows READ walletRows NOTIFY walletsChanged)
    // {sourceId, title, iconUrl, hasTarget, missingCount, hasWork, selected} per plan
    // line of each type.
    Q_PROPERTY(QVariantList expenseLines READ expenseLines NOTIFY selectionChanged)
    Q_PROPERTY(QVariantList incomeLines READ incomeLines NOTIFY selectionChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY selectionChanged)
    Q_PROPERTY(bool copying READ copying NOTIFY copyingChanged)
    Q_PROPERTY(bool closed READ isClosed NOTIFY finished)

public:
    // What the body shows, the first that applies. NoTarget: the target is none of the
    // user's open wallets (archived or being deleted), so the user is asked for one.
    enum class Body { LoadingWallets, LoadFailed, NoTarget, NotOwner, WalletList, NoOtherWallet, LoadingCategories,
                      PlanEmpty, NothingToAdd, CategoryList };
    Q_ENUM(Body)

    CopyCategoriesSheetState(qint64 targetWalletId, QString targetWalletName, QObject* parent = nullptr);

    QString targetWalletName() const { return targetWalletName_; }
    Body body() const;
    bool sourceChosen() const { return selectedSource_.has_value(); }
    bool showSelectAll() const;
    bool showCopyButton() const;
    QVariantList walletRows() const;
    QVariantList expenseLines() const { return linesOfType(QStringLiteral("Expense")); }
    QVariantList incomeLines() const { return linesOfType(QStringLiteral("Income")); }
    int selectedCount() const { return int(selection_.size()); }
    bool allSelected() const;
    bool copying() const { return copying_; }
    bool isClosed() const { return closed_; }
    // What the sheet closed with: the categories plus subcategories created.
    int result() const { return result_; }
    const QList<CategoryCopyItem>& plan() const { return plan_; }
    // Each insert's time limit (tests shorten it).
    void setInsertTimeLimitMs(int ms) { insertTimeLimitMs_ = ms; }

    // Reads the user's wallets and their categories (the sheet's opening).
    QCoro::Task<void> load();
    Q_INVOKABLE void selectWallet(qint64 walletId);
    QCoro::Task<void> runSelectWallet(qint64 walletId);
    // The back arrow: the wallet list again; the selection goes.
    Q_INVOKABLE void back();
    Q_INVOKABLE void toggle(qint64 sourceId);
    Q_INVOKABLE void toggleAll();
    Q_INVOKABLE QCoro::QmlTask copy();
    QCoro::Task<void> runCopy();
    // Any other close: nothing created.
    Q_INVOKABLE void dismiss() { finish(0); }

signals:
    void stepChanged();
    void walletsChanged();
    void selectionChanged();
    void copyingChanged();
    void finished();

private:
    QList<CategoryCopyItem> copyable() const;
    QVariantList linesOfType(const QString& type) const;
    void finish(int created);

    const qint64 targetWalletId_;
    const QString targetWalletName_;
    bool loadingWallets_ = true;
    bool loadFailed_ = false;
    bool copying_ = false;
    bool noTarget_ = false;
    bool notOwner_ = false;
    QList<WalletWithMembersRow> sourceWallets_;
    QHash<qint64, QList<CategoryRow>> categoriesByWallet_;
    std::optional<WalletWithMembersRow> selectedSource_;
    int choice_ = 0;  // counts choices and returns to the list: a late plan is dropped
    bool loadingCategories_ = false;
    QList<CategoryCopyItem> plan_;
    QSet<qint64> selection_;
    int insertTimeLimitMs_ = 15000;
    bool closed_ = false;
    int result_ = 0;
};
