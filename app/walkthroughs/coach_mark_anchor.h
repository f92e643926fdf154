#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <cmath>
#include <optional>

// Where a coach-mark card sits across the width it is given: as close under its
// target's centre as the screen's edges allow.
struct CoachMarkPlacement {
    double leftPadding = 0;
    double cardWidth = 0;
    double rightPadding = 0;
};

// The margin is the smaller of edgeMargin and a quarter of the width; the card is the
// width less both margins, at most maxWidth; without a target centre the card is centred.
CoachMarkPlacement placeCoachMark(double availableWidth, double maxWidth, double edgeMargin,
                                  std::optional<double> targetCenterX);

// The same for QML: targetCenterX is NaN while the target is not laid out.
class CoachMarkAnchorLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double availableWidth MEMBER availableWidth_ NOTIFY inputChanged)
    Q_PROPERTY(double maxWidth MEMBER maxWidth_ NOTIFY inputChanged)
    Q_PROPERTY(double edgeMargin MEMBER edgeMargin_ NOTIFY inputChanged)
    Q_PROPERTY(double targetCenterX MEMBER targetCenterX_ NOTIFY inputChanged)
    Q_PROPERTY(double leftPadding READ leftPadding NOTIFY inputChanged)
    Q_PROPERTY(double cardWidth READ cardWidth NOTIFY inputChanged)
    Q_PROPERTY(double rightPadding READ rightPadding NOTIFY inputChanged)
public:
    using QObject::QObject;
    double leftPadding() const { return placement().leftPadding; }
    double cardWidth() const { return placement().cardWidth; }
    double rightPadding() const { return placement().rightPadding; }

signals:
    void inputChanged();

private:
    CoachMarkPlacement placement() const;
    double availableWidth_ = 0;
    double maxWidth_ = 300;
    double edgeMargin_ = 20;
    double targetCenterX_ = std::nan("");
};
