/*
 * Gives callers the installed import feature, or the real one when none is installed.
 */
#include "component/import/import_feature.h"

#include "component/import/import_prompt/import_prompt_model.h"

namespace {

std::unique_ptr<ImportFeature>& installed() {
    static std::unique_ptr<ImportFeature> feature;
    return feature;
}

}  // namespace

ImportFeature& ImportFeature::instance() {
    static ImportFeature real;
    return installed() ? *installed() : real;
}

// Destroys the feature installed before, so a reference kept from instance() must not be used
// after this call.
void ImportFeature::install(std::unique_ptr<ImportFeature> feature) { installed() = std::move(feature); }

QCoro::Task<void> ImportFeature::offerImport() { return showImportPromptCard(); }
