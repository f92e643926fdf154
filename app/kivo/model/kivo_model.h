#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>

class KivoModel;
class ModelContext;

template <typename T>
ModelContext wrapWithModel(std::shared_ptr<T> model, const ModelContext& parent, std::function<void()> updateCallback,
                           bool updateOnChange = false);

// What an enclosing wrapWithModel provides to the components below it: models by
// type, looked up from the nearest provider outward. A default context provides none.
class ModelContext {
public:
    ModelContext() = default;

    template <typename T>
    std::shared_ptr<T> find() const {
        for (const ModelContext* c = this; c; c = c->parent_)
            if (c->model_ && c->type_ == std::type_index(typeid(T))) return std::static_pointer_cast<T>(c->model_);
        return nullptr;
    }

private:
    template <typename T>
    friend ModelContext wrapWithModel(std::shared_ptr<T>, const ModelContext&, std::function<void()>, bool);
    ModelContext(const ModelContext* parent, std::type_index type, std::shared_ptr<KivoModel> model)
        : parent_(parent), type_(type), model_(std::move(model)) {}

    const ModelContext* parent_ = nullptr;
    std::type_index type_ = std::type_index(typeid(void));
    std::shared_ptr<KivoModel> model_;
};

// The editable state of a page or component, kept apart from the object that draws it
// (controllers, selections, child models). A model is initialised once, reports
// changes to its parent when asked to, and is disposed by whoever owns it: the state
// that created it, or the parent model that wrapped it.
class KivoModel {
public:
    virtual ~KivoModel() = default;

    bool initialized = false;
    bool disposeWithState = true;
    bool updateOnChange = false;
    std::function<void()> updateCallback = [] {};

    // Creates controllers and child models (with createModel on the same context).
    virtual void initState(const ModelContext& context) = 0;
    // Releases what initState created, child models included (their dispose directly).
    virtual void dispose() = 0;

    // Runs initState once; a throwing initState leaves the model uninitialised so the
    // next call tries again.
    void init(const ModelContext& context) {
        if (initialized) return;
        initState(context);
        initialized = true;
    }
    KivoModel& setOnUpdate(std::function<void()> callback, bool notifyOnChange) {
        updateCallback = std::move(callback);
        updateOnChange = notifyOnChange;
        return *this;
    }
    void onUpdate() {
        if (updateOnChange) updateCallback();
    }
    // Runs the change and tells the parent, whatever updateOnChange says.
    void updatePage(const std::function<void()>& change) {
        change();
        updateCallback();
    }
    void maybeDispose() {
        if (disposeWithState) dispose();
    }
};

// The model a wrapping parent provides for T, or a new one from the builder; either
// way initialised (once) on this context.
template <typename T>
std::shared_ptr<T> createModel(const ModelContext& context, const std::function<std::shared_ptr<T>()>& builder) {
    std::shared_ptr<T> model = context.find<T>();
    if (!model) model = builder();
    model->init(context);
    return model;
}

// A model that keeps nothing of its own: its component's state holds all there is.
class KivoEmptyModel : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override {}
};

// A state's own model, made with the state (or taken from a wrapping parent, which then
// owns it) and disposed with the state when the state owns it.
template <typename T>
class PageModel {
public:
    explicit PageModel(const ModelContext& context = ModelContext())
        : model_(createModel<T>(context, [] { return std::make_shared<T>(); })) {}
    PageModel(const PageModel&) = delete;
    PageModel& operator=(const PageModel&) = delete;
    ~PageModel() { model_->maybeDispose(); }

    T* operator->() const { return model_.get(); }
    T& operator*() const { return *model_; }

private:
    std::shared_ptr<T> model_;
};

// Provides the parent's child model to the component below: the component's state then
// gets this model back from createModel, and the parent's model owns and disposes it.
template <typename T>
ModelContext wrapWithModel(std::shared_ptr<T> model, const ModelContext& parent, std::function<void()> updateCallback,
                           bool updateOnChange) {
    model->setOnUpdate(std::move(updateCallback), updateOnChange);
    model->disposeWithState = false;
    return ModelContext(&parent, std::type_index(typeid(T)), std::move(model));
}

// A form validator bound to a context: from (context, text) -> error to text -> error.
using ContextValidator = std::function<std::optional<QString>(const ModelContext&, const QString&)>;
using FieldValidator = std::function<std::optional<QString>(const QString&)>;

inline FieldValidator asValidator(const ContextValidator& validator, const ModelContext& context) {
    if (!validator) return nullptr;
    return [validator, &context](const QString& text) { return validator(context, text); };
}
