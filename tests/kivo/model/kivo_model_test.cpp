/*
 * Follows a model through its life beside a component: who creates it, who hears of its updates
 * and who disposes it. A context from wrapWithModel carries a parent's model, and createModel
 * hands that one back instead of building another when the type fits. Ownership settles the end: a
 * component's maybeDispose leaves a borrowed model alone, and its parent disposes it. The models
 * here count their calls to make this visible.
 */
#include <gtest/gtest.h>

#include "kivo/model/kivo_model.h"

namespace {

struct DayLabelModel : KivoModel {
    int initCount = 0;
    int disposeCount = 0;
    void initState(const ModelContext&) override { ++initCount; }
    void dispose() override { ++disposeCount; }
};

struct OtherModel : KivoModel {
    void initState(const ModelContext&) override {}
    void dispose() override {}
};

struct CalendarModel : KivoModel {
    std::shared_ptr<DayLabelModel> dayLabel;
    void initState(const ModelContext& context) override {
        dayLabel = createModel<DayLabelModel>(context, [] { return std::make_shared<DayLabelModel>(); });
    }
    // This calls dispose directly because wrapping hands the model to a component but leaves it
    // the parent's to end; maybeDispose would pass over a wrapped model.
    void dispose() override { dayLabel->dispose(); }
};

// A component's state following the protocol: model on init, onUpdate after each of its
// own updates, maybeDispose on disposal.
struct DayLabelState {
    explicit DayLabelState(const ModelContext& context)
        : model(createModel<DayLabelModel>(context, [] { return std::make_shared<DayLabelModel>(); })) {}
    // The state cannot tell whether its model is its own or borrowed, so it leaves that decision
    // to maybeDispose.
    ~DayLabelState() { model->maybeDispose(); }
    void setState() { model->onUpdate(); }
    std::shared_ptr<DayLabelModel> model;
};

}  // namespace

TEST(KivoModel, WrappedComponentGetsTheParentsModelBackAcrossRebuilds) {
    ModelContext root;
    auto calendar = createModel<CalendarModel>(root, [] { return std::make_shared<CalendarModel>(); });
    int parentRebuilds = 0;
    const ModelContext wrapped = wrapWithModel(calendar->dayLabel, root, [&] { ++parentRebuilds; });
    std::shared_ptr<DayLabelModel> first;
    {
        // The inner block ends this state before the next is built, as a rebuild would.
        DayLabelState state(wrapped);
        first = state.model;
        state.setState();
    }
    DayLabelState rebuilt(wrapped);
    EXPECT_EQ(rebuilt.model, first);
    EXPECT_EQ(first->initCount, 1);
    EXPECT_EQ(first->disposeCount, 0) << "a wrapped model survives its component's state";
    EXPECT_EQ(parentRebuilds, 0) << "updateOnChange false: the parent is not told";
    first->updatePage([] {});
    EXPECT_EQ(parentRebuilds, 1) << "updatePage tells the parent regardless";

    calendar->maybeDispose();
    EXPECT_EQ(first->disposeCount, 1);
}

TEST(KivoModel, UpdateOnChangeRunsTheParentOncePerUpdate) {
    ModelContext root;
    auto model = std::make_shared<DayLabelModel>();
    int rebuilds = 0;
    // The last argument makes each onUpdate reach the parent's callback, so two updates give two
    // rebuilds.
    const ModelContext wrapped = wrapWithModel(model, root, [&] { ++rebuilds; }, true);
    DayLabelState state(wrapped);
    state.setState();
    state.setState();
    EXPECT_EQ(rebuilds, 2);
    EXPECT_EQ(&model->setOnUpdate([] {}, false), model.get()) << "chains";
}

TEST(KivoModel, WithoutAProviderOfThatTypeEachStateGetsAFreshModel) {
    ModelContext root;
    // The context does carry a model, but of another type, so createModel must pass over it and
    // build a new one for each state.
    const ModelContext other = wrapWithModel(std::make_shared<OtherModel>(), root, [] {});
    DayLabelState a(other);
    DayLabelState b(other);
    EXPECT_NE(a.model, b.model);
    EXPECT_EQ(a.model->initCount, 1);
}

TEST(KivoModel, FailedInitStateIsRetried) {
    struct Flaky : KivoModel {
        int attempts = 0;
        void initState(const ModelContext&) override {
            if (++attempts == 1) throw std::runtime_error("first");
        }
        void dispose() override {}
    } model;
    ModelContext root;
    EXPECT_THROW(model.init(root), std::runtime_error);
    EXPECT_FALSE(model.initialized);
    model.init(root);
    // The first call threw and the second succeeded, so this third one must not run initState
    // again; attempts stays at 2.
    model.init(root);
    EXPECT_TRUE(model.initialized);
    EXPECT_EQ(model.attempts, 2);
}

TEST(KivoModel, AsValidator) {
    ModelContext root;
    // No function gives an empty validator, which callers can test before use.
    EXPECT_FALSE(asValidator(nullptr, root));
    const FieldValidator v = asValidator(
        [](const ModelContext&, const QString& t) -> std::optional<QString> {
            return t.isEmpty() ? std::optional<QString>(QStringLiteral("required")) : std::nullopt;
        },
        root);
    EXPECT_EQ(v(QString()), QStringLiteral("required"));
    EXPECT_EQ(v(QStringLiteral("x")), std::nullopt);
}

namespace {
// Counts the disposals of every model of its type, so the count outlives the model.
struct CountedModel : KivoEmptyModel {
    static inline int disposals = 0;
    void dispose() override { ++disposals; }
};
}  // namespace

TEST(KivoModel, APageModelIsDisposedWithItsStateOnlyWhenTheStateOwnsIt) {
    // The counter is static and shared by the whole process, so it starts from zero here whatever
    // ran before.
    CountedModel::disposals = 0;
    { PageModel<CountedModel> own; EXPECT_TRUE(own->initialized); }
    EXPECT_EQ(CountedModel::disposals, 1) << "a state's own model goes with it";

    ModelContext root;
    auto parentOwned = std::make_shared<CountedModel>();
    const ModelContext wrapped = wrapWithModel(parentOwned, root, [] {});
    { PageModel<CountedModel> borrowed(wrapped); EXPECT_EQ(&*borrowed, parentOwned.get()); }
    EXPECT_EQ(CountedModel::disposals, 1) << "the wrapping parent owns and disposes it";
}
