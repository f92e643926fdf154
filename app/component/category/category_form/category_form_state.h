#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "component/category/category_form/category_form_model.h"

// What the category and subcategory sheets share: the title field with its check, the
// picked icon, and the save run (the title check, the offline guard, the sheet's own
// write, a localised message when that fails). A title of blanks only is refused like
// an empty one, and the title is written trimmed. The sheet closes on `done`; after a
// failure it stays open with its input.
class CategoryFormState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText NOTIFY formChanged)
    Q_PROPERTY(QString titleError READ titleError NOTIFY formChanged)
    Q_PROPERTY(QString shownIconUrl READ shownIconUrl NOTIFY formChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
public:
    explicit CategoryFormState(QObject* parent = nullptr) : QObject(parent) {}

    QString titleText() const { return formModel().titleText; }
    // The field's text as typed; checked at once.
    void setTitleText(const QString& text);
    QString titleError() const { return titleError_; }
    // The picked icon, else the sheet's icon before any pick.
    QString shownIconUrl() const;
    bool saving() const { return saving_; }
    const std::optional<QString>& selectedIcon() const { return formModel().selectedIcon; }

    // The picker's choice (an empty URL reads as the default icon).
    Q_INVOKABLE void iconPicked(const QString& iconUrl);
    // Starts over: empty title, no icon (a sheet opened again).
    Q_INVOKABLE virtual void reset();
    // The save button; a second tap while one runs does nothing.
    Q_INVOKABLE QCoro::QmlTask submit();
    // True when written and `done` was sent.
    QCoro::Task<bool> runSubmit();

signals:
    void formChanged();
    void savingChanged();
    void done();

protected:
    // The sheet's own model, which keeps the form's title and icon.
    virtual CategoryFormModel& formModel() const = 0;
    // The sheet's write with the trimmed title; throws on failure, false to stop
    // quietly (it has said why).
    virtual QCoro::Task<bool> write(QString title) = 0;
    // The text under an empty (or blank) title.
    virtual QString emptyTitleMessage() const = 0;
    // The icon shown while none is picked.
    virtual QString iconBeforePick() const = 0;
    void setSelectedIcon(std::optional<QString> iconUrl);
    void setInitialTitle(const QString& title);

private:
    bool checkTitle();

    QString titleError_;
    bool saving_ = false;
};
