#pragma once

#include <QObject>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/feature_request.h"
#include "services/connectivity/connectivity_mixin.h"

class QQuickWindow;

// The voting page: the open feature requests, each with the user's vote, and the ways to
// the completed requests and to a suggestion of one's own. The list is read again on
// opening, after each vote or withdrawal, after the suggestion sheet closes and when the
// connection returns; the newest read wins. The backend counts the votes: the page only
// casts or withdraws the user's own and shows the order the backend gives. A request's
// thumb does nothing while its vote is on its way; a vote needs a signed-in user (signed
// out it leads to the welcome page), and a failed one shows the app's message and leaves
// the thumb as it was.
class FeatureRequestWidgetState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged)
    Q_PROPERTY(ListStage listStage READ listStage NOTIFY listChanged)
    // Each card: featureId, title, description, status, voted, voteKnown (false: the
    // placeholder stands in its place), voting (its vote is on its way).
    Q_PROPERTY(QVariantList cards READ cards NOTIFY listChanged)

public:
    // Loading: before the first list. Failed: the list could not be read.
    enum class ListStage { Loading, Failed, Shown };
    Q_ENUM(ListStage)

    explicit FeatureRequestWidgetState(QObject* parent = nullptr);
    ~FeatureRequestWidgetState() override;

    bool online() const { return lastKnownConnected; }
    ListStage listStage() const { return stage_; }
    QVariantList cards() const;

    // After the first frame.
    Q_INVOKABLE void start();
    Q_INVOKABLE void close();
    Q_INVOKABLE void openCompleted();
    // Casts the user's vote for the request, or withdraws it when they have voted.
    Q_INVOKABLE QCoro::QmlTask toggleVoteTask(qint64 featureId) { return toggleVote(featureId); }
    // The suggestion sheet over the window; the list is read again once it closed.
    Q_INVOKABLE QCoro::QmlTask openOtherRequestTask(QQuickWindow* window) { return openOtherRequest(window); }

    // True when the vote was cast or withdrawn (and the list read again).
    QCoro::Task<bool> toggleVote(qint64 featureId);
    QCoro::Task<void> openOtherRequest(QQuickWindow* window);
    // Finished when the read started now has been shown (or dropped for a newer one).
    QCoro::Task<void> reload();
    int readsStarted() const { return read_; }

signals:
    void onlineChanged();
    void listChanged();

private:
    void onConnectivityChanged(bool connected) override;
    void requery();

    QList<FeatureRequestRow> rows_;
    QSet<qint64> voted_;
    bool votesKnown_ = false;
    QSet<qint64> voting_;
    ListStage stage_ = ListStage::Loading;
    bool started_ = false;
    int read_ = 0;
};
