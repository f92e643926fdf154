#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/profile_with_dovra_personality.h"
#include "kivo/nav/route_page_entry.h"
#include "walkthroughs/coach_mark_target_key.h"
#include "walkthroughs/coach_mark_tour.h"

// The chat page's coach marks: the first-entry tour of the message field, microphone and
// camera (once per user, walkthrough_completed on the profile, or whenever the home
// page's coach mark opened the page), and the question chips above the field (offered
// once, to a user who logged at least four entries in the last seven days) with their
// one-step coach mark, which waits for the tour. The view attaches the targets to the keys.
class ChatCoachMarksState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the chat page")
    Q_PROPERTY(CoachMarkTargetKey* messageFormKey READ messageFormKey CONSTANT)
    Q_PROPERTY(CoachMarkTargetKey* micButtonKey READ micButtonKey CONSTANT)
    Q_PROPERTY(CoachMarkTargetKey* cameraButtonKey READ cameraButtonKey CONSTANT)
    Q_PROPERTY(CoachMarkTargetKey* askChipsKey READ askChipsKey CONSTANT)
    Q_PROPERTY(CoachMarkTour* chatWalkthrough READ chatWalkthrough NOTIFY changed)
    Q_PROPERTY(CoachMarkTour* askChipsTour READ askChipsTour NOTIFY changed)
    Q_PROPERTY(bool showAskChips READ showAskChips NOTIFY changed)
    // The page's place in the router's stack; none counts as the current route.
    Q_PROPERTY(RoutePageEntry* routePage READ routePage WRITE setRoutePage NOTIFY changed)

public:
    // `profileRows` are the page's loaded profile rows, read while the tour waits for them.
    ChatCoachMarksState(const QList<ProfileWithDovraPersonalityRow>& profileRows, QObject* parent);

    CoachMarkTargetKey* messageFormKey() const { return messageFormKey_; }
    CoachMarkTargetKey* micButtonKey() const { return micButtonKey_; }
    CoachMarkTargetKey* cameraButtonKey() const { return cameraButtonKey_; }
    CoachMarkTargetKey* askChipsKey() const { return askChipsKey_; }
    CoachMarkTour* chatWalkthrough() const { return chatWalkthrough_; }
    CoachMarkTour* askChipsTour() const { return askChipsTour_; }
    RoutePageEntry* routePage() const { return routePage_; }
    void setRoutePage(RoutePageEntry* page);
    bool chatWalkthroughStarted() const { return chatWalkthroughStarted_; }
    bool askChipsEligible() const { return askChipsEligible_; }
    int askChipsRecentCount() const { return askChipsRecentCount_; }
    bool askChipsTourStarted() const { return askChipsTourStarted_; }
    // The row shows from four entries created in the last seven days on.
    bool showAskChips() const { return askChipsEligible_ && askChipsRecentCount_ > 3; }

    // The tour's check, once per page: it waits for the profile row, the visible route
    // and the message field (650 ms, then every 150 ms, at most 61 attempts).
    Q_INVOKABLE void _maybeShowChatWalkthrough();
    QCoro::Task<void> _refreshAskChipsCount();
    // The chips row was built: its coach mark is offered after this frame.
    Q_INVOKABLE void askChipsRowBuilt();
    void _maybeShowAskChipsTour();
    // The card of a tour step placed above the target the key names.
    static CoachMarkStep _walkthroughCard(CoachMarkTargetKey* targetKey, const QString& icon, const QString& title,
                                          const QString& text);
    // The page goes: a showing tour ends without recording anything, nothing new starts.
    void finishOnDispose();

signals:
    void changed();
    // The tour ended by its last step: the message field takes the focus.
    void messageFocusRequested();

private:
    void _tryShowChatWalkthrough(int attempt);
    CoachMarkTour* _createChatWalkthrough();
    void _completeChatWalkthrough();
    // The check gave up or stopped: the chips' coach mark may follow.
    void _endChatWalkthroughCheck();
    bool _isCurrentRoute() const;

    const QList<ProfileWithDovraPersonalityRow>& profileRows_;
    bool isDisposed_ = false;
    CoachMarkTargetKey* messageFormKey_ = new CoachMarkTargetKey(this);
    CoachMarkTargetKey* micButtonKey_ = new CoachMarkTargetKey(this);
    CoachMarkTargetKey* cameraButtonKey_ = new CoachMarkTargetKey(this);
    CoachMarkTargetKey* askChipsKey_ = new CoachMarkTargetKey(this);
    QPointer<CoachMarkTour> chatWalkthrough_;
    QPointer<CoachMarkTour> askChipsTour_;
    QPointer<RoutePageEntry> routePage_;
    bool chatWalkthroughStarted_ = false;
    bool chatWalkthroughChecking_ = false;
    bool chatWalkthroughRecorded_ = false;
    bool askChipsEligible_ = false;
    int askChipsRecentCount_ = 0;
    bool askChipsTourStarted_ = false;
    bool askChipsTourCheckQueued_ = false;
};
