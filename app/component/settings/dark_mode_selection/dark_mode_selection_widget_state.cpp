/*
 * Applies a theme choice to the running app, records it and closes the dialog. The dialog keeps no
 * copy of the choice: colorTheme() reads the app state each time, and the app state's changed
 * signal is passed on so that the highlighted row follows.
 */
#include "component/settings/dark_mode_selection/dark_mode_selection_widget_state.h"

#include "app_state.h"
#include "auth/welcome/root_choices.h"
#include "kivo/presenter/app_presenter.h"

using namespace Qt::StringLiterals;

DarkModeSelectionWidgetState::DarkModeSelectionWidgetState(QObject* parent)
    : QObject(parent), model_(std::make_shared<DarkModeSelectionModel>()) {
    model_->init({});
    connect(&FFAppState::instance(), &FFAppState::changed, this, &DarkModeSelectionWidgetState::colorThemeChanged);
}

DarkModeSelectionWidgetState::~DarkModeSelectionWidgetState() { model_->dispose(); }

int DarkModeSelectionWidgetState::colorTheme() const { return FFAppState::instance().colorTheme(); }

void DarkModeSelectionWidgetState::choose(int colorTheme) {
    KivoTheme::ThemeMode mode;
    switch (colorTheme) {
    case kSystem: mode = KivoTheme::System; break;
    case kLight: mode = KivoTheme::Light; break;
    case kDark: mode = KivoTheme::Dark; break;
    // An unknown number leaves before anything is applied, recorded or closed, so mode is set
    // whenever it is used below.
    default: return;
    }
    // The callback may be unset; the choice is then still recorded and the dialog still closes.
    if (const auto& setThemeMode = RootChoices::instance().setThemeMode) setThemeMode(mode);
    FFAppState::instance().setColorTheme(colorTheme);
    emit colorThemeChanged();
    ViewDialogRequest::finishFor(this, colorTheme);
}

QCoro::Task<void> showThemeSelectionDialog() {
    co_await AppPresenter::instance().openView(
        QUrl(u"qrc:/qt/qml/Dovra/component/settings/dark_mode_selection/DarkModeSelectionWidget.qml"_s),
        new DarkModeSelectionWidgetState);
}
