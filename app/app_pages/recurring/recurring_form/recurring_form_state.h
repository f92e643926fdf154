#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/category_data_struct.h"
#include "backend/schema/structs/subcategory_data_struct.h"
#include "backend/supabase/database/tables/category.h"
#include "app_pages/recurring/recurring_form/recurring_form_model.h"

// What the add and edit pages of a recurring definition share: the type chips, Item,
// the amount with its entry currency, category and subcategory, the next date (picked
// from tomorrow to 1 January 2050), the interval and its unit, Note, and the save's
// checks and columns. Each page writes the columns its own way.
class RecurringFormState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the add and edit pages make their own")
    Q_PROPERTY(QString transactionType READ transactionType NOTIFY categoryChanged)
    Q_PROPERTY(QString itemText READ itemText WRITE setItemText NOTIFY fieldsChanged)
    Q_PROPERTY(QString intervalText READ intervalText WRITE setIntervalText NOTIFY fieldsChanged)
    Q_PROPERTY(QString noteText READ noteText WRITE setNoteText NOTIFY fieldsChanged)
    Q_PROPERTY(QString intervalUnit READ intervalUnit WRITE setIntervalUnit NOTIFY fieldsChanged)
    Q_PROPERTY(QString itemError READ itemError NOTIFY errorsChanged)
    Q_PROPERTY(QString intervalError READ intervalError NOTIFY errorsChanged)
    Q_PROPERTY(QString amountError READ amountError NOTIFY errorsChanged)
    Q_PROPERTY(QString entryCurrency READ entryCurrency WRITE setEntryCurrency NOTIFY amountChanged)
    Q_PROPERTY(QString initialAmountText READ initialAmountText NOTIFY amountChanged)
    Q_PROPERTY(QString categoryTitle READ categoryTitle NOTIFY categoryChanged)
    Q_PROPERTY(QString categoryIconUrl READ categoryIconUrl NOTIFY categoryChanged)
    Q_PROPERTY(qint64 categoryId READ categoryId NOTIFY categoryChanged)
    Q_PROPERTY(bool hasCategory READ hasCategory NOTIFY categoryChanged)
    Q_PROPERTY(QString subcategoryTitle READ subcategoryTitle NOTIFY categoryChanged)
    Q_PROPERTY(bool hasSubcategory READ hasSubcategory NOTIFY categoryChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY dateChanged)
    Q_PROPERTY(QDateTime pickerDate READ pickerDate NOTIFY dateChanged)
    Q_PROPERTY(QDateTime firstPickDate READ firstPickDate NOTIFY dateChanged)
    Q_PROPERTY(QDateTime lastPickDate READ lastPickDate CONSTANT)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY savingChanged)
public:
    explicit RecurringFormState(QObject* parent = nullptr);

    QString transactionType() const { return formModel().transactionType; }
    QString itemText() const { return formModel().itemFieldText; }
    void setItemText(const QString& text);
    QString intervalText() const { return formModel().intervalText; }
    void setIntervalText(const QString& text);
    QString noteText() const { return formModel().noteFieldText; }
    void setNoteText(const QString& text);
    QString intervalUnit() const { return formModel().dropDownValue; }
    void setIntervalUnit(const QString& unit);
    QString itemError() const { return itemError_; }
    QString intervalError() const { return intervalError_; }
    QString amountError() const { return amountError_; }
    QString entryCurrency() const { return entryCurrency_; }
    void setEntryCurrency(const QString& code);
    QString initialAmountText() const { return initialAmountText_; }
    QString categoryTitle() const;
    QString categoryIconUrl() const;
    qint64 categoryId() const { return formModel().selectedCategory ? formModel().selectedCategory->id() : 0; }
    bool hasCategory() const { return formModel().selectedCategory.has_value(); }
    QString subcategoryTitle() const;
    bool hasSubcategory() const { return formModel().selectedSubcategory.has_value(); }
    QString dateText() const;
    QDateTime pickerDate() const;
    QDateTime firstPickDate() const;
    QDateTime lastPickDate() const;
    bool saving() const { return saving_; }
    virtual bool ready() const { return !saving_; }
    std::optional<QDateTime> nextDate() const { return formModel().nextDate; }

    // After the first frame: the page's own seeding and loads.
    Q_INVOKABLE virtual void start() = 0;
    // A type chip, also the highlighted one: the type's first category, no subcategory.
    Q_INVOKABLE void chooseType(const QString& type);
    Q_INVOKABLE void categoryChosen(const QVariantMap& category);
    Q_INVOKABLE void subcategoryChosen(const QVariantMap& subcategory);
    Q_INVOKABLE void clearSubcategory();
    Q_INVOKABLE void datePickerClosedOn(int year, int month, int day);
    // The amount input's text, for its check.
    Q_INVOKABLE void amountEdited(const QString& plainText);
    Q_INVOKABLE QCoro::QmlTask saveTask();
    QCoro::Task<bool> runSave();
    Q_INVOKABLE void close();

signals:
    void fieldsChanged();
    void errorsChanged();
    void amountChanged();
    void categoryChanged();
    void dateChanged();
    void savingChanged();
    // The texts of the fields were set from stored values: the view shows them again.
    void seeded();

protected:
    // The page's own model, which keeps the form's fields.
    virtual RecurringFormModel& formModel() const = 0;
    // The catalogue key of the Item message of the page.
    virtual QString itemErrorKey() const = 0;
    // The amount columns when the rule has none (a foreign currency without a rate):
    // none refuses the save.
    virtual std::optional<QJsonObject> amountColumnsWithoutRate(double amount) const { return std::nullopt; }
    virtual bool clearOriginal() const { return false; }
    // Writes the built columns; throws when the request fails.
    virtual QCoro::Task<void> write(QJsonObject columns) = 0;

    QCoro::Task<void> loadCategories();
    void selectFirstCategoryOf(const QString& type);
    void setSelectedCategory(std::optional<CategoryDataStruct> category);
    void setSelectedSubcategory(std::optional<SubcategoryDataStruct> subcategory);
    void setTransactionType(const QString& type);
    void setNextDate(std::optional<QDateTime> date);
    void setInitialAmountText(const QString& text);
    void setFieldTexts(const QString& item, const QString& interval, const QString& note);
    bool validate();
    // The interval as a whole number of at least 1; none otherwise.
    std::optional<qint64> intervalValue() const;

    bool userPickedCategory_ = false;
    QString entryCurrency_;
    QString initialAmountText_;
    QString amountFieldText_;
    QString itemError_;
    QString intervalError_;
    QString amountError_;
    bool saving_ = false;
};
