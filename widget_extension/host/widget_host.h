#pragma once

#include <QHash>
#include <QLocalServer>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimeZone>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

#include "widget_extension/common/widget_read.h"
#include "widget_extension/host/host_menu.h"
#include "widget_extension/host/widget_instances.h"
#include "widget_extension/views/widget_scene.h"

class QQuickView;
class QQmlEngine;

// The desktop's widget host: each widget of the instances file in a frameless window of
// its family's size. Each window shows its timeline's entries at their dates and asks
// for a new timeline at the reload date; a line on the store's reload socket naming its
// kind redraws it at once. A click, Enter or Space opens the entry's link through the
// desktop; a right-click or the menu key opens its menu (add a widget, remove this one,
// the configuration's choices), which Escape closes. Changes go to the instances file.
class WidgetHost : public QObject {
    Q_OBJECT
public:
    struct Settings {
        QString instancesFile;
        WidgetSource source;
        QTimeZone zone;
        WidgetAppearance appearance = WidgetAppearance::Light;
        // The time the timelines are made and stepped at (tests set their own).
        std::function<QDateTime()> clock = [] { return QDateTime::currentDateTimeUtc(); };
    };

    explicit WidgetHost(Settings settings, QObject* parent = nullptr);
    ~WidgetHost() override;

    // Reads the instances file, opens the windows and listens for reloads; false with a
    // reason when the file cannot be read or another host listens on the store.
    bool start(QString* error);

    QList<WidgetInstance> instances() const { return instances_; }
    QQuickView* windowOf(const QString& instanceId) const;
    // What a window shows now.
    WidgetScene sceneOf(const QString& instanceId) const;

    // What the window's input and menu do; public for tests and the views.
    Q_INVOKABLE void activate(const QString& instanceId);
    Q_INVOKABLE void openMenu(const QString& instanceId);
    Q_INVOKABLE void pickMenuRow(const QString& instanceId, int row);
    Q_INVOKABLE void closeMenu();
    QList<HostMenuEntry> menuEntries(const QString& instanceId) const;
    // The open menu's window, none when closed.
    QQuickView* menuWindow() const { return menu_.get(); }

    // Replaces what opens links (tests); the desktop's handler by default.
    void setLinkOpener(std::function<bool(const QUrl&)> opener) { openLink_ = std::move(opener); }

signals:
    // A window took a new scene (a reload, a timeline step, a new choice).
    void redrawn(const QString& instanceId);

private:
    struct Hosted;

    void openWindow(const WidgetInstance& instance, int slot);
    void refresh(Hosted& hosted);
    void showCurrentScene(Hosted& hosted);
    void scheduleNext(Hosted& hosted);
    void reloadKind(const QString& kind);
    void acceptReloadConnection();
    void save();
    Hosted* hostedOf(const QString& instanceId) const;

    Settings settings_;
    QList<WidgetInstance> instances_;
    std::unique_ptr<QQmlEngine> engine_;
    QHash<QString, std::shared_ptr<Hosted>> hosted_;
    QLocalServer reloadServer_;
    std::unique_ptr<QQuickView> menu_;
    // Menus closed from their own handlers, deleted later, or with the host before the
    // engine they were made with.
    QList<QPointer<QQuickView>> closedMenus_;
    QString menuInstance_;
    QList<HostMenuEntry> menuRows_;
    std::function<bool(const QUrl&)> openLink_;
};
