#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/subcategory_data_struct.h"
#include "backend/supabase/database/tables/subcategory.h"
#include "component/category/subcategory_selection/subcategory_selection_model.h"

// The subcategory picker: the category's subcategories to choose from, and an add
// field that writes a new one (not picked) to the category. The list is read again
// after each change the picker makes and whenever the app state changes; only the
// latest read is shown. A failed read shows its error with a retry.
//
// A save refuses a blank title and stores the title trimmed. Offline, or when the
// insert fails to reach the backend or takes longer than the limit, the error line
// reads as offline; a refusal by the backend reads as not saved. The typed text stays
// either way. A category without an id (0) has nothing to add to.
class SubcategorySelectionWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 categoryId READ categoryId WRITE setCategoryId NOTIFY listChanged)
    // {id, title (as shown)} per subcategory.
    Q_PROPERTY(QVariantList subcategories READ subcategories NOTIFY listChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY listChanged)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY listChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY listChanged)
    Q_PROPERTY(bool addingSubcategory READ addingSubcategory NOTIFY fieldChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY fieldChanged)
    Q_PROPERTY(QString titleError READ titleError NOTIFY fieldChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY fieldChanged)
    // The error line is the offline one (it shows the no-network icon).
    Q_PROPERTY(bool offlineError READ offlineError NOTIFY fieldChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY fieldChanged)
    Q_PROPERTY(int saveTimeLimitMs READ saveTimeLimitMs WRITE setSaveTimeLimitMs NOTIFY fieldChanged)
public:
    using OnSubcategorySelected = std::function<QCoro::Task<void>(SubcategoryDataStruct)>;
    static constexpr int kSaveTimeLimitMs = 10000;

    explicit SubcategorySelectionWidgetState(QObject* parent = nullptr);

    qint64 categoryId() const { return categoryId_; }
    void setCategoryId(qint64 id);
    QVariantList subcategories() const;
    bool loaded() const { return rows_.has_value(); }
    bool loadFailed() const { return loadFailed_; }
    bool canAdd() const { return categoryId_ != 0; }
    bool addingSubcategory() const { return _model->addingSubcategory; }
    QString text() const { return _model->text; }
    // Typing clears the error line.
    void setText(const QString& text);
    QString titleError() const { return titleError_; }
    QString errorMessage() const { return errorMessage_; }
    bool offlineError() const { return offlineError_; }
    bool saving() const { return saving_; }
    int saveTimeLimitMs() const { return saveTimeLimitMs_; }
    void setSaveTimeLimitMs(int ms);

    void setOnSubcategorySelected(OnSubcategorySelected callback) { onSelected_ = std::move(callback); }

    // Reads the list again; the latest read wins.
    Q_INVOKABLE void refresh();
    QCoro::Task<void> query();
    Q_INVOKABLE void tapRow(int index);
    QCoro::Task<void> runTapRow(int index);
    // "Add subcategory": shows the add field.
    Q_INVOKABLE void openAddField();
    // The save icon.
    Q_INVOKABLE void save();
    QCoro::Task<void> runSave();
    // The failed read's line and its retry, in the language given.
    Q_INVOKABLE QString loadFailedText(const QString& languageCode) const;
    Q_INVOKABLE QString retryText(const QString& languageCode) const;

signals:
    void listChanged();
    void fieldChanged();
    // For QML openers: the picked subcategory as {id, title}.
    void subcategorySelected(const QVariantMap& subcategory);
    // Done: the view closes the sheet.
    void closeRequested();

private:
    qint64 categoryId_ = 0;
    std::optional<QList<SubcategoryRow>> rows_;
    bool loadFailed_ = false;
    int latestQuery_ = 0;
    PageModel<SubcategorySelectionModel> _model;
    QString titleError_;
    QString errorMessage_;
    bool offlineError_ = false;
    bool saving_ = false;
    int saveTimeLimitMs_ = kSaveTimeLimitMs;
    OnSubcategorySelected onSelected_;
};
