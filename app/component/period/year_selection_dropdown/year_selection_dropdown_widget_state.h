#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <qcoro/qcorotask.h>

#include "component/period/year_selection_dropdown/year_selection_dropdown_model.h"

// The year chooser: twelve years at a time, paged without limit; a tap on a year (past
// or future) makes its 1 January the app's year and closes.
class YearSelectionDropdownWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by showYearSelectionDropdown")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int firstYear READ firstYear NOTIFY pageChanged)
    Q_PROPERTY(QString pageLabel READ pageLabel NOTIFY pageChanged)
    // The page's twelve cells: {label, selected, current}.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY pageChanged)
public:
    YearSelectionDropdownWidgetState(int selectedYear, int presentYear, QObject* parent = nullptr);
    ~YearSelectionDropdownWidgetState() override;

    QString title() const;
    int firstYear() const { return model_->firstYear; }
    QString pageLabel() const;  // "2016 – 2027"
    QVariantList cells() const;

    Q_INVOKABLE void _page(int delta);
    // Stores 1 January of the page's year at that index through the app state and closes.
    Q_INVOKABLE void pick(int index);
    // Enter: the year the chooser opened on.
    Q_INVOKABLE void pickSelected() { pickYear(selectedYear_); }

signals:
    void pageChanged();

private:
    void pickYear(int year);

    int selectedYear_;
    int presentYear_;
    std::shared_ptr<YearSelectionDropdownModel> model_;
};

// Opens the year chooser on the selected year; completes when it closes, picked or not
// (a pick is already in the app state then).
QCoro::Task<void> showYearSelectionDropdown(QDateTime selectedYear);
