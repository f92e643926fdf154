#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/category_data_struct.h"
#include "backend/supabase/database/tables/wallet_with_members.h"
#include "component/budget/budget_category_options/budget_category_option.h"
#include "component/budget/budget_category_options/budget_category_picker_config.h"
#include "component/category/category_selection/category_selection_widget_state.h"
#include "repositories/budget_repository.h"

// What the create and edit budget pages share: the type chips, title, amount, start
// date, recurrence, the wallets (one currency), the categories picked through the
// picker's budget mode with their coverage, the save checks and the link sets. Each
// page adds its opening and its write.
class BudgetFormState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the budget pages' states")
    Q_PROPERTY(QVariantList walletList READ walletList WRITE setWalletList NOTIFY walletsChanged)
    Q_PROPERTY(QString budgetType READ budgetType NOTIFY typeChanged)
    Q_PROPERTY(QString headingKey READ headingKey NOTIFY typeChanged)
    Q_PROPERTY(QString subtitleKey READ subtitleKey NOTIFY typeChanged)
    // The catalogue keys of the form's labels: each page has its own.
    Q_PROPERTY(QVariantMap labelKeys READ labelKeys CONSTANT)
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText NOTIFY fieldsChanged)
    Q_PROPERTY(QString titleError READ titleError NOTIFY errorsChanged)
    Q_PROPERTY(QString amountFieldValue READ amountFieldValue NOTIFY fieldsChanged)
    Q_PROPERTY(QString amountError READ amountError NOTIFY errorsChanged)
    Q_PROPERTY(QString startDateText READ startDateText NOTIFY fieldsChanged)
    Q_PROPERTY(QDateTime pickerDate READ pickerDate NOTIFY fieldsChanged)
    Q_PROPERTY(QString recurrence READ recurrence WRITE chooseRecurrence NOTIFY fieldsChanged)
    Q_PROPERTY(QStringList recurrenceOptions READ recurrenceOptions CONSTANT)
    // Per chip: title, iconUrl, showBadge, badge {walletsCovered, selectedCount, coversEveryWallet}.
    Q_PROPERTY(QVariantList categoryChips READ categoryChips NOTIFY categoriesChanged)
    // Per chip: id, label, selected, dimmed.
    Q_PROPERTY(QVariantList walletChips READ walletChips NOTIFY walletsChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    explicit BudgetFormState(QObject* parent = nullptr);
    ~BudgetFormState() override;

    QVariantList walletList() const;
    void setWalletList(const QVariantList& rows);
    QString budgetType() const { return budgetType_; }
    virtual QString headingKey() const = 0;
    virtual QString subtitleKey() const = 0;
    virtual QVariantMap labelKeys() const = 0;
    QString titleText() const { return titleText_; }
    void setTitleText(const QString& text);
    QString titleError() const { return titleError_; }
    QString amountFieldValue() const { return amountFieldValue_; }
    QString amountError() const { return amountError_; }
    QString startDateText() const;
    QDateTime pickerDate() const;
    QString recurrence() const { return recurrence_; }
    void chooseRecurrence(const QString& recurrence);
    static QStringList recurrenceOptions();
    QVariantList categoryChips() const;
    QVariantList walletChips() const;
    bool saving() const { return saving_; }

    const QList<qint64>& selectedWalletIds() const { return *selectedWalletIds_; }
    const QList<CategoryDataStruct>& selectedCategories() const { return selectedCategories_; }
    const QList<BudgetCategoryOption>& categoryOptions() const { return categoryOptions_; }
    std::optional<QString> selectedCurrency() const { return selectedCurrency_; }
    std::optional<QDateTime> startDate() const { return startDate_; }

    Q_INVOKABLE void tapType(const QString& type);
    // The field reported its plain text (it does on every change and caret move). The
    // amount's check starts once that text differs from what the field started with, so
    // a tap into the untouched field shows no error.
    Q_INVOKABLE void amountEdited(const QString& plainText);
    // The date picker closed: a day (month 1 to 12), or year 0 when dismissed.
    Q_INVOKABLE void datePickerClosedOn(int year, int month, int day);
    Q_INVOKABLE void tapWallet(qint64 walletId);
    QCoro::Task<void> runTapWallet(qint64 walletId);
    Q_INVOKABLE void removeCategory(int index);
    // "Add category": the view opens the picker sheet and hands its state here.
    Q_INVOKABLE void openCategoryPicker() { emit categorySheetRequested(); }
    Q_INVOKABLE void configurePicker(CategorySelectionWidgetState* picker);
    Q_INVOKABLE QCoro::QmlTask saveTask();
    // True when the budget was written and the page closed.
    QCoro::Task<bool> runSave();
    Q_INVOKABLE void close();

    // The picker's callbacks.
    void _recordSelectedOption(const BudgetCategoryOption& option);
    void optionPicked(const BudgetCategoryOption& option);
    void optionsChanged(QList<BudgetCategoryOption> options);
    void categoryPicked(const CategoryDataStruct& category);
    void removeFromSelectedCategory(const CategoryDataStruct& category);
    QHash<qint64, QString> _walletNamesById() const;
    BudgetCategoryPickerConfig _categoryPickerConfig() const;
    std::optional<QString> _titleFieldTextControllerValidator(const std::optional<QString>& text) const;
    // The category rows the budget links: each picked option's row in every wallet
    // that has it, else the category's own id; each id once, first place kept.
    QList<qint64> linkedCategoryIds() const;
    // The loaded options replace the page's; the latest load wins (a slower earlier
    // load that ends after it is dropped). Awaited by tests.
    QCoro::Task<void> _loadCategoryOptions();

signals:
    void walletsChanged();
    void typeChanged();
    void fieldsChanged();
    void errorsChanged();
    void categoriesChanged();
    void savingChanged();
    void categorySheetRequested();
    void closed();

protected:
    // The row's columns and links are written here: false when there was nothing to
    // write; throws when a write failed.
    virtual QCoro::Task<bool> write() = 0;
    void setBudgetType(const QString& type);
    void setAmountFieldValue(const QString& value);
    // Sets the typed amount as the form (not the user) changes it; the app state's
    // amountText follows.
    void setTypedAmount(const QString& text);
    void _pruneSelectedCategories();
    std::optional<WalletWithMembersRow> walletRow(qint64 walletId) const;
    QString currencyOf(qint64 walletId) const;
    QJsonObject budgetColumns() const;
    virtual bool sortsWalletsBySequence() const { return false; }

    QList<WalletWithMembersRow> wallets_;
    SharedWalletIds selectedWalletIds_;
    std::optional<QString> selectedCurrency_;
    QList<BudgetCategoryOption> categoryOptions_;
    QList<std::pair<QString, BudgetCategoryOption>> selectedOptionsByKey_;
    QList<CategoryDataStruct> selectedCategories_;
    std::optional<QDateTime> startDate_;
    QString recurrence_;
    QString titleText_;
    bool titleEdited_ = false;
    bool amountEdited_ = false;

private:
    const BudgetCategoryOption* recordedOption(const QString& key) const;
    void removeRecordedOption(const QString& key);
    bool validateFields();
    void refreshAmountError();

    QString budgetType_ = QStringLiteral("Expense");
    QString titleError_;
    QString typedAmount_ = QStringLiteral("0");
    QString amountFieldValue_;
    QString amountError_;
    bool saving_ = false;
    int optionsLoad_ = 0;
};
