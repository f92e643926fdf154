/*
 * Shows each configured widget in a frameless window of its own and keeps it current. Start-up
 * reads the instances file, claims the reload socket and opens the windows. A refresh builds a new
 * timeline, shows the entry that is due and arms a timer for the next date; the timer, reload
 * requests and menu choices all lead back to it. The saved list and the map of live windows are
 * separate, so adding, removing or configuring a widget has to change both.
 */
#include "widget_extension/host/widget_host.h"

#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <algorithm>

#include "widget_extension/host/desktop_link_opener.h"
#include "widget_extension/views/view_colors.h"
#include "platform/widget_store/widget_store.h"

namespace {

// A reload line is a kind's name; anything longer is not one.
constexpr qint64 kMaxReloadLineBytes = 256;
constexpr int kWindowGap = 16;

void logLine(const QString& line) { qInfo().noquote() << "[widgets]" << line; }

}  // namespace

// The live side of one instance. Its instance is a copy, so a new choice has to be written here as
// well as in instances_. Dropping the last shared pointer destroys the window and stops the timer.
struct WidgetHost::Hosted {
    WidgetInstance instance;
    std::unique_ptr<QQuickView> window;
    WidgetTimeline<WidgetScene> timeline;
    int current = 0;
    QTimer wake;
};

WidgetHost::WidgetHost(Settings settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)), engine_(std::make_unique<QQmlEngine>()),
      openLink_(&DesktopLinkOpener::open) {
    connect(&reloadServer_, &QLocalServer::newConnection, this, &WidgetHost::acceptReloadConnection);
}

// The views must go before the engine they were created with. Closed menus may still be waiting
// for deleteLater(), so they are deleted here directly; a pointer to one already gone is null, and
// deleting null does nothing.
WidgetHost::~WidgetHost() {
    menu_.reset();
    for (const QPointer<QQuickView>& closed : std::as_const(closedMenus_)) delete closed.data();
    hosted_.clear();
}

bool WidgetHost::start(QString* error) {
    const auto read = readWidgetInstances(settings_.instancesFile, error);
    if (!read) return false;
    const QString socketPath = WidgetStore::reloadSocketPathFor(settings_.source.storeFolder);
    // An accepted connection shows that another host is alive. The probe has to come before
    // removeServer(), which would otherwise take away the socket file of a running host.
    QLocalSocket probe;
    probe.connectToServer(socketPath);
    if (probe.waitForConnected(200)) {
        *error = QStringLiteral("another widget host listens on ") + socketPath;
        return false;
    }
    // A socket file left by a host that ended without closing it.
    QLocalServer::removeServer(socketPath);
    // Limits the socket to the same user; it has to be set before listen() to have an effect.
    reloadServer_.setSocketOptions(QLocalServer::UserAccessOption);
    // Not fatal: the widgets still follow their own timelines, and only requests from outside are
    // lost.
    if (!reloadServer_.listen(socketPath))
        logLine(QStringLiteral("no reloads: cannot listen on the store's socket (%1)").arg(reloadServer_.errorString()));
    instances_ = *read;
    for (int slot = 0; slot < instances_.size(); ++slot) openWindow(instances_[slot], slot);
    return true;
}

QQuickView* WidgetHost::windowOf(const QString& instanceId) const {
    Hosted* hosted = hostedOf(instanceId);
    return hosted ? hosted->window.get() : nullptr;
}

WidgetScene WidgetHost::sceneOf(const QString& instanceId) const {
    Hosted* hosted = hostedOf(instanceId);
    if (!hosted || hosted->timeline.entries.isEmpty()) return {};
    return hosted->timeline.entries.value(hosted->current);
}

// The pointer is borrowed and holds only while the entry stays in hosted_.
WidgetHost::Hosted* WidgetHost::hostedOf(const QString& instanceId) const {
    const auto it = hosted_.constFind(instanceId);
    return it == hosted_.cend() ? nullptr : it->get();
}

void WidgetHost::openWindow(const WidgetInstance& instance, int slot) {
    auto hosted = std::make_shared<Hosted>();
    hosted->instance = instance;
    hosted->wake.setSingleShot(true);
    hosted->wake.setTimerType(Qt::PreciseTimer);
    const QString id = instance.id;
    // Captures the id instead of the shared pointer. The timer belongs to Hosted, so a captured
    // pointer would keep the object alive through its own connection.
    connect(&hosted->wake, &QTimer::timeout, this, [this, id] {
        Hosted* h = hostedOf(id);
        if (!h) return;
        const QDateTime now = settings_.clock();
        // The timer also fires for later entries and on the way to a distant date, so a refresh
        // happens only once the reload date has really come. Otherwise the due entry is shown and
        // the timer armed again.
        if (h->timeline.reload.kind == ReloadPolicy::Kind::After && h->timeline.reload.after <= now) {
            refresh(*h);
            return;
        }
        showCurrentScene(*h);
        scheduleNext(*h);
    });

    const WidgetFamily family = *widgetFamilyNamed(instance.family);
    hosted->window = std::make_unique<QQuickView>(engine_.get(), nullptr);
    QQuickView& window = *hosted->window;
    window.setFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setTitle(instance.kind);
    window.setResizeMode(QQuickView::SizeRootObjectToView);
    // Has to come before setSource(), which creates the root object with these values.
    window.setInitialProperties({{QStringLiteral("host"), QVariant::fromValue(static_cast<QObject*>(this))},
                                 {QStringLiteral("instanceId"), id}});
    window.setSource(QUrl(QStringLiteral("qrc:/widget_views/HostedWidget.qml")));
    const QSize size = widgetFamilySize(family);
    int x = kWindowGap;
    // Places the window to the right of the furthest right edge. With one window at 16 that is 170
    // wide, the next starts at 16 + 170 + 16 = 202. The new window is not in hosted_ yet, so it
    // does not count itself.
    for (const auto& other : std::as_const(hosted_)) x = std::max(x, other->window->x() + other->window->width() + kWindowGap);
    window.setGeometry(slot == 0 ? kWindowGap : x, kWindowGap, size.width(), size.height());
    // Inserted before the refresh, which emits redrawn(): a listener that calls sceneOf() with
    // this id must find it.
    hosted_.insert(id, hosted);
    refresh(*hosted);
    window.show();
}

void WidgetHost::refresh(Hosted& hosted) {
    const SceneRequest request{hosted.instance.kind,
                               *widgetFamilyNamed(hosted.instance.family),
                               hosted.instance.chosenId,
                               settings_.source,
                               settings_.clock(),
                               settings_.zone,
                               settings_.appearance,
                               false};
    hosted.timeline = sceneTimeline(request);
    showCurrentScene(hosted);
    scheduleNext(hosted);
}

void WidgetHost::showCurrentScene(Hosted& hosted) {
    const QDateTime now = settings_.clock();
    // The last entry whose date has come; the first while none has.
    int current = 0;
    // The last due entry in list order wins, which relies on ascending dates. With entries at
    // 09:00, 12:00 and 15:00 and the clock at 13:00, the index is 1.
    for (int i = 0; i < hosted.timeline.entries.size(); ++i)
        if (hosted.timeline.entries[i].date <= now) current = i;
    hosted.current = current;
    const WidgetScene scene = hosted.timeline.entries.value(current);
    // There is no root object when the QML failed to load; redrawn() is emitted all the same.
    if (QQuickItem* root = hosted.window->rootObject()) {
        root->setProperty("view", scene.view);
        root->setProperty("model", scene.model);
    }
    emit redrawn(hosted.instance.id);
}

void WidgetHost::scheduleNext(Hosted& hosted) {
    const QDateTime now = settings_.clock();
    std::optional<QDateTime> next;
    for (const WidgetScene& scene : std::as_const(hosted.timeline.entries))
        if (scene.date > now && (!next || scene.date < *next)) next = scene.date;
    // On a tie the entry's date stays, and the reload still happens, because the timer's handler
    // tests the reload date first.
    if (hosted.timeline.reload.kind == ReloadPolicy::Kind::After && (!next || hosted.timeline.reload.after < *next))
        next = hosted.timeline.reload.after;
    // No later entry and no reload date: the scene stays until a reload request or a menu choice
    // refreshes it.
    if (!next) {
        hosted.wake.stop();
        return;
    }
    // Timers run at most about 24 days; a later date is met by waking up on the way.
    const qint64 ms = std::clamp<qint64>(now.msecsTo(*next), 0, qint64(24) * 24 * 3600 * 1000);
    // 24 days are 2,073,600,000 ms, which still fits an int (at most 2,147,483,647). start()
    // replaces a running countdown, so a widget has one pending wake-up at most.
    hosted.wake.start(int(ms));
}

void WidgetHost::reloadKind(const QString& kind) {
    // Instance kinds are mapped before the comparison, as a widget may be hosted under a name
    // other than its reload kind. Every instance that matches is refreshed.
    for (const auto& hosted : std::as_const(hosted_))
        if (reloadKindOf(hosted->instance.kind) == kind) refresh(*hosted);
}

void WidgetHost::acceptReloadConnection() {
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket* socket = reloadServer_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Data can arrive in pieces: only complete lines are taken, and an unfinished one
            // waits in the buffer for the next signal.
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine(kMaxReloadLineBytes).trimmed();
                if (!line.isEmpty()) reloadKind(QString::fromUtf8(line));
            }
            // A line that never ends is not a request.
            if (socket->bytesAvailable() > kMaxReloadLineBytes) socket->abort();
        });
    }
}

void WidgetHost::activate(const QString& instanceId) {
    const WidgetScene scene = sceneOf(instanceId);
    // A scene without a link is an ordinary case: it is logged and nothing is opened.
    if (!scene.link) {
        const Hosted* hosted = hostedOf(instanceId);
        const bool control = hosted && hosted->instance.kind == kAddControlKind;
        logLine(control ? QStringLiteral("the add control has no link: the deep-link host cannot form one")
                        : QStringLiteral("this widget has no tap target"));
        return;
    }
    if (!openLink_(*scene.link)) logLine(QStringLiteral("the desktop could not open the widget's link"));
}

QList<HostMenuEntry> WidgetHost::menuEntries(const QString& instanceId) const {
    const Hosted* hosted = hostedOf(instanceId);
    if (!hosted) return {};
    return hostMenuEntries(hosted->instance, settings_.source);
}

void WidgetHost::openMenu(const QString& instanceId) {
    closeMenu();
    // Kept while the menu is open, so a picked index refers to the rows that were shown even if
    // the store changes meanwhile.
    menuRows_ = menuEntries(instanceId);
    if (menuRows_.isEmpty()) return;
    menuInstance_ = instanceId;
    menu_ = std::make_unique<QQuickView>(engine_.get(), nullptr);
    menu_->setFlags(Qt::Popup | Qt::FramelessWindowHint);
    menu_->setResizeMode(QQuickView::SizeViewToRootObject);
    menu_->setInitialProperties({{QStringLiteral("host"), QVariant::fromValue(static_cast<QObject*>(this))},
                                 {QStringLiteral("instanceId"), instanceId},
                                 {QStringLiteral("rows"), hostMenuModel(menuRows_)},
                                 {QStringLiteral("colors"), sharedViewColors(settings_.appearance)}});
    menu_->setSource(QUrl(QStringLiteral("qrc:/widget_views/HostMenu.qml")));
    if (QQuickView* owner = windowOf(instanceId)) menu_->setTransientParent(owner);
    menu_->setPosition(QCursor::pos());
    menu_->show();
    menu_->requestActivate();
}

void WidgetHost::closeMenu() {
    if (!menu_) return;
    // Closed from its own key or click handler: deleted once that returns.
    menu_->hide();
    closedMenus_.removeIf([](const QPointer<QQuickView>& closed) { return closed.isNull(); });
    // Noted before release(), which empties menu_. The destructor uses this list to find menus
    // whose deferred deletion has not run yet.
    closedMenus_.append(menu_.get());
    menu_.release()->deleteLater();
    menuInstance_.clear();
}

void WidgetHost::pickMenuRow(const QString& instanceId, int row) {
    // Taken before closeMenu(), which clears menuInstance_ and would make this comparison fail.
    // When no menu is open for the instance, the rows are built afresh.
    const QList<HostMenuEntry> rows = instanceId == menuInstance_ ? menuRows_ : menuEntries(instanceId);
    closeMenu();
    if (row < 0 || row >= rows.size()) return;
    const HostMenuEntry& entry = rows[row];
    switch (entry.action) {
    case HostMenuEntry::Action::None: return;
    case HostMenuEntry::Action::Add: {
        // The new id is one above the highest: 1, 2 and 5 give 6, so gaps are not filled. An id
        // that is not a number counts as 0.
        qint64 highest = 0;
        for (const WidgetInstance& i : std::as_const(instances_)) highest = std::max(highest, i.id.toLongLong());
        const WidgetInstance added{QString::number(highest + 1), entry.kind, entry.family, std::nullopt};
        instances_.append(added);
        save();
        openWindow(added, int(instances_.size()) - 1);
        return;
    }
    case HostMenuEntry::Action::Remove: {
        instances_.removeIf([&](const WidgetInstance& i) { return i.id == instanceId; });
        save();
        // Takes the window and its timer away; the instance has already left the saved list above.
        hosted_.remove(instanceId);
        // Without a window there is no menu left to add a widget from, so the host ends.
        if (instances_.isEmpty()) QCoreApplication::quit();
        return;
    }
    case HostMenuEntry::Action::Choose: {
        Hosted* hosted = hostedOf(instanceId);
        if (!hosted) return;
        for (WidgetInstance& i : instances_)
            if (i.id == instanceId) i.chosenId = entry.chosenId;
        // The loop above changed the list that is saved; this copy is the one refresh() reads.
        hosted->instance.chosenId = entry.chosenId;
        save();
        refresh(*hosted);
        return;
    }
    }
}

void WidgetHost::save() {
    // A failed write is only logged, and the change stays in effect for this run.
    if (!writeWidgetInstances(settings_.instancesFile, instances_))
        logLine(QStringLiteral("cannot write the instances file ") + settings_.instancesFile);
}
