#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "kivo/animations/animation_info.h"

// An older three-slide introduction, reached only by its path: a picture carousel
// with the current slide's title and subtitle above it, dots and a Continue button.
// It stores nothing and opens no other page.
class IntroductionTemplate2WidgetState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int pageViewCurrentIndex READ pageViewCurrentIndex NOTIFY pageViewCurrentIndexChanged)
    Q_PROPERTY(int slideCount READ slideCount CONSTANT)
    Q_PROPERTY(AnimationInfo* titleAnimation READ titleAnimation CONSTANT)
public:
    explicit IntroductionTemplate2WidgetState(QObject* parent = nullptr);

    // The carousel's page rounded to a whole slide; 0 until it has laid out.
    int pageViewCurrentIndex() const { return pageViewCurrentIndex_; }
    int slideCount() const { return kSlideCount; }
    AnimationInfo* titleAnimation() const { return titleAnimation_; }

    // Texts of a slide in a language, and its picture in a theme.
    Q_INVOKABLE QString slideTitle(int index, const QString& languageCode) const;
    Q_INVOKABLE QString slideSubtitle(int index, const QString& languageCode) const;
    Q_INVOKABLE QString slidePicture(int index, bool dark) const;
    Q_INVOKABLE QString backgroundPicture(double screenWidth, bool dark) const;

    // Continue: the next slide, or the last slide's action there.
    Q_INVOKABLE void continueTapped();
    Q_INVOKABLE void dotTapped(int index);
    // The carousel came to rest on a slide: its texts show and fade in again.
    Q_INVOKABLE void settledOn(int index);

    void classBegin() override {}
    void componentComplete() override;

    static constexpr int kSlideCount = 3;
    static constexpr int kContinueMoveMs = 300;
    static constexpr int kDotMoveMs = 500;

signals:
    void pageViewCurrentIndexChanged();
    void moveToPage(int page, int durationMs);

private:
    // Nothing follows the last slide: no page of the app leads here to return to.
    void lastSlideAction() {}
    void playTitleAnimation();

    int pageViewCurrentIndex_ = 0;
    AnimationInfo* titleAnimation_;
};
