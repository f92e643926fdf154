#pragma once

#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "kivo/animations/animation_info.h"

// The five-page introduction carousel between the welcome page and the create-account
// page: two headline pages with a picture, then the chat, receipt and analysis slides.
// The arrow moves one page on; on the last page it leaves for "CreateAccount",
// replacing the stack, so going back does not return here.
class IntroductionWidgetState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // Rows {titleKey, subtitleKey, picture, slide}: picture is a resource URL on the
    // first two pages, slide names the intro slide of the last three.
    Q_PROPERTY(QVariantList pages READ pages CONSTANT)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
public:
    explicit IntroductionWidgetState(QObject* parent = nullptr);

    QVariantList pages() const;
    int pageCount() const;

    // The fade of a page's text block, played each time the page is built.
    Q_INVOKABLE AnimationInfo* textAnimation(int page) const;
    Q_INVOKABLE QString backgroundPicture(double screenWidth, bool dark) const;

    // The arrow on a page: the next page, or the create-account page from the last.
    Q_INVOKABLE void arrowTapped(int page);
    // A dot of the indicator: that page, more slowly.
    Q_INVOKABLE void dotTapped(int page);

    void classBegin() override {}
    void componentComplete() override;

    static constexpr int kArrowMoveMs = 300;
    static constexpr int kDotMoveMs = 500;
    static constexpr int kCreateAccountTransitionMs = 300;

signals:
    // The view moves the carousel to a page over the given time.
    void moveToPage(int page, int durationMs);

private:
    QList<AnimationInfo*> textAnimations_;
};
