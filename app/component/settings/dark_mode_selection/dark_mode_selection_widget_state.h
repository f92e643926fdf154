#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <qcoro/qcorotask.h>

#include "component/settings/dark_mode_selection/dark_mode_selection_model.h"

// The theme dialog: follow the device (1), always light (2) or always dark (3). A choice
// switches the whole app at once through the root application, which stores the
// appearance, records the number in the app state and closes the dialog.
class DarkModeSelectionWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through showThemeSelectionDialog")
    // The highlighted row's number.
    Q_PROPERTY(int colorTheme READ colorTheme NOTIFY colorThemeChanged)
public:
    static constexpr int kSystem = 1;
    static constexpr int kLight = 2;
    static constexpr int kDark = 3;

    explicit DarkModeSelectionWidgetState(QObject* parent = nullptr);
    ~DarkModeSelectionWidgetState() override;

    int colorTheme() const;
    // A tap on the row of that number (1 to 3; anything else does nothing).
    Q_INVOKABLE void choose(int colorTheme);

signals:
    void colorThemeChanged();

private:
    std::shared_ptr<DarkModeSelectionModel> model_;
};

// Opens the dialog and completes when it closes.
QCoro::Task<void> showThemeSelectionDialog();
