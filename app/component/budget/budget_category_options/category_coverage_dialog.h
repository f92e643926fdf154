#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "component/budget/budget_category_options/category_coverage_choice.h"

// One open coverage dialog: its texts and the answer. The view shows it and calls one
// of the answers, or dismiss() for a tap outside; a test can do the same.
class CategoryCoverageDialogRequest : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by showCategoryWalletCoverageDialog")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString addText READ addText CONSTANT)
    Q_PROPERTY(QString trackText READ trackText CONSTANT)
public:
    CategoryCoverageDialogRequest(QString title, QString message, QString addText, QString trackText)
        : title_(std::move(title)), message_(std::move(message)), addText_(std::move(addText)), trackText_(std::move(trackText)) {}

    QString title() const { return title_; }
    QString message() const { return message_; }
    QString addText() const { return addText_; }
    QString trackText() const { return trackText_; }
    bool closed() const { return closed_; }
    const std::optional<CategoryCoverageChoice>& choice() const { return choice_; }

    Q_INVOKABLE void addToAllWallets() { finish(CategoryCoverageChoice::addToAllWallets); }
    Q_INVOKABLE void trackCoveredOnly() { finish(CategoryCoverageChoice::trackCoveredOnly); }
    // Closed without an answer. Later calls, like later answers, do nothing.
    Q_INVOKABLE void dismiss() { finish(std::nullopt); }

signals:
    void finished();

private:
    void finish(std::optional<CategoryCoverageChoice> choice);

    QString title_;
    QString message_;
    QString addText_;
    QString trackText_;
    std::optional<CategoryCoverageChoice> choice_;
    bool closed_ = false;
};

// Where a coverage dialog is shown: the view that opened it. It lets go of the request
// when the request finishes; a host that goes away while one is open dismisses it.
class CategoryCoverageDialogHost {
public:
    virtual ~CategoryCoverageDialogHost() = default;
    virtual void showCoverageDialog(CategoryCoverageDialogRequest* request) = 0;
};

// Asks whether the category should be added to the wallets that lack it; none when the
// dialog was dismissed.
QCoro::Task<std::optional<CategoryCoverageChoice>> showCategoryWalletCoverageDialog(CategoryCoverageDialogHost& host,
                                                                                    QString categoryTitle,
                                                                                    QStringList coveredWalletNames,
                                                                                    QStringList missingWalletNames);
