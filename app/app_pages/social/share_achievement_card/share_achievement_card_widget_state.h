#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

// The share achievement page: a card of the progress on a savings goal, a challenge, a
// debt or a loan, made from the route's values alone, with a switch that hides the
// amounts and a button that shares the card as a picture with a short text.
class ShareAchievementCardWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The route's values: title, currentAmount, targetAmount, createdAt, targetDate,
    // completedAt (the route's date-time text), currency, type.
    Q_PROPERTY(QVariantMap parameters READ parameters WRITE setParameters NOTIFY changed)
    Q_PROPERTY(bool hideAmount READ hideAmount WRITE setHideAmount NOTIFY changed)
    Q_PROPERTY(bool sharing READ sharing NOTIFY changed)
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(bool completed READ completed NOTIFY changed)
    Q_PROPERTY(qreal progress READ progress NOTIFY changed)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    Q_PROPERTY(QString goalTitle READ goalTitle NOTIFY changed)
    // The percent label with the amounts hidden, else the current amount.
    Q_PROPERTY(QString bigFigure READ bigFigure NOTIFY changed)
    // "of <target>"; empty with the amounts hidden.
    Q_PROPERTY(QString ofTarget READ ofTarget NOTIFY changed)
    Q_PROPERTY(QString durationLine READ durationLine NOTIFY changed)
    Q_PROPERTY(QString percentLabel READ percentLabel NOTIFY changed)
    // The facts row: the start date on the left; "Completed" or "Target" on the right.
    Q_PROPERTY(QString startedDate READ startedDate NOTIFY changed)
    Q_PROPERTY(QString rightFactKey READ rightFactKey NOTIFY changed)
    Q_PROPERTY(QString rightFactDate READ rightFactDate NOTIFY changed)
    Q_PROPERTY(QUrl badgeAsset READ badgeAsset NOTIFY changed)
    Q_PROPERTY(int badgeHeight READ badgeHeight NOTIFY changed)
public:
    explicit ShareAchievementCardWidgetState(QObject* parent = nullptr);

    QVariantMap parameters() const { return parameters_; }
    void setParameters(const QVariantMap& parameters);
    bool hideAmount() const { return hideAmount_; }
    void setHideAmount(bool hide);
    bool sharing() const { return sharing_; }

    QString kind() const;
    bool completed() const;
    qreal progress() const;
    QString headline() const;
    QString goalTitle() const;
    QString bigFigure() const;
    QString ofTarget() const;
    QString durationLine() const;
    QString percentLabel() const;
    QString startedDate() const;
    QString rightFactKey() const;
    QString rightFactDate() const;
    QUrl badgeAsset() const;
    int badgeHeight() const;
    QString shareText() const;
    // The kind named in the share events: the route's type when it is a known kind name.
    QString eventType() const;

    Q_INVOKABLE QCoro::QmlTask shareTask();
    // The card shared; its answer also goes to analytics. True when it was shared.
    QCoro::Task<bool> share();
    Q_INVOKABLE void close();

signals:
    void changed();

private:
    QString text(const QString& key) const;
    double currentAmount() const;
    double targetAmount() const;
    std::optional<QDateTime> dateParameter(const QString& name) const;
    QString amountText(double amount) const;

    QVariantMap parameters_;
    bool hideAmount_ = false;
    bool sharing_ = false;
    std::optional<bool> lastShareResult_;
};
