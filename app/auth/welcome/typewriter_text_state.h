#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "kivo/animations/animation_info.h"

// Reveals a text as if typed: whole grapheme clusters become visible one after another,
// quickly at first and slower towards the end. The view always lays out the whole text
// (the hidden tail is transparent), so lines never re-wrap while the text appears.
class TypewriterTextState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int graphemeCount READ graphemeCount NOTIFY textChanged)
    Q_PROPERTY(int durationMs READ durationMs NOTIFY textChanged)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY revealChanged)
    Q_PROPERTY(QString visibleText READ visibleText NOTIFY revealChanged)
    Q_PROPERTY(QString hiddenText READ hiddenText NOTIFY revealChanged)
    Q_PROPERTY(KivoAnimationController* controller READ controller CONSTANT)
public:
    explicit TypewriterTextState(QObject* parent = nullptr);

    QString text() const { return text_; }
    // A different text starts the reveal again from the first cluster; the same text
    // leaves it where it is.
    void setText(const QString& text);

    int graphemeCount() const { return int(characters_.size()); }
    int durationMs() const { return durationForClusters(graphemeCount()); }
    int visibleCount() const { return visibleClustersAt(graphemeCount(), controller_->value()); }
    QString visibleText() const;
    QString hiddenText() const;
    KivoAnimationController* controller() const { return controller_; }

    // 45 ms per cluster, at least 900 ms and at most 2400 ms.
    static int durationForClusters(int clusters);
    // Clusters shown at a controller value (0..1), eased out (cubic 0, 0, 0.58, 1).
    static int visibleClustersAt(int clusters, qreal value);

    void classBegin() override {}
    // The reveal begins as soon as the component is first shown.
    void componentComplete() override;

signals:
    void textChanged();
    void revealChanged();

private:
    void retarget();
    void start();

    QString text_;
    QStringList characters_;
    KivoAnimationController* controller_;
    bool shown_ = false;
    int lastVisible_ = 0;
};
