#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QSharedPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItemGrabResult;

// Draws `source` as it was last rendered with `color` laid over its shape at
// `strength` (0 leaves it, 1 fills its shape with the colour), the way the shader
// overlay of the other renderers does. For the software renderer, which runs no
// shaders: while `active` it grabs the source once per rendered frame and paints the
// tinted copy, so an animation under it stays live one frame behind.
class TintedFrame : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal strength READ strength WRITE setStrength NOTIFY strengthChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    // A tinted frame is ready: the source may be hidden behind it.
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY hasFrameChanged)
public:
    explicit TintedFrame(QQuickItem* parent = nullptr);
    ~TintedFrame() override;

    QQuickItem* source() const { return source_; }
    void setSource(QQuickItem* source);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    qreal strength() const { return strength_; }
    void setStrength(qreal strength);
    bool active() const { return active_; }
    void setActive(bool active);
    bool hasFrame() const { return !frame_.isNull(); }

    void paint(QPainter* painter) override;

    // The frame with the colour laid over its opaque parts at `strength`: each pixel's
    // colour moves that far towards the colour, its alpha stays.
    static QImage tinted(const QImage& frame, const QColor& color, qreal strength);

signals:
    void sourceChanged();
    void colorChanged();
    void strengthChanged();
    void activeChanged();
    void hasFrameChanged();

private:
    void requestFrame();
    void dropFrame();

    QPointer<QQuickItem> source_;
    QColor color_ = Qt::black;
    qreal strength_ = 0;
    bool active_ = false;
    QSharedPointer<QQuickItemGrabResult> pending_;
    QImage frame_;
};
