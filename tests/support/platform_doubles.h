#pragma once

#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/clipboard/clipboard.h"
#include "platform/notification_permission/notification_permission.h"
#include "platform/share/share_sheet.h"

// Platform layers that keep to themselves what the system would do: the clipboard
// holds its text, the share sheet opens no mail program, the notification permission
// answers as the test says (none: it cannot be read).
class ClipboardDouble : public Clipboard {
protected:
    void putOnSystemClipboard(const QString& text) override { held_ = text; }
    QString readSystemClipboard() const override { return held_; }
    void putImageOnSystemClipboard(const QImage&) override {}

private:
    QString held_;
};

// A file share is answered at once, with `fileShareAnswer`, and no dialog.
class ShareSheetDouble : public ShareSheet {
public:
    ShareSheetDouble() : ShareSheet(nullptr) {}
    ShareOutcome fileShareAnswer = ShareOutcome::Success;

protected:
    void openMailLink(const QUrl&) override {}
    QCoro::Task<ShareOutcome> offerFiles(const Call&) override { co_return fileShareAnswer; }
};

class NotificationPermissionDouble : public NotificationPermission {
public:
    std::optional<Status> answer = Status::Granted;
    // What the user answers the one question, while the permission is denied (none:
    // they are never asked).
    std::optional<bool> allowWhenAsked;
    int questionsPut = 0;
    // Whether a notification service answers on this desktop.
    bool serviceUp = true;

protected:
    QCoro::Task<bool> serviceAnswers() override { co_return serviceUp; }
    QCoro::Task<Status> readStatus() override {
        if (!answer) throw std::runtime_error("the permission cannot be read");
        co_return *answer;
    }
    QCoro::Task<Status> ask() override {
        if (answer == Status::Denied && allowWhenAsked) {
            ++questionsPut;
            answer = *std::exchange(allowWhenAsked, std::nullopt) ? Status::Granted : Status::PermanentlyDenied;
        }
        co_return co_await readStatus();
    }
    void showAppSettings() override {}
};

// Installs the three for the length of a test.
struct PlatformDoubles {
    ClipboardDouble clipboard;
    ShareSheetDouble share;
    NotificationPermissionDouble notifications;
    PlatformDoubles() {
        Clipboard::install(&clipboard);
        ShareSheet::install(&share);
        NotificationPermission::install(&notifications);
    }
    ~PlatformDoubles() {
        Clipboard::install(nullptr);
        ShareSheet::install(nullptr);
        NotificationPermission::install(nullptr);
    }
};
