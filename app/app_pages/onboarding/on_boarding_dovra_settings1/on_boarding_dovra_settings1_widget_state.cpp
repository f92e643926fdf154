/*
 * Shows a fixed table of presets and keeps the choice in the app state instead of in a member. The
 * constructor first puts a preset's id in the store, then forwards the app state's changes as
 * selectionChanged. choose() therefore only writes to the store, and the getters look the stored
 * id up again on each read.
 */
#include "app_pages/onboarding/on_boarding_dovra_settings1/on_boarding_dovra_settings1_widget_state.h"

#include "app_state.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"

using namespace Qt::StringLiterals;

namespace {

// The keys are translation keys, looked up on each read so that the names follow the language.
struct Preset {
    int id;
    const char* nameKey;
    const char* descriptionKey;
};

constexpr Preset kPresets[] = {
    {4, "4f4hg7rv", "mblpp6y0"},  // Supportive Cheerleader
    {5, "3guk0kip", "9k2srg30"},  // Angry Mom
    {7, "smvyoy5z", "aq6rq6jt"},  // Wise Mentor
};

// The preset of the id; the first for an id that is none of them.
const Preset& presetOf(int id) {
    for (const Preset& preset : kPresets)
        if (preset.id == id) return preset;
    // Callers that must know whether an id is a preset compare the returned id with theirs: 6
    // gives preset 4, and 4 != 6 shows it is unknown.
    return kPresets[0];
}

QString text(const char* key) { return FFLocalizations::of().getText(QString::fromLatin1(key)); }

}  // namespace

OnBoardingDovraSettings1WidgetState::OnBoardingDovraSettings1WidgetState(QObject* parent)
    : OnboardingPageState(OnboardingStep::dovraSettings1, parent) {
    FFAppState& app = FFAppState::instance();
    // A stored 5 stays; a stored 0 becomes 4. This runs before the connect below, so the write
    // does not emit selectionChanged from here.
    if (presetOf(app.dovraMoodId()).id != app.dovraMoodId()) app.update([&app] { app.setDovraMoodId(kPresets[0].id); });
    // This fires on each change the app state reports, not just on a new personality.
    connect(&app, &FFAppState::changed, this, &OnBoardingDovraSettings1WidgetState::selectionChanged);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        emit textsChanged();
        // The selected name and description are translated too but hang on selectionChanged, so a
        // language change needs both signals.
        emit selectionChanged();
    });
}

int OnBoardingDovraSettings1WidgetState::selectedMoodId() const { return presetOf(FFAppState::instance().dovraMoodId()).id; }

QVariantList OnBoardingDovraSettings1WidgetState::personalities() const {
    QVariantList list;
    for (const Preset& preset : kPresets)
        list.append(QVariantMap{{u"id"_s, preset.id},
                                {u"name"_s, text(preset.nameKey)},
                                {u"description"_s, text(preset.descriptionKey)}});
    return list;
}

QString OnBoardingDovraSettings1WidgetState::selectedName() const { return text(presetOf(selectedMoodId()).nameKey); }

QString OnBoardingDovraSettings1WidgetState::selectedDescription() const {
    return text(presetOf(selectedMoodId()).descriptionKey);
}

bool OnBoardingDovraSettings1WidgetState::canContinue() const {
    // Reads the stored id itself, since selectedMoodId() would turn an unknown id into 4. With the
    // range below, 3 is refused and 9 passes.
    const int stored = FFAppState::instance().dovraMoodId();
    return stored >= 4 && stored <= 9;
}

void OnBoardingDovraSettings1WidgetState::choose(int personalityId) {
    // An id outside the table is ignored, so a tap can store nothing but a preset.
    if (presetOf(personalityId).id != personalityId) return;
    FFAppState& app = FFAppState::instance();
    app.update([&app, personalityId] { app.setDovraMoodId(personalityId); });
}

bool OnBoardingDovraSettings1WidgetState::submit() {
    if (!canContinue()) return false;
    return goOn({});
}
