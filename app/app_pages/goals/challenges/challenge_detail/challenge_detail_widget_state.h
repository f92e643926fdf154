#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/challenge_members_savings_view.h"
#include "backend/supabase/database/tables/input_challenge_view.h"
#include "backend/supabase/database/tables/wallet_with_members.h"
#include "component/common/page_return/page_return_watch.h"

// A challenge's detail page, opened with the viewer's own member row: the title, goal
// and end date, the podium of the three who saved most, the ranking below it, the
// viewer's own records by day, "Add record" (refused with a notice once the challenge
// ended) and a record's edit page. The members and records are read when the page
// opens, when a page it opened closes, when the invite sheet closes and on a pull; a
// failed read shows an error with a retry. The user's wallets are read once, for the
// record pages. A row without a goal or an end date cannot be shown.
class ChallengeDetailWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap challenge READ challenge WRITE setChallenge NOTIFY challengeChanged)
    Q_PROPERTY(QString challengeId READ challengeId NOTIFY challengeChanged)
    Q_PROPERTY(Stage stage READ stage NOTIFY membersChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString goalText READ goalText NOTIFY textsChanged)
    Q_PROPERTY(QString endDateText READ endDateText NOTIFY textsChanged)
    Q_PROPERTY(bool ended READ ended NOTIFY textsChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY textsChanged)
    Q_PROPERTY(QString recordsErrorText READ recordsErrorText NOTIFY textsChanged)
    Q_PROPERTY(QString retryText READ retryText NOTIFY textsChanged)
    // Second, first, third place (see challengePodium).
    Q_PROPERTY(QVariantList podium READ podium NOTIFY membersChanged)
    Q_PROPERTY(QVariantList ranking READ ranking NOTIFY membersChanged)
    Q_PROPERTY(Stage recordsStage READ recordsStage NOTIFY recordsChanged)
    Q_PROPERTY(QVariantList records READ records NOTIFY recordsChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY recordsChanged)

public:
    // Loading, a failed read (with its retry), a row that cannot be shown, or shown.
    enum class Stage { Loading, Failed, Missing, Content };
    Q_ENUM(Stage)

    explicit ChallengeDetailWidgetState(QObject* parent = nullptr);

    QVariantMap challenge() const { return row_.data().toVariantMap(); }
    void setChallenge(const QVariantMap& row);
    QString challengeId() const { return row_.challengeId().value_or(QString()); }
    Stage stage() const;
    QString title() const;
    QString goalText() const;
    QString endDateText() const;
    bool ended() const;
    QString errorText() const;
    QString recordsErrorText() const;
    QString retryText() const;
    QVariantList podium() const;
    QVariantList ranking() const;
    Stage recordsStage() const;
    QVariantList records() const;
    QString countText() const;
    // How many times the members were asked for.
    int memberQueries() const { return memberQueries_; }
    bool walletsLoaded() const { return wallets_.has_value(); }

    // After the first frame.
    Q_INVOKABLE void start();
    // Reads the members and then the records again (pull, retry, the sheet closed).
    Q_INVOKABLE void reload();
    Q_INVOKABLE void addRecord();
    Q_INVOKABLE void openRecord(int index);
    Q_INVOKABLE void close();
    // Finished once the members and, after them, the records are shown (or failed).
    QCoro::Task<void> runReload();
    QCoro::Task<void> loadWallets();
    // The ended notice, or the add page.
    QCoro::Task<void> runAddRecord();

signals:
    void challengeChanged();
    void textsChanged();
    void membersChanged();
    void recordsChanged();

private:
    bool showable() const;
    QString symbol() const { return row_.currencySymbol().value_or(QString()); }
    void push(const QString& route, QList<std::pair<QString, QString>> query);
    QList<std::pair<QString, QString>> recordPageQuery() const;

    ChallengeMembersSavingsViewRow row_{QJsonObject()};
    std::optional<QList<ChallengeMembersSavingsViewRow>> members_;
    std::optional<QList<InputChallengeViewRow>> records_;
    std::optional<QList<WalletWithMembersRow>> wallets_;
    bool membersFailed_ = false;
    bool recordsFailed_ = false;
    bool started_ = false;
    int load_ = 0;
    int memberQueries_ = 0;
    PageReturnWatch returnWatch_;
};
