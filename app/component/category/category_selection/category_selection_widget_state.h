#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/category_data_struct.h"
#include "backend/supabase/database/tables/category.h"
#include "component/budget/budget_category_options/budget_category_picker_config.h"
#include "component/budget/budget_category_options/category_coverage_dialog.h"
#include "component/category/category_selection/category_selection_model.h"
#include "services/connectivity/connectivity_mixin.h"

// The category picker: a grid of one kind's categories to choose from, and "Add
// category", which creates a category (not picked) without leaving the form.
//
// Normal mode offers the current wallet's categories from the app state's list of the
// kind. Budget mode (a budget configuration given) offers the budget's options of the
// kind with their wallet coverage; a partly covered option first asks whether to add
// the category to the wallets that lack it. Categories are only created in wallets the
// user owns; the others are named in the message.
//
// Results go through the callbacks (C++ openers) or the signals (QML openers); the
// view closes the sheet on closeRequested.
class CategorySelectionWidgetState : public QObject, public ConnectivityMixin, public CategoryCoverageDialogHost {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString categoryType READ categoryType WRITE setCategoryType NOTIFY tilesChanged)
    Q_PROPERTY(bool budgetMode READ budgetMode NOTIFY tilesChanged)
    // Per tile: title (as shown), iconUrl, and in budget mode badge
    // {walletsCovered, selectedCount, coversEveryWallet}.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
    Q_PROPERTY(bool showCoverage READ showCoverage NOTIFY tilesChanged)
    Q_PROPERTY(QString coverageHint READ coverageHint NOTIFY tilesChanged)
    Q_PROPERTY(bool hasNetworkConnection READ online NOTIFY connectionChanged)
    Q_PROPERTY(CategoryCoverageDialogRequest* coverageDialog READ coverageDialog NOTIFY coverageDialogChanged)
public:
    using OnCategorySelected = std::function<QCoro::Task<void>(CategoryDataStruct)>;
    using OnBudgetOptionSelected = std::function<QCoro::Task<void>(BudgetCategoryOption)>;
    using OnBudgetOptionsChanged = std::function<void(QList<BudgetCategoryOption>)>;

    explicit CategorySelectionWidgetState(QObject* parent = nullptr);
    ~CategorySelectionWidgetState() override;

    QString categoryType() const { return categoryType_; }
    void setCategoryType(const QString& type);
    bool budgetMode() const { return budgetConfig_.has_value(); }
    QVariantList tiles() const;
    bool showCoverage() const;
    QString coverageHint() const;
    bool online() const { return lastKnownConnected; }
    CategoryCoverageDialogRequest* coverageDialog() const { return coverageDialog_; }

    void setOnCategorySelected(OnCategorySelected callback) { onCategorySelected_ = std::move(callback); }
    // Budget mode; the picker works on a copy of the configuration's options from here on.
    void setBudgetConfig(BudgetCategoryPickerConfig config);
    void setOnBudgetOptionSelected(OnBudgetOptionSelected callback) { onBudgetOptionSelected_ = std::move(callback); }
    void setOnBudgetOptionsChanged(OnBudgetOptionsChanged callback) { onBudgetOptionsChanged_ = std::move(callback); }
    const QList<BudgetCategoryOption>& budgetOptions() const { return budgetOptions_; }
    // The options of the picker's kind, as the tiles show them.
    QList<BudgetCategoryOption> visibleBudgetOptions() const;

    // A tap on the tile at the index.
    Q_INVOKABLE void tapTile(int index);
    QCoro::Task<void> runTapTile(int index);
    // Hands the create sheet's state (CreateCategoryDuringSelectionWidgetState) this
    // picker's creation, which it awaits before it closes.
    Q_INVOKABLE void attachCreateSheet(QObject* createSheetState);
    // What the create sheet hands over: creates the category (throws when it failed).
    QCoro::Task<void> addCategory(CategoryDataStruct category);

    void showCoverageDialog(CategoryCoverageDialogRequest* request) override;

signals:
    // The kind, the app state's lists or the options changed.
    void tilesChanged();
    void connectionChanged();
    void coverageDialogChanged();
    // For QML openers: the picked category as {title, id, type, iconImageUrl}.
    void categorySelected(const QVariantMap& category);
    // Done: the view closes the sheet.
    void closeRequested();

private:
    QCoro::Task<void> tapAppStateCategory(int index);
    QCoro::Task<void> tapBudgetOption(BudgetCategoryOption option);
    QCoro::Task<void> addInNormalMode(CategoryDataStruct category);
    QCoro::Task<void> addInBudgetMode(CategoryDataStruct category);
    // The rows created in each wallet, one after another. Wallets the user does not own
    // are skipped and returned in `notOwned`. A failure part-way through is thrown as
    // CreateInFailed, which carries the rows made before it.
    QCoro::Task<QList<CategoryRow>> createIn(std::optional<QString> iconUrl, QString title, QList<qint64> walletIds,
                                             QList<qint64>* notOwned);
    // Replaces the option with the same key, or appends it.
    void putOption(const BudgetCategoryOption& option);
    void publishOptions();
    QString notOwnedText(const QList<qint64>& walletIds) const;
    const QList<CategoryDataStruct>* appStateList() const;

    QString categoryType_ = QStringLiteral("Expense");
    std::optional<BudgetCategoryPickerConfig> budgetConfig_;
    QList<BudgetCategoryOption> budgetOptions_;
    OnCategorySelected onCategorySelected_;
    OnBudgetOptionSelected onBudgetOptionSelected_;
    OnBudgetOptionsChanged onBudgetOptionsChanged_;
    QPointer<CategoryCoverageDialogRequest> coverageDialog_;
    bool tapping_ = false;
    PageModel<CategorySelectionModel> _model;
};
