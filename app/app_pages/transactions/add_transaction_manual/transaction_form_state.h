#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/category_data_struct.h"
#include "backend/schema/structs/subcategory_data_struct.h"
#include "component/currency/currency_conversion_line/conversion_line.h"

// What the manual add form and the edit form share: the type chips, item and note,
// the amount typed in the wallet currency or another one with its rate, the date,
// category, subcategory and receipt picture, and the checks a save runs before it
// writes. The form keeps the typed amount its amount field hands it; the app state's
// amountText follows it.
//
// Each part of the form announces its own change: the type, the item, the note, the
// amount with its currency and rate, the date, the category with its subcategory, the
// picture, and the busy state of an upload or a save.
class TransactionFormState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the common part of the add and edit forms")
    Q_PROPERTY(QString transactionType READ transactionType NOTIFY typeChanged)
    Q_PROPERTY(QString itemText READ itemText WRITE setItemText NOTIFY itemChanged)
    Q_PROPERTY(QString itemError READ itemError NOTIFY itemChanged)
    Q_PROPERTY(QString noteText READ noteText WRITE setNoteText NOTIFY noteChanged)
    Q_PROPERTY(QString amountFieldValue READ amountFieldValue NOTIFY amountChanged)
    Q_PROPERTY(QString amountHint READ amountHint NOTIFY amountChanged)
    Q_PROPERTY(QString amountError READ amountError NOTIFY amountChanged)
    Q_PROPERTY(QString chipCurrency READ chipCurrency NOTIFY amountChanged)
    Q_PROPERTY(bool foreignEntry READ isForeignEntry NOTIFY amountChanged)
    Q_PROPERTY(QString convertedText READ convertedText NOTIFY amountChanged)
    Q_PROPERTY(QString rateText READ rateText NOTIFY amountChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY dateChanged)
    Q_PROPERTY(QDateTime pickerDate READ pickerDate NOTIFY dateChanged)
    Q_PROPERTY(QString categoryTitle READ categoryTitle NOTIFY categoryChanged)
    Q_PROPERTY(QString categoryIconUrl READ categoryIconUrl NOTIFY categoryChanged)
    Q_PROPERTY(QVariantList categoryChoices READ categoryChoices NOTIFY categoryChanged)
    // The chosen category's id; 0 without one (the subcategory picker's category).
    Q_PROPERTY(qint64 categoryId READ categoryId NOTIFY categoryChanged)
    Q_PROPERTY(QString subcategoryTitle READ subcategoryTitle NOTIFY categoryChanged)
    Q_PROPERTY(bool hasSubcategory READ hasSubcategory NOTIFY categoryChanged)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY pictureChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY pictureChanged)
    Q_PROPERTY(bool uploading READ uploading NOTIFY busyChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY busyChanged)
    Q_PROPERTY(double enteredAmount READ enteredAmount NOTIFY amountChanged)
    // What the rate sheet opens with: amount, from, to, marketRate, rateInForce.
    Q_PROPERTY(QVariantMap rateSheetInput READ rateSheetInput NOTIFY amountChanged)
    Q_PROPERTY(QString walletCurrency READ walletCurrency NOTIFY amountChanged)
    Q_PROPERTY(QVariantMap sheetTexts READ sheetTexts NOTIFY amountChanged)
public:

    explicit TransactionFormState(QObject* parent = nullptr);

    QString transactionType() const { return transactionType_; }
    QString itemText() const { return itemText_; }
    void setItemText(const QString& text);
    QString itemError() const { return itemError_; }
    QString noteText() const { return noteText_; }
    void setNoteText(const QString& text);
    QString amountFieldValue() const { return amountFieldValue_; }
    virtual QString amountHint() const = 0;
    QString amountError() const { return amountError_; }
    QString chipCurrency() const { return entryCurrency_.value_or(walletCurrency()); }
    bool isForeignEntry() const;
    QString convertedText() const;
    QString rateText() const;
    ConversionLineInput conversionLineInput() const;
    QString dateText() const;
    QDateTime pickerDate() const;  // local midnight of the day the picker opens on
    QString categoryTitle() const;
    QString categoryIconUrl() const;
    QVariantList categoryChoices() const;
    qint64 categoryId() const { return selectedCategory_ ? selectedCategory_->id() : 0; }
    QString subcategoryTitle() const;
    bool hasSubcategory() const { return selectedSubcategory_.has_value(); }
    QString imageUrl() const { return imageUrl_.value_or(QString()); }
    bool hasImage() const { return !imageUrl().isEmpty(); }
    bool uploading() const { return uploading_; }
    bool saving() const { return saving_; }
    // The words the form shows beside the conversion line: changeRate.
    static QVariantMap sheetTexts();

    // The typed amount, as the amount field last handed it.
    double enteredAmount() const;
    std::optional<double> marketRate() const;
    std::optional<double> activeRate() const;
    QVariantMap rateSheetInput() const;
    // The wallet currency code, upper case.
    virtual QString walletCurrency() const = 0;

    const std::optional<QDateTime>& selectedDate() const { return selectedDate_; }
    const std::optional<CategoryDataStruct>& selectedCategory() const { return selectedCategory_; }
    const std::optional<SubcategoryDataStruct>& selectedSubcategory() const { return selectedSubcategory_; }
    const std::optional<QString>& entryCurrency() const { return entryCurrency_; }
    const std::optional<double>& customRate() const { return customRate_; }

    // The amount field's plain text after each change.
    Q_INVOKABLE void amountEdited(const QString& plainText);
    // The chips: "Expense" or "Income". The chosen category stays as it is.
    Q_INVOKABLE void setTransactionType(const QString& type);

    // The currency chip: asks the view for the currency sheet; the view answers with
    // entryCurrencyPicked.
    Q_INVOKABLE void pickEntryCurrency();
    Q_INVOKABLE void entryCurrencyPicked(const QString& code);
    // The conversion line's link and a save without a rate: asks for the rate sheet;
    // the view answers with rateChosen (null rate with useMarket) or nothing.
    Q_INVOKABLE void changeRate();
    Q_INVOKABLE void rateChosen(const QVariant& rate, bool useMarket);

    // The date picker closed: with the picked day, or an invalid date when dismissed.
    void datePickerClosed(const QDate& pickedDay);
    // The same from the view: month 1 to 12; year 0 when dismissed.
    Q_INVOKABLE void datePickerClosedOn(int year, int month, int day) { datePickerClosed(QDate(year, month, day)); }

    // The sheets' choices: an entry of categoryChoices, and {id, title} for a
    // subcategory.
    Q_INVOKABLE void categoryChosen(const QVariantMap& category);
    Q_INVOKABLE void subcategoryChosen(const QVariantMap& subcategory);
    Q_INVOKABLE void clearSubcategory();

    // Picks a picture (gallery or camera) and uploads it to "input-image" at once.
    Q_INVOKABLE void attachImage();
    Q_INVOKABLE void removeImage();

    // The Save button; a second press while one save runs does nothing. The button
    // shows its loading state until the task ends; true when the form was saved.
    Q_INVOKABLE QCoro::QmlTask saveTask();
    QCoro::Task<bool> runSave();
    // The close button: leaves without saving.
    Q_INVOKABLE void close();

signals:
    void typeChanged();
    void itemChanged();
    void noteChanged();
    // The amount, its currency, the rate and the wallet currency they convert to.
    void amountChanged();
    void dateChanged();
    // The category, its subcategory and the category sheet's choices.
    void categoryChanged();
    void pictureChanged();
    // An upload or a save started or ended.
    void busyChanged();
    void currencySheetRequested(const QString& markedCode);
    void rateSheetRequested();
    // The form left its page (saved, deleted or closed).
    void closed();

protected:
    // What each form does differently.
    virtual QDateTime dateWhenNeverPicked() const = 0;
    virtual RateSource rateSource() const { return customRate_ ? RateSource::user : RateSource::market; }
    virtual QString walletSymbol() const = 0;
    virtual qint64 targetWalletId() const = 0;
    // The amount to store in the wallet currency for the typed amount.
    virtual double storedAmount(double entered, bool foreign, std::optional<double> rate) const;
    // Builds and writes the row; throws on failure.
    virtual QCoro::Task<void> writeRow(double amount, double entered, bool foreign, std::optional<double> rate) = 0;
    // What follows a successful write before the form closes; throws on failure.
    virtual QCoro::Task<void> afterWrite() { co_return; }
    virtual void onCategoryPicked() {}
    virtual void onEntryCurrencyChanged() {}

    // Refills the app state's two category lists with the wallet's categories.
    QCoro::Task<void> loadWalletCategories(qint64 walletId, bool withTitleAndId);
    // A form filled or refilled as a whole.
    void announceAll();
    void leave();
    std::optional<QString> convertEnteredTo(const QString& code) const;
    std::optional<QString> validateItem(const QString& text) const;
    // The item, date, category, subcategory, note and picture columns shared by both maps.
    QString serializedDate() const;

    QString transactionType_ = QStringLiteral("Expense");
    QString itemText_;
    bool itemTouched_ = false;
    QString itemError_;
    QString noteText_;
    // Sets the typed amount as the form (not the user) changes it; the app state's
    // amountText follows.
    void setTypedAmount(const QString& text);

    QString typedAmount_ = QStringLiteral("0");
    QString amountFieldValue_;
    QString amountError_;
    std::optional<QDateTime> selectedDate_;
    std::optional<QDateTime> pickedDay_;
    std::optional<CategoryDataStruct> selectedCategory_;
    std::optional<SubcategoryDataStruct> selectedSubcategory_;
    std::optional<QString> entryCurrency_;
    std::optional<double> customRate_;
    std::optional<QString> imageUrl_;
    QString uploadedFileUrl_;
    bool uploading_ = false;
    bool saving_ = false;

private:
    QCoro::Task<void> runAttachImage();
    // A refusal shown as the app's notice dialog; the save ends.
    QCoro::Task<void> refuse(QString title, QString message = {});
};
