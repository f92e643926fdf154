#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "app_pages/home/credit_card_summary/credit_card_summary_widget_state.h"
#include "app_pages/home/home_page/home_prompts.h"
#include "app_pages/home/home_page/keep_alive_broadcast.h"
#include "app_pages/home/overview_section/home_overview_state.h"
#include "app_pages/home/total_balance/total_balance_card_state.h"
#include "backend/supabase/database/tables/input_view.h"
#include "backend/supabase/database/tables/profile_with_dovra_personality.h"
#include "backend/supabase/database/tables/wallet_view_with_members.h"
#include "backend/supabase/database/tables/wallet_with_members.h"
#include "component/period/period_selection/period_kind.h"
#include "component/period/period_selection/period_swipe_mixin.h"
#include "component/period/period_selection/selected_period.h"

#include "kivo/nav/route_page_entry.h"

// The home dashboard: the user's live wallets and the live transactions of the
// selected period and wallets, the greeting, the period selector and swipe, the add
// button (or the multiple-wallet pill), the banners and the start-up jobs that run
// once after the first frame.
//
// Both feeds are subscribed once through a keep-alive broadcast: a rebuild never runs
// a query again; a new period key (user, period, wallets) replaces the period feed and
// cancels the old one.
class HomePageWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PeriodSwipeMixin* swipe READ swipe CONSTANT)
    // Name to AnimationInfo (HomeAnimations).
    Q_PROPERTY(QVariantMap homeAnimations READ homeAnimations CONSTANT)
    // Loading: the wallet feed, the period feed and a pull-to-refresh.
    Q_PROPERTY(bool hasWalletData READ hasWalletData NOTIFY loadingChanged)
    Q_PROPERTY(bool walletsLoading READ walletsLoading NOTIFY loadingChanged)
    Q_PROPERTY(bool hasPeriodData READ hasPeriodData NOTIFY loadingChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY loadingChanged)
    Q_PROPERTY(bool startUpFailed READ startUpFailed NOTIFY loadingChanged)
    // No wallet came and the read of them failed (the backend out of reach): the page
    // shows the failure with a retry in place of its loading view.
    Q_PROPERTY(bool walletsFailed READ walletsFailed NOTIFY loadingChanged)
    // The failure card's text, for a failed start-up or failed wallets.
    Q_PROPERTY(QString failureText READ failureText NOTIFY loadingChanged)
    // Wallets and the selection.
    Q_PROPERTY(QVariantList walletCards READ walletCards NOTIFY walletsChanged)
    Q_PROPERTY(bool showMultipleWalletChip READ showMultipleWalletChip NOTIFY walletsChanged)
    Q_PROPERTY(bool multipleWalletMode READ multipleWalletMode NOTIFY selectionChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    // The current wallet as the bank sync promotion reads it.
    Q_PROPERTY(qint64 currentWalletId READ currentWalletId NOTIFY selectionChanged)
    Q_PROPERTY(QString currentWalletName READ currentWalletName NOTIFY selectionChanged)
    Q_PROPERTY(QString currentCurrencyCode READ currentCurrencyCode NOTIFY selectionChanged)
    // When the user's profile was made; invalid before the profile is read.
    Q_PROPERTY(QDateTime profileCreatedAt READ profileCreatedAt NOTIFY profileChanged)
    Q_PROPERTY(QString multipleWalletPillText READ multipleWalletPillText NOTIFY selectionChanged)
    // The cards under the wallets.
    Q_PROPERTY(TotalBalanceCardState* totalBalance READ totalBalance CONSTANT)
    Q_PROPERTY(CreditCardSummaryWidgetState* creditCardSummary READ creditCardSummary CONSTANT)
    // The period.
    Q_PROPERTY(int periodKind READ periodKind NOTIFY periodChanged)
    Q_PROPERTY(QString periodKindText READ periodKindText NOTIFY periodChanged)
    Q_PROPERTY(QString periodKindIcon READ periodKindIconName NOTIFY periodChanged)
    Q_PROPERTY(bool showDateChip READ showDateChip NOTIFY periodChanged)
    Q_PROPERTY(QString dateChipText READ dateChipText NOTIFY periodChanged)
    // The overview of the period's rows.
    Q_PROPERTY(HomeOverviewState* overview READ overview CONSTANT)
    // Profile, banners and prompts.
    Q_PROPERTY(QString greeting READ greeting NOTIFY profileChanged)
    Q_PROPERTY(QString islandChipText READ islandChipText NOTIFY profileChanged)
    // The logging streak the milestones chip shows: 0 once it has lapsed.
    Q_PROPERTY(int streakCount READ streakCount NOTIFY profileChanged)
    Q_PROPERTY(QString startUpFailedText READ startUpFailedText NOTIFY profileChanged)
    Q_PROPERTY(QString retryText READ retryText NOTIFY profileChanged)
    Q_PROPERTY(bool showNotice READ showNotice NOTIFY bannersChanged)
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY bannersChanged)
    Q_PROPERTY(bool showOfflineBanner READ showOfflineBanner NOTIFY bannersChanged)
    Q_PROPERTY(bool crossAppPromoEnabled READ crossAppPromoEnabled NOTIFY bannersChanged)
    Q_PROPERTY(QStringList crossAppPromoTexts READ crossAppPromoTexts NOTIFY profileChanged)
    // The first-run walkthrough: prepared (the + button carries the coach mark's key)
    // and shown.
    Q_PROPERTY(bool walkthroughPrepared READ walkthroughPrepared NOTIFY walkthroughChanged)
    Q_PROPERTY(bool walkthroughShown READ walkthroughShown NOTIFY walkthroughChanged)
    Q_PROPERTY(bool walkthroughDone READ walkthroughDone NOTIFY walkthroughChanged)
    Q_PROPERTY(QString walkthroughSkipText READ walkthroughSkipText NOTIFY profileChanged)
    Q_PROPERTY(QString walkthroughCardText READ walkthroughCardText NOTIFY profileChanged)
    // Slots of pieces that other features bring (empty: the page's stand-in).
    Q_PROPERTY(QString avatarComponentUrl READ avatarComponentUrl CONSTANT)

public:
    static constexpr int kWalkthroughDelayMs = 850;

    explicit HomePageWidgetState(QObject* parent = nullptr);
    ~HomePageWidgetState() override;

    PeriodSwipeMixin* swipe() const { return _swipeController; }
    const QVariantMap& homeAnimations() const { return homeAnimations_; }

    bool hasWalletData() const { return lastWalletRows_.has_value(); }
    bool walletsLoading() const { return walletsLoading_; }
    bool hasPeriodData() const { return lastPeriodRows_.has_value(); }
    bool refreshing() const { return refreshing_; }
    bool startUpFailed() const { return startUpFailed_; }
    bool walletsFailed() const { return walletsFailed_; }
    QString failureText() const;

    QVariantList walletCards() const;
    bool showMultipleWalletChip() const { return lastWalletRows_ && lastWalletRows_->size() > 1; }
    bool multipleWalletMode() const;
    qint64 currentWalletId() const;
    QString currentWalletName() const;
    QString currentCurrencyCode() const;
    QDateTime profileCreatedAt() const;
    bool hasSelection() const;
    QString multipleWalletPillText() const;

    int periodKind() const;
    QString periodKindText() const;
    QString periodKindIconName() const;
    bool showDateChip() const { return periodKind() != int(PeriodKind::AllTime); }
    QString dateChipText() const;

    HomeOverviewState* overview() const { return overview_; }
    TotalBalanceCardState* totalBalance() const { return totalBalance_; }
    CreditCardSummaryWidgetState* creditCardSummary() const { return creditCardSummary_; }
    HomePrompts& prompts() const { return *prompts_; }

    QString greeting() const;
    QString islandChipText() const;
    int streakCount() const;
    QString startUpFailedText() const;
    QString retryText() const;
    bool showNotice() const;
    QString noticeText() const { return noticeText_; }
    bool showOfflineBanner() const;
    bool crossAppPromoEnabled() const { return crossAppPromoEnabled_; }
    // Its four lines: who makes it, the title, the line under it, the call to action.
    QStringList crossAppPromoTexts() const;

    bool walkthroughPrepared() const { return pageWalkthrough_; }
    bool walkthroughShown() const { return walkthroughShown_; }
    bool walkthroughDone() const { return walkthroughDone_; }
    QString walkthroughSkipText() const;
    QString walkthroughCardText() const;

    QString avatarComponentUrl() const;

    // "Hi", or "Hi Demo", or "Hi " and the name's first 12 characters and "…", each
    // followed by " 👋".
    static QString greetingFor(const QString& hi, const QString& name);

    // The view calls this once it is shown, with its route page (none: a page loaded
    // alone, always current): it logs the screen and registers the start-up sequence
    // for after the first frame.
    Q_INVOKABLE void pageShown(RoutePageEntry* routePage = nullptr);

    // Frame and body.
    Q_INVOKABLE void tapMultipleWalletPill();
    Q_INVOKABLE void toggleMultipleWalletMode();
    Q_INVOKABLE void tapWalletCard(int index);
    QCoro::Task<void> _tapWalletCard(int index);
    // The wallet order sheet; the page draws again when it closes.
    Q_INVOKABLE void longPressWalletCard(QQuickItem* context = nullptr);
    // The selected card's pencil: the wallet's settings.
    Q_INVOKABLE void tapWalletPencil(int index);
    Q_INVOKABLE void openNewWallet();
    // Opens the promoted app's install link outside the app.
    Q_INVOKABLE void openCrossAppPromo();
    Q_INVOKABLE void openMilestones();
    Q_INVOKABLE void openIsland();
    Q_INVOKABLE void closeNotice();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void retryStartUp();
    // The failure card's button: the start-up or the wallets again, whichever failed.
    Q_INVOKABLE void retryFailed();

    // The add button; from the walkthrough's coach mark with fromWalkthrough true.
    Q_INVOKABLE void openAddTransaction(bool fromWalkthrough = false);
    QCoro::Task<void> _openAddTransaction(bool fromWalkthrough = false);

    // The period selector: the kind sheet closed, and the date chip's chooser.
    Q_INVOKABLE void periodSheetClosed();
    Q_INVOKABLE void tapDateChip();
    QCoro::Task<void> _tapDateChip();
    Q_INVOKABLE void _navigatePeriod(bool forward);

    // The walkthrough's handlers: Skip, a tap on the + button, a tap on the overlay.
    Q_INVOKABLE void skipWalkthrough();
    Q_INVOKABLE void tapWalkthroughTarget();
    Q_INVOKABLE void finishWalkthrough();
    QCoro::Task<void> _completeWalkthrough();

    // The start-up sequence and its parts (public for tests).
    QCoro::Task<void> startUpSequence();
    QCoro::Task<void> _bootstrapDashboardOffline();
    QCoro::Task<void> walletJob();

    // The period feed for the window and key (the cached one while the key holds).
    Stream<QList<InputViewRow>> _watchInputView(const QDateTime& start, const QDateTime& end, const QString& key,
                                                const QList<qint64>& walletIds);
    QString periodKey() const;
    int periodFeedsOpened() const { return periodFeedsOpened_; }
    const std::optional<QList<WalletViewWithMembersRow>>& lastWalletRows() const { return lastWalletRows_; }
    const std::optional<QList<InputViewRow>>& lastPeriodRows() const { return lastPeriodRows_; }
    // Counts the period feed's deliveries: a new number is a new list.
    int periodRowsDelivery() const { return periodRowsDelivery_; }
    const std::optional<QList<ProfileWithDovraPersonalityRow>>& profileRows() const { return profileRows_; }
    const std::optional<QList<WalletWithMembersRow>>& walletRows() const { return walletRows_; }
    bool milestonesSwept() const { return milestonesSwept_; }
    RoutePageEntry* routePage() const { return routePage_; }
    // Whether the page's route is the navigator's top one (a page loaded alone always is).
    bool isCurrentRoute() const;
    bool startUpDone() const { return startUpDone_; }

signals:
    void loadingChanged();
    void walletsChanged();
    void selectionChanged();
    void periodChanged();
    void periodRowsChanged();
    void profileChanged();
    void bannersChanged();
    void walkthroughChanged();
    // The start-up sequence has ended (whichever way).
    void startUpFinished();

private:
    void rebuild();
    void openPeriodFeedForSelection();
    void onWalletRows(const QList<WalletViewWithMembersRow>& rows);
    // Hands the wallet list and the selection to the cards under the wallets.
    void feedWalletCards();
    void syncWalletsLoading();
    void openWalletFeed();
    void markWalletsFailed();
    void retryWallets();
    std::optional<int> monthStart() const;
    void resetPeriodAnchors(std::optional<int> monthStartDay);
    QCoro::Task<void> runStartUp();
    QCoro::Task<void> runJob(int job);
    QCoro::Task<void> streakOrWalkthroughJob();
    QCoro::Task<void> noticeJob();
    QCoro::Task<void> assistantSettingsJob();
    QCoro::Task<void> milestoneJob();
    QCoro::Task<void> notificationJob();
    void invitationJob();
    QCoro::Task<void> crossAppPromoJob();
    QCoro::Task<void> showWalkthroughLater();
    QCoro::Task<void> refreshTask();

    PeriodSwipeMixin* _swipeController = nullptr;
    QVariantMap homeAnimations_;
    HomePrompts* prompts_ = nullptr;
    HomeOverviewState* overview_ = nullptr;
    TotalBalanceCardState* totalBalance_ = nullptr;
    CreditCardSummaryWidgetState* creditCardSummary_ = nullptr;
    QPointer<RoutePageEntry> routePage_;
    bool shown_ = false;
    bool wasCurrent_ = true;

    bool walletsLoading_ = false;
    bool refreshing_ = false;
    bool startUpFailed_ = false;
    bool walletsFailed_ = false;
    bool startedOffline_ = false;  // the profile could not be read at start
    bool startUpDone_ = false;
    bool offlineBannerLogged_ = false;
    QString offlineName_;  // the profile's name as an offline start read it
    bool noticeEnabled_ = false;
    QString noticeText_;
    bool crossAppPromoEnabled_ = false;
    bool milestonesSwept_ = false;
    std::optional<QList<ProfileWithDovraPersonalityRow>> profileRows_;
    std::optional<QList<WalletWithMembersRow>> walletRows_;
    std::optional<QDateTime> datePicked_;
    std::optional<QDateTime> monthPicked_;

    std::shared_ptr<KeepAliveBroadcast<QList<WalletViewWithMembersRow>>> walletStream_;
    std::optional<Subscription<QList<WalletViewWithMembersRow>>> walletSub_;
    std::optional<QList<WalletViewWithMembersRow>> lastWalletRows_;

    std::shared_ptr<KeepAliveBroadcast<QList<InputViewRow>>> periodStream_;
    std::optional<QString> periodStreamKey_;
    std::optional<Subscription<QList<InputViewRow>>> periodSub_;
    std::optional<QList<InputViewRow>> lastPeriodRows_;
    int periodRowsDelivery_ = 0;
    int periodFeedsOpened_ = 0;

    bool pageWalkthrough_ = false;
    bool walkthroughShown_ = false;
    bool walkthroughDone_ = false;
    bool walkthroughSaved_ = false;
};
