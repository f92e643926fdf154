#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "walkthroughs/coach_mark_target_key.h"

// One step of a tour: the element highlighted, how its hole is cut, and what the card
// above it shows (`content`: "intro" for the message field's own card, else "card" with
// an icon, a title and a text).
struct CoachMarkStep {
    enum class Shape { Circle, RoundedRect };
    QPointer<CoachMarkTargetKey> key;
    Shape shape = Shape::Circle;
    double radius = 0;
    QString content = QStringLiteral("card");
    QString icon;
    QString title;
    QString text;
};

// A coach-mark tour: its steps one after another over the page, with a skip control at
// the top right. A tap on the dimmed area or on the target advances; after the last
// step the tour finishes. Skipping asks onSkip, whose true answer closes the tour.
class CoachMarkTour : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by a page state")
    Q_PROPERTY(bool showing READ showing NOTIFY stepChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY stepChanged)
    Q_PROPERTY(int stepCount READ stepCount CONSTANT)
    Q_PROPERTY(QQuickItem* currentItem READ currentItem NOTIFY stepChanged)
    Q_PROPERTY(bool roundedRect READ roundedRect NOTIFY stepChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius NOTIFY stepChanged)
    // {content, icon, title, text} of the current step.
    Q_PROPERTY(QVariantMap currentContent READ currentContent NOTIFY stepChanged)
    Q_PROPERTY(QString skipText READ skipText CONSTANT)

public:
    struct Options {
        QString skipText;
        std::function<bool()> onSkip = [] { return true; };
        std::function<void()> onFinish = [] {};
    };

    CoachMarkTour(QList<CoachMarkStep> steps, Options options, QObject* parent = nullptr);

    bool showing() const { return showing_; }
    int currentIndex() const { return index_; }
    int stepCount() const { return int(steps_.size()); }
    QQuickItem* currentItem() const;
    bool roundedRect() const;
    double cornerRadius() const;
    QVariantMap currentContent() const;
    QString skipText() const { return options_.skipText; }
    // The key each step highlights, in order.
    QList<CoachMarkTargetKey*> targets() const;

    void show();
    // A tap on the target or the dimmed area.
    Q_INVOKABLE void next();
    Q_INVOKABLE void skip();
    // Ends the tour from outside (its page goes): the on-finish step runs.
    void finish();

signals:
    void stepChanged();
    // Closed by skipping or finishing.
    void closed();

private:
    void close();

    QList<CoachMarkStep> steps_;
    Options options_;
    int index_ = 0;
    bool showing_ = false;
    bool done_ = false;
};
