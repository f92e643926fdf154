#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <array>

// The chat-input preferences page: five switches over the app state's preference
// record. The switches show the page's own copies, taken from the record when the page
// opens (an unset field reads as its default); each toggle stores its field in the
// record and the record at once under "ff_preference", without telling the app state's
// listeners: readers see it the next time they act.
class AddingPreferenceWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The five switch positions, in row order.
    Q_PROPERTY(QVariantList switches READ switches NOTIFY switchesChanged)
public:
    // The rows, top to bottom.
    enum Row { ItemizeImage, ShowBudget, DovraResponse, ShowStreak, SimpleTransactionMode, RowCount };
    Q_ENUM(Row)

    explicit AddingPreferenceWidgetState(QObject* parent = nullptr);

    QVariantList switches() const;
    bool isOn(Row row) const { return on_[row]; }

    Q_INVOKABLE void setSwitch(int row, bool on);
    Q_INVOKABLE void back();

signals:
    void switchesChanged();

private:
    std::array<bool, RowCount> on_{};
};
