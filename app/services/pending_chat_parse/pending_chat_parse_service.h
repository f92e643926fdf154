#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "kivo/util/stream.h"
#include "services/pending_chat_parse/pending_chat_item.h"
#include "services/pending_chat_parse/pending_chat_progress.h"

class PreferencesStore;

// The chat messages (typed texts, voice notes, receipt photos) that could not be sent,
// kept on the device and replayed later, oldest first and one at a time, while the
// internet is reachable and the message's own user is signed in. The queue lives in the
// preferences store, the bytes in files of the documents folder; each item's progress is
// noted after every write, so a retry or a restart writes nothing twice.
class PendingChatParseService : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxAttempts = 5;

    explicit PendingChatParseService(QObject* parent = nullptr);

    // The queue of the process; tests install a fresh one to stand for a restart.
    static PendingChatParseService& instance();
    static void install(std::unique_ptr<PendingChatParseService> service);

    // Once per process: loads the stored queue, follows the connection and starts a run.
    QCoro::Task<void> initialize();
    bool isInitialized() const { return isInitialized_; }
    // The remote switch "offline_chat_queue_enabled"; on when it cannot be read.
    static bool isEnabled();

    // Each completes once the item is stored, and fails (nothing queued) without a wallet
    // or when its file or the queue could not be written. A text may come with the local
    // id its send already used as its rows' key (see MaterializeJournal).
    QCoro::Task<void> enqueueText(QString content, PendingChatContext context, QString userId, qint64 walletId,
                                  QString localId = {});
    QCoro::Task<void> enqueueVoice(QByteArray bytes, PendingChatContext context, std::optional<QString> deviceLanguage,
                                   QString fileName, QString userId, qint64 walletId);
    QCoro::Task<void> enqueueImage(QByteArray bytes, PendingChatContext context, QString fileName,
                                   QString imageRuleMode, QString userId, qint64 walletId);

    // The whole queue in insertion order (every user's).
    const QList<PendingChatItem>& items() const { return items_; }
    // The signed-in user's items of the wallet, oldest first, with those that have no
    // wallet (queued so by an older version), which are shown in every chat.
    QList<PendingChatItem> itemsForWallet(qint64 walletId) const;
    bool isProcessing() const { return isProcessing_; }

    // A user signed in: their items may go now.
    void onAuthChanged();
    QCoro::Task<void> processQueue();

    // By hand: a failed or waiting item is tried once more now, one without a wallet in
    // the wallet of the chat it was retried from; a discarded one is removed with its
    // file (an attempt under way writes nothing further).
    void retryItem(const QString& localId, qint64 chatWalletId = 0);
    void discardItem(const QString& localId);
    // The account is gone: its items and their files go too.
    void removeUserItems(const QString& userId);

    // Where queued files are kept: "pending_chat" in the documents folder.
    static QString queueDirectoryPath();

signals:
    // After every change of the queue.
    void itemsChanged();
    // An item was replayed and has left the queue.
    void itemProcessed(const QString& localId);

private:
    QCoro::Task<void> runQueue();
    // Writes the item's rows; throws on every failure.
    QCoro::Task<void> _processItem(PendingChatItem item);
    void onConnection(bool connected);
    QCoro::Task<void> _add(PendingChatItem item);
    PendingChatItem _build(QString localId, PendingSource source, const PendingChatContext& context, QString userId,
                           qint64 walletId) const;
    QString _saveBytes(const QString& localId, const QByteArray& bytes, const QString& fileName);
    void _load();
    bool _persist();
    void _notify();
    void _deleteFile(const PendingChatItem& item);
    void removeItem(const QString& localId);
    int indexOf(const QString& localId) const;

    // Progress of the items under way, by local id, kept beside the queue.
    PendingChatProgress progressOf(const QString& localId) const;
    void saveProgress(const QString& localId, const PendingChatProgress& progress);
    void dropProgress(const QString& localId);

    PreferencesStore* prefs_ = nullptr;
    QList<PendingChatItem> items_;
    bool isProcessing_ = false;
    bool isInitialized_ = false;
    std::optional<Subscription<bool>> connection_;
};
