#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/category_view.h"
#include "services/connectivity/connectivity_mixin.h"

// The category detail page: one category (the route's "category" row) with its
// subcategories, read from the backend, an inline field that adds a subcategory, and
// the option cards of the category and of each subcategory. Without its category the
// page says so and offers only its back button: it never lists subcategories unfiltered.
class CategoryDetailWidgetState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap category READ category WRITE setCategory NOTIFY headerChanged)
    Q_PROPERTY(bool hasNetworkConnection READ online NOTIFY connectionChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY listChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY listChanged)
    Q_PROPERTY(QVariantList subcategoryRows READ subcategoryRows NOTIFY listChanged)
    Q_PROPERTY(bool showEmptyMessage READ showEmptyMessage NOTIFY listChanged)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY headerChanged)
    Q_PROPERTY(QString headerIconUrl READ headerIconUrl NOTIFY headerChanged)
    Q_PROPERTY(bool showNewSubcategoryField READ showNewSubcategoryField NOTIFY fieldChanged)
    Q_PROPERTY(QString newSubcategoryError READ newSubcategoryError NOTIFY fieldChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY fieldChanged)
    Q_PROPERTY(bool missingCategory READ missingCategory NOTIFY headerChanged)
    Q_PROPERTY(QString missingCategoryText READ missingCategoryText NOTIFY headerChanged)
public:
    explicit CategoryDetailWidgetState(QObject* parent = nullptr);
    ~CategoryDetailWidgetState() override;

    QVariantMap category() const { return category_.data().toVariantMap(); }
    void setCategory(const QVariantMap& row);
    bool online() const { return lastKnownConnected; }
    bool loading() const { return loading_; }
    bool failed() const { return failed_; }
    // {subcategoryId, title, row}; empty while the category has none.
    QVariantList subcategoryRows() const { return subcategoryRows_; }
    bool showEmptyMessage() const;
    QString headerTitle() const;
    QString headerIconUrl() const;
    bool showNewSubcategoryField() const { return showField_; }
    QString newSubcategoryError() const { return fieldError_; }
    bool saving() const { return saving_; }
    bool subcategoryAdded() const { return subcategoryAdded_; }
    // Opened without a category (or with an unreadable one).
    bool missingCategory() const { return shown_ && !hasCategory(); }
    QString missingCategoryText() const;

    Q_INVOKABLE void pageShown();
    // Opens the field (`focusFieldRequested` asks the view to focus it, also when open).
    Q_INVOKABLE void pressAddSubcategory();
    // The field's save icon: checks, inserts and closes the field; true when saved.
    Q_INVOKABLE QCoro::QmlTask saveNewSubcategory(const QString& title);
    QCoro::Task<bool> runSaveNewSubcategory(QString title);
    // An option card closed: the list is read again.
    Q_INVOKABLE void optionsClosed();
    // The category was deleted: back to the category page, which reads its list again.
    Q_INVOKABLE void categoryDeleted();
    Q_INVOKABLE void goBack();

    void refresh();
    QCoro::Task<void> loadList();

signals:
    void connectionChanged();
    void listChanged();
    void headerChanged();
    void fieldChanged();
    void focusFieldRequested();
    void fieldCleared();

private:
    bool hasCategory() const { return category_.id().has_value(); }

    CategoryViewRow category_{QJsonObject()};
    bool shown_ = false;
    bool loading_ = true;
    bool failed_ = false;
    bool showField_ = false;
    bool subcategoryAdded_ = false;
    bool saving_ = false;
    bool hasSubcategories_ = false;
    QString fieldError_;
    QString firstRowTitle_;
    QString firstRowIcon_;
    int query_ = 0;
    QVariantList subcategoryRows_;
};
