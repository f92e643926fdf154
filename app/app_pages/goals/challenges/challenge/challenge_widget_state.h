#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/challenge_members_savings_view.h"
#include "component/common/list_selection/list_selection.h"
#include "component/common/page_return/page_return_watch.h"
#include "services/connectivity/connectivity_mixin.h"

struct ChallengeDeletePlan;

// The challenge list: a card for each challenge the user is in, the one joined last
// first. Cards can be selected by long press and removed together: the user's own
// challenges without other members are deleted, the others' are left. The list is
// read when the page opens, when a page it opened closes, on a pull and after its
// own writes; nothing else reads it again.
class ChallengeWidgetState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Stage stage READ stage NOTIFY loadingChanged)
    // Whether the device has a network interface (the add button and the loading view need one).
    Q_PROPERTY(bool online READ online NOTIFY loadingChanged)
    // The offline banner over a list already shown.
    Q_PROPERTY(bool bannerShown READ bannerShown NOTIFY loadingChanged)
    Q_PROPERTY(bool loadedOnce READ loadedOnce NOTIFY loadingChanged)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY listChanged)
    Q_PROPERTY(bool selectionMode READ selectionMode NOTIFY selectionChanged)
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY selectionChanged)

public:
    // What the list area shows: the loading view, the offline message (nothing could
    // be read), the empty view, or the cards.
    enum class Stage { Loading, Offline, Empty, Content };
    Q_ENUM(Stage)

    explicit ChallengeWidgetState(QObject* parent = nullptr);
    ~ChallengeWidgetState() override;

    Stage stage() const;
    bool online() const { return hasNetworkConnection(); }
    bool bannerShown() const { return !lastKnownConnected && rows_.has_value() && !failed_; }
    bool loadedOnce() const { return loadedOnce_; }
    QVariantList cards() const { return cards_; }
    bool selectionMode() const { return selection_.active(); }
    QString selectionText() const { return selection_.countText(); }
    QStringList selectedIds() const { return selection_.ids(); }
    // How many times the list was asked for.
    int queries() const { return queries_; }

    Q_INVOKABLE void pageShown();
    // Reads the list again (pull to refresh, a page closed).
    Q_INVOKABLE void reload();
    Q_INVOKABLE void tapCard(const QString& challengeId);
    Q_INVOKABLE void editCard(const QString& challengeId);
    Q_INVOKABLE void _onLongPress(const QString& challengeId);
    Q_INVOKABLE void _toggleSelectionMode();
    Q_INVOKABLE void _showDeleteChallengesDialog();
    Q_INVOKABLE void addChallenge();
    Q_INVOKABLE void goBack();

    void _toggleSelection(const QString& challengeId);
    // The latest query has finished (tests wait for it).
    QCoro::Task<void> _loadChallenges();
    // The bulk delete: reads the members of the user's own selected challenges, asks,
    // then deletes and leaves; false when cancelled, failed or there was nothing to do.
    QCoro::Task<bool> removeSelectedChallenges();

signals:
    void loadingChanged();
    void listChanged();
    void selectionChanged();

private:
    void rebuildCards();
    QCoro::Task<ChallengeDeletePlan> planForSelection();
    const ChallengeMembersSavingsViewRow* rowById(const QString& id) const;

    bool shown_ = false;
    bool failed_ = false;
    bool loadedOnce_ = false;
    int latestQuery_ = 0;
    int queries_ = 0;
    std::optional<QList<ChallengeMembersSavingsViewRow>> rows_;
    ListSelectionOf<QString> selection_;
    PageReturnWatch returnWatch_;
    QVariantList cards_;
};
