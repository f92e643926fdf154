#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "component/assistant/dovra_personality_selection/dovra_personality_selection_widget_state.h"
#include "component/assistant/dovra_reply_language/dovra_reply_language_widget_state.h"

class QQmlEngine;
class QJSEngine;

// Opens the assistant's personality and reply-language dialogs in the app's window
// (their hosts show `personalitySelection` and `replyLanguage`) and completes when the
// dialog closes. Tests answer the open dialog's state directly.
class AssistantDialogPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(DovraPersonalitySelectionWidgetState* personalitySelection READ personalitySelection NOTIFY
                   personalitySelectionChanged)
    Q_PROPERTY(DovraReplyLanguageWidgetState* replyLanguage READ replyLanguage NOTIFY replyLanguageChanged)

public:
    // No default constructor: QML must take the process's instance through create().
    explicit AssistantDialogPresenter(QObject* parent);
    static AssistantDialogPresenter& instance();
    static AssistantDialogPresenter* create(QQmlEngine*, QJSEngine*);

    DovraPersonalitySelectionWidgetState* personalitySelection() const { return personalitySelection_; }
    DovraReplyLanguageWidgetState* replyLanguage() const { return replyLanguage_; }

    // dismissible false: a tap outside does not close the dialog (while online).
    QCoro::Task<void> openPersonalitySelection(bool dismissible = true);
    QCoro::Task<void> openReplyLanguage(bool dismissible = true);
    // For tests: ends what is left open, so that the next window shows nothing of it.
    void resetForTesting();

signals:
    void personalitySelectionChanged();
    void replyLanguageChanged();

private:
    QPointer<DovraPersonalitySelectionWidgetState> personalitySelection_;
    QPointer<DovraReplyLanguageWidgetState> replyLanguage_;
};
