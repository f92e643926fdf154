#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "component/chat/markdown_widget/markdown_conversion.h"

// One reply text rendered as Markdown (MarkdownWidget.qml draws it in its one colour):
// the text and the typeface of the app's body text; the pieces are made anew from the
// style sheet whenever one of them changes. A tapped link opens only after the reader
// agreed to leave the app for it.
class MarkdownWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString data READ data WRITE setData NOTIFY segmentsChanged)
    // The body text's font: its typefaces are used (the language's own face first).
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY segmentsChanged)
    Q_PROPERTY(qreal fontSize READ fontSize CONSTANT)
    Q_PROPERTY(qreal codeBoxOpacity READ codeBoxOpacity CONSTANT)
    Q_PROPERTY(qreal codeBoxRadius READ codeBoxRadius CONSTANT)
    Q_PROPERTY(qreal codeBoxPadding READ codeBoxPadding CONSTANT)
    // The pieces, one under the other: {kind: "text" or "code", content}.
    Q_PROPERTY(QVariantList segments READ segments NOTIFY segmentsChanged)

public:
    explicit MarkdownWidgetState(QObject* parent = nullptr);

    QString data() const { return data_; }
    void setData(const QString& data);
    QFont font() const { return font_; }
    void setFont(const QFont& font);
    qreal fontSize() const { return look_.styleSheet.baseSize; }
    qreal codeBoxOpacity() const { return look_.styleSheet.codeBoxOpacity; }
    qreal codeBoxRadius() const { return look_.styleSheet.codeBoxRadius; }
    qreal codeBoxPadding() const { return look_.styleSheet.codeBoxPadding; }
    QVariantList segments() const { return segments_; }

    // A link in the text was tapped: web and mail addresses are offered, others ignored.
    Q_INVOKABLE void openLink(const QString& address);
    QCoro::Task<void> askAndOpenLink(QString address);

signals:
    void segmentsChanged();

private:
    void rebuild();

    QString data_;
    QFont font_;
    MarkdownLook look_;
    QVariantList segments_;
};
