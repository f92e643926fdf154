#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// What the three intro slides show in one language: their sample texts, amounts in
// that language's currency and the card dates, plus the shapes they draw. Static
// content: it changes only with the language.
class IntroSlidesState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY contentChanged)
    // Texts by name (chatMessage, chatReply, ..., rentAmount, monthTotal, ...).
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY contentChanged)
    // The chat card is dated 24 hours before now, the receipt cards now ("MMMEd").
    Q_PROPERTY(QString yesterdayDate READ yesterdayDate NOTIFY contentChanged)
    Q_PROPERTY(QString todayDate READ todayDate NOTIFY contentChanged)
public:
    explicit IntroSlidesState(QObject* parent = nullptr);

    QString languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    QVariantMap texts() const { return texts_; }
    QString yesterdayDate() const;
    QString todayDate() const;

    Q_INVOKABLE QString receiptOutlinePath(qreal width, qreal height) const;
    Q_INVOKABLE QString curvyArrowPath(qreal width, qreal height) const;
    Q_INVOKABLE QVariantList dashStarts(qreal width) const;

signals:
    void contentChanged();

private:
    void rebuild();

    QString languageCode_ = QStringLiteral("en");
    QVariantMap texts_;
};
