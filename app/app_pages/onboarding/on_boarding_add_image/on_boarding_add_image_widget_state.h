#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "kivo/util/selected_file.h"

class OnboardingParseContext;

// The receipt-photo step of the older onboarding: the user takes or picks a photo of a
// receipt, it is uploaded and read by the parser, each transaction of the reply is saved
// in the current wallet (the Uncategorised question after each one filed so), and the
// result shows the rows just saved. Idle offers the camera button; analysing waits at
// most 30 s for the parser; the result offers Retry (back to idle without a picture;
// the saved rows stay) and Continue (the reminder step). A failed read or write ends
// analysing with a notice, keeps the uploaded picture for the next scan and leaves
// nothing of that scan saved.
class OnBoardingAddImageWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isAnalysing READ isAnalysing NOTIFY stateChanged)
    Q_PROPERTY(bool resultShown READ resultShown NOTIFY stateChanged)
    // The camera button's action runs, from the source sheet to its end.
    Q_PROPERTY(bool scanning READ scanning NOTIFY stateChanged)
    Q_PROPERTY(QString uploadedImageUrl READ uploadedImageUrl NOTIFY stateChanged)
    // The result's bubble: the reply's message, "Message" when it has none.
    Q_PROPERTY(QString resultMessage READ resultMessage NOTIFY stateChanged)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY stateChanged)
    // One card per row the last scan saved ({header, date, iconUrl, title, item, amount}).
    Q_PROPERTY(QVariantList resultRows READ resultRows NOTIFY resultRowsChanged)
    Q_PROPERTY(bool resultLoading READ resultLoading NOTIFY resultRowsChanged)
    // Set when the saved rows could not be read back; the list offers to read again.
    Q_PROPERTY(QString resultError READ resultError NOTIFY resultRowsChanged)
    Q_PROPERTY(bool avatarAnimationTriggered READ avatarAnimationTriggered NOTIFY avatarAnimationRequested)
    Q_PROPERTY(QVariantMap animationsMap READ animationsMap CONSTANT)
public:
    explicit OnBoardingAddImageWidgetState(QObject* parent = nullptr);

    static constexpr int kParseLimitMs = 30000;
    static constexpr int kNoImageNoticeMs = 4000;

    bool isAnalysing() const { return isAnalysing_; }
    bool resultShown() const { return resultShown_; }
    bool scanning() const { return scanning_; }
    QString uploadedImageUrl() const { return uploadedImageUrl_; }
    QString resultMessage() const { return resultMessage_; }
    int shownCount() const { return shownCount_; }
    QVariantList resultRows() const { return resultRows_; }
    bool resultLoading() const { return resultLoading_; }
    QString resultError() const { return resultError_; }
    bool avatarAnimationTriggered() const { return avatarAnimationTriggered_; }
    QVariantMap animationsMap() const { return animations_; }
    // The backend ids of the rows the last scan saved, in reply order.
    const QList<qint64>& writtenIds() const { return writtenIds_; }

    // The page's texts in the language: title, idle (the bubble's invitation), analysing,
    // retry, continue, readAgain.
    Q_INVOKABLE QVariantMap texts(const QString& languageCode) const;

    // After the first frame: the wallet's categories, the request date and the
    // assistant settings, side by side.
    Q_INVOKABLE void start();
    // The camera button: camera or photo library, upload, parse, save, result.
    Q_INVOKABLE QCoro::QmlTask scanReceipt();
    QCoro::Task<void> runScan();
    // "Retry again?": back to the camera button without a picture.
    Q_INVOKABLE void retry();
    // The result list's "Try again" after a failed read.
    Q_INVOKABLE QCoro::QmlTask readResultAgain();
    // Continue: the reminder step in place of the page stack; false without a result
    // or a router.
    Q_INVOKABLE bool continueOn();

signals:
    void stateChanged();
    void resultRowsChanged();
    // Each scan replays the avatar's entrance from its start.
    void avatarAnimationRequested();

private:
    QCoro::Task<std::optional<QList<SelectedFile>>> pickReceipt();
    QCoro::Task<bool> upload(QList<SelectedFile> files);
    QCoro::Task<void> analyse();
    QCoro::Task<void> fail(int status);
    QCoro::Task<void> readResult();
    void setState(bool analysing, bool resultShown);

    OnboardingParseContext* context_;
    QVariantMap animations_;
    bool isAnalysing_ = false;
    bool resultShown_ = false;
    bool scanning_ = false;
    int shownCount_ = 1;
    QString uploadedImageUrl_;
    QString resultMessage_;
    QList<qint64> writtenIds_;
    QVariantList resultRows_;
    bool resultLoading_ = false;
    QString resultError_;
    bool avatarAnimationTriggered_ = false;
};
