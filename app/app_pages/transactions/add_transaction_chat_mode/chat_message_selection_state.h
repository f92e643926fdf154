#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/chat_history_with_input_view.h"

// The chat list's selection: a long press starts it, taps add and remove rows, and the
// selection bar copies the one selected or deletes the selected messages with the
// transactions they logged (both legs of a transfer). The page drops the deleted rows.
class ChatMessageSelectionState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the chat page")
    Q_PROPERTY(bool isSelectionMode READ isSelectionMode NOTIFY changed)
    Q_PROPERTY(QVariantList selectedChatIds READ selectedChatIdList NOTIFY changed)

public:
    // `shownRows` are the page's chat rows, read at each copy and delete.
    ChatMessageSelectionState(const QList<ChatHistoryWithInputViewRow>& shownRows, QObject* parent);

    bool isSelectionMode() const { return isSelectionMode_; }
    QVariantList selectedChatIdList() const;
    const QList<qint64>& selectedChatIds() const { return selectedChatIds_; }

    Q_INVOKABLE void handleChatLongPress(qint64 id);
    // True when the tap was the selection's (in selection mode).
    Q_INVOKABLE bool handleChatTap(qint64 id);
    Q_INVOKABLE void toggleChatSelection(qint64 id);
    // Leaves selection mode with nothing selected.
    Q_INVOKABLE void toggleSelectionMode();
    Q_INVOKABLE void copySelectedMessage();
    Q_INVOKABLE void deleteSelected();
    QCoro::Task<void> showDeleteConfirmationAndDelete(QList<ChatHistoryWithInputViewRow> rows);
    QCoro::Task<void> performBulkDelete(QList<ChatHistoryWithInputViewRow> selected);

signals:
    void changed();
    // The chat rows with these ids and their transactions are gone.
    void messagesDeleted(const QSet<qint64>& ids);
    // A delete stopped part-way; the selection stays for another try.
    void deleteStopped();

private:
    const QList<ChatHistoryWithInputViewRow>& shownRows_;
    bool isSelectionMode_ = false;
    QList<qint64> selectedChatIds_;
};
