#pragma once

#include <QObject>
#include <optional>
#include <qcoro/qcorotask.h>

class HomePageWidgetState;
class QQuickWindow;

// Completes once no dialog or sheet is open, so the home page's prompts (the import
// offer, the reminder sheet, the widget promotion) come one after another instead of
// stacking.
QCoro::Task<void> untilNoPopupOpen();

// The three prompts over the home page: the import offer, the badge celebrations and
// the widget promotion. Each check runs on every overview build with rows; when its
// conditions hold it sets its flag and shows the prompt after the current frame, only
// while the page is still there and its route is the current one. The flags live as
// long as the page state, so nothing is scheduled twice in one page life.
class HomePrompts : public QObject {
    Q_OBJECT
public:
    explicit HomePrompts(HomePageWidgetState* page);

    void _maybeShowImportPrompt(double expense, double income);
    void _maybeShowBadgeCelebration();
    void _maybeShowWidgetPromo(double expense, double income);

    bool importPromptChecked() const { return importPromptChecked_; }
    bool widgetPromoChecked() const { return widgetPromoChecked_; }
    std::optional<int> lastMilestoneGeneration() const { return lastMilestoneGeneration_; }

private:
    QCoro::Task<void> showImportPrompt();
    QCoro::Task<void> drainCelebrations();
    QCoro::Task<void> showWidgetPromo();
    std::optional<bool> profileFlag(const char* column) const;
    bool pageIsCurrent() const;
    QQuickWindow* pageWindow() const;

    HomePageWidgetState* page_;
    bool importPromptChecked_ = false;
    bool widgetPromoChecked_ = false;
    std::optional<int> lastMilestoneGeneration_;
};
