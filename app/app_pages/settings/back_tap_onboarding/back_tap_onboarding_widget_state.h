#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The instructions for logging a transaction by tapping the back of the phone: the
// app's action goes into the user's shortcut library, then onto the gesture. The page
// stores and reads nothing; its one control opens the shortcuts app.
class BackTapOnboardingWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The four step cards in order: "number", "title", "body", "opensShortcuts" (only the
    // first holds the button), in the app's language.
    Q_PROPERTY(QVariantList steps READ steps NOTIFY textsChanged)
    // "intro", "note" and "openShortcuts" in the app's language.
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY textsChanged)
public:
    static constexpr auto kShortcutsUrl = "shortcuts://";

    explicit BackTapOnboardingWidgetState(QObject* parent = nullptr);

    QVariantList steps() const;
    QVariantMap texts() const;

    // Opens the shortcuts app; when nothing here opens it, the app message says so.
    Q_INVOKABLE void openShortcuts();
    Q_INVOKABLE void back();

signals:
    void textsChanged();
};
